/*
 * Drives the audience of a battle with a hand-moved clock and checks its points, moods, comments,
 * donations and subscribers. Most tests use the audience alone, on the record and tables that the
 * battle fixture fills in; one attaches it to a running battle. What the audience shows is read
 * from the recording view or from its comment queue. The expected numbers depend on the fixture's
 * hero, at level 1 with 100 health, and on its comment texts, which are their own ids.
 */
#include "battle/battle_fixture.h"
#include "engine/clock.h"

namespace battle {
namespace {

using testing::AnyOf;
using testing::Each;

class AudienceTest : public BattleTest {
 protected:
  AudienceTest() { audience.Init(); }

  void Watch(float seconds) {
    // An eighth of a second has an exact binary form, so the sum does not drift: Watch(9) is
    // exactly 72 updates.
    for (float passed = 0; passed < seconds; passed += 0.125f) {
      engine::AdvanceClock(0.125f);
      audience.AudienceUpdate();
    }
  }

  // Changes the table row as well as the record, for the record holds just the id of its level.
  void EnterLevel(int basicLevel) {
    rows._LevelTable[1].BasicLevel = basicLevel;
    record.levelData.ID = 1;
  }

  QStringList Comments() const {
    QStringList texts;
    for (const auto& comment : audience.commentQueue) texts << comment.comment;
    return texts;
  }

  AudienceManager audience;
  // A reference to the player's live counter: setting it in a test sets what the audience reads.
  int& subscribers = core::Player().subscriberEarnPerBattle;
};

TEST_F(AudienceTest, SubscribersBringViewersExcitementAndPatience) {
  EXPECT_EQ(audience.sensationalPoint, 50);
  EXPECT_EQ(audience.ViewerCount, 30);

  record.SubscriberTypeDic = {{Viewer::Enterain, 150}, {Viewer::Fan, 150}};
  audience.Init();
  EXPECT_EQ(audience.ViewerCount, 40);
  EXPECT_EQ(audience.sensationalPoint, 75);
  audience.ConsumeSensationalPoint(2);
  // Points go at twice the amount asked for: 2 takes 4, then 3 takes 6. The 200 stops at zero.
  EXPECT_EQ(audience.sensationalPoint, 75 - 4);
  audience.ConsumeSensationalPoint(3);
  EXPECT_EQ(audience.sensationalPoint, 71 - 6);
  audience.ConsumeSensationalPoint(200);
  EXPECT_EQ(audience.sensationalPoint, 0);
}

TEST_F(AudienceTest, PointChangesAreShownWholeAndHalfASecondApart) {
  audience.CalcSensationalPoint(80, {});
  // 50 and 80 would make 130, and the points stop at 100. The view still has to show the 80 that
  // was asked for, not the 50 that fitted.
  EXPECT_EQ(audience.sensationalPoint, 100);
  audience.CalcSensationalPoint(-200, {});
  EXPECT_EQ(audience.sensationalPoint, 0);
  // The first change appears within this half second. The second has to wait for the update after
  // it, though both were made at once.
  Watch(0.5f);
  EXPECT_THAT(view.pointChanges, ElementsAre(80));
  Watch(0.125f);
  EXPECT_THAT(view.pointChanges, ElementsAre(80, -200));
}

TEST_F(AudienceTest, AMoodKeepsItsTimerAndTakesItsCommentsWithIt) {
  audience.CalcSensationalPoint(20, {});
  Watch(9);
  EXPECT_THAT(Comments(), testing::AllOf(testing::Not(IsEmpty()), Each("601")));
  // Still the same mood, so its timer must not start over: nine seconds and one more end it, and
  // its waiting comments go too.
  audience.CalcSensationalPoint(1, {});
  Watch(1);
  EXPECT_FALSE(audience.HasState(AudienceState::Exellent));
  EXPECT_THAT(Comments(), IsEmpty());

  audience.CalcSensationalPoint(0, {});
  audience.CastCommentByAudienceState();
  audience.CalcSensationalPoint(-41, {});
  audience.CastCommentByAudienceState();
  EXPECT_THAT(Comments(), ElementsAre("401"));
}

TEST_F(AudienceTest, MoodsOfABattleEndWhenTheirCausePasses) {
  Start();
  audience.Watch(battle);
  // Set after Start, which fills the health up. At 100 health, 25 is still in danger and 26 is
  // not, so the two values hold the border from both sides.
  hero.HP = 25;
  audience.CalcSensationalPoint(35, {});
  Ticks(10);
  EXPECT_EQ(audience.sensationalPoint, 80);
  EXPECT_TRUE(audience.HasState(AudienceState::Exellent));
  Watch(20);
  EXPECT_TRUE(audience.HasState(AudienceState::Agonal));

  audience.CalcSensationalPoint(0, {});
  hero.HP = 26;
  Ticks(10);
  EXPECT_FALSE(audience.HasState(AudienceState::Exellent));
  EXPECT_FALSE(audience.HasState(AudienceState::Agonal));
}

TEST_F(AudienceTest, CommentsStopWhileMoreThanTenWait) {
  audience.ChangeAudienceState({AudienceState::Beginning, false, 10});
  Watch(60);
  // Eleven, not ten: the queue still takes a comment while ten wait, and stops once there are
  // more.
  EXPECT_EQ(Comments().size(), 11);
  EXPECT_THAT(Comments(), Each(AnyOf("101", "102")));
}

TEST_F(AudienceTest, AnEncountersCommentsReplaceTheQueueAndOutlastMoods) {
  audience.CastCommentByAudienceState();
  EXPECT_THAT(Comments(), ElementsAre("801"));
  audience.CastCertainComment(AudienceState::MeetEvent, 10);
  // Ending a mood clears its own comments, as an earlier test shows. The encounter's have to stay.
  audience.RemoveAudienceState(AudienceState::Normal);
  EXPECT_EQ(Comments().size(), 10);
  EXPECT_THAT(Comments(), Each(AnyOf("501", "502", "503")));

  audience.CastCertainComment(AudienceState::Bullying_1, 1);
  EXPECT_THAT(Comments(), ElementsAre("101")) << "a group without texts";
}

TEST_F(AudienceTest, EquipmentMakesCommentsFly) {
  audience.CastCommentByAudienceState();
  Wear(tables::EquipmentAbility::BulletComment);
  audience.CastCommentByAudienceState();
  // The front was cast before the equipment was put on and keeps its kind, so the kind is settled
  // when a comment is cast.
  EXPECT_EQ(audience.commentQueue.front().type, CommentFireType::CommentObject);
  EXPECT_EQ(audience.commentQueue.back().type, CommentFireType::BulletComment);
}

TEST_F(AudienceTest, DonationsAreCutToTheBoundBeforeTheHatersShare) {
  EXPECT_EQ(audience.DonateBound(), 100);
  EnterLevel(0);
  audience.ViewerCount = 120;
  audience.Donate(100);
  record.SubscriberTypeDic = {{Viewer::Anti, 1}, {Viewer::Normal, 1}};
  audience.Donate(50);
  record.SubscriberTypeDic = {};
  audience.Donate(50);
  audience.Donate(50);
  // The total stops at 120. After 100 there is room for 20, so the 50 is cut to 20 and the half of
  // haters leaves 10. Halving first would give 25, cut to 20. The third donation gets the last 10,
  // and the fourth leaves no entry.
  EXPECT_THAT(view.donations, ElementsAre(100, 10, 10));
  EXPECT_EQ(core::Player().coinEarnPerBattle, 120);

  hero.Level = 6;
  EXPECT_EQ(audience.DonateBound(), 0) << "an outgrown level follows the level table";
  ExpectError("Empty Level, ID:5");
}

TEST_F(AudienceTest, OnlyAnExcitedAudienceDonatesAndSubscribes) {
  audience.ViewerCount = 40;
  record.SubscriberTypeDic = {{Viewer::Donater, 1}, {Viewer::Normal, 1}};
  hero.LUK = 500;
  audience.sensationalPoint = 0;
  audience.CheckDonate(hero);
  EXPECT_THAT(view.donations, IsEmpty());

  audience.sensationalPoint = 1;
  audience.CheckDonate(hero);
  EXPECT_THAT(view.donations, ElementsAre(12));
  EXPECT_EQ(subscribers, 2);
  subscribers = 47;
  audience.CheckDonate(hero);
  // One more and not two as before, so the count stops at 48.
  EXPECT_EQ(subscribers, 48);
}

TEST_F(AudienceTest, TheLevelsEndTopsSubscribersUpTowardTheBound) {
  EnterLevel(1);
  audience.ViewerCount = 1100;  // to the power 0.3 is 8
  // Equal bounds mean an exact result, a range leaves room for chance. A win brings 200 down to
  // 144, while a loss leaves 40 as it is, although it lifts 30 no further than 32.
  const struct {
    bool isWin;
    int level, earned, least, most;
  } cases[] = {
      {true, 2, 0, 49, 57},  {true, 2, 50, 58, 58},  {true, 2, 140, 144, 144}, {true, 2, 200, 144, 144},
      {false, 2, 0, 16, 16}, {false, 3, 20, 25, 29}, {false, 5, 30, 32, 32},   {false, 5, 40, 40, 40},
  };
  for (const auto& [isWin, level, earned, least, most] : cases) {
    SCOPED_TRACE(earned);
    hero.Level = level;
    subscribers = earned;
    // Cleared along with the subscribers, so that no case builds on the one before.
    audience.DonationCount = 0;
    audience.CheckLevelEnd(isWin);
    EXPECT_GE(subscribers, least);
    EXPECT_LE(subscribers, most);
    EXPECT_EQ(audience.DonationCount, isWin ? 220 : 8);
  }
}

}  // namespace
}  // namespace battle
