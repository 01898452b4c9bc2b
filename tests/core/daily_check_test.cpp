/*
 * Drives the login check and the version update through the shared player and record, then reads
 * the outcome from the record, the saves and the screens. In the DailyCheck tests the engine clock
 * is the input: it is set first, and the check compares it with the last login time and renews
 * what belongs to a new day or week. The Migrations tests do the same with version numbers. Record
 * and clock carry over from step to step inside a test, so the order of the calls matters.
 */
#include "core/record/save_system.h"
#include "support/player_test.h"

namespace core {
namespace {

using engine::MakeDate;
using enum tables::BattleRegionType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class DailyCheck : public test::PlayerTest {
 protected:
  static void CheckAt(const QDateTime& now) {
    engine::SetNow(now);
    Player().DailyLoginCheck();
  }
  static void CheckNextDay() { CheckAt(engine::Now().addDays(1)); }

  // Each talk is with the account numbered as its group.
  void UseTalks(std::initializer_list<int> ids) {
    std::vector<QString> rows;
    for (int id : ids) {
      // The first arg fills both %1 places. Integer division gives the account: 2060001 belongs to
      // 2060 and 2061001 to 2061, so the two talks come from different accounts.
      rows.push_back(QString("%1,%1,%2,False").arg(id).arg(id / 1000));
      scripts.files[QString::number(id)] =
          QString(R"({"ID": %1, "Contents": [{"CID": 101, "Frame": "NORMAL"}]})").arg(id).toUtf8();
    }
    UseTables({{"Message", rows}});
  }
};

TEST_F(DailyCheck, DaysAndWeeksTurnByTheCalendar) {
  struct Case {
    const char* name;
    QDateTime last, now;
    bool isNewDay, isNewWeek;
  };
  // Weeks begin on Sunday: 13 May 2023 is a Saturday, so twenty minutes across its midnight turn
  // both day and week, while Sunday 7 May to Saturday 13 May stays in one week. The clock set back
  // shows that the two are judged separately.
  const Case cases[] = {
      {"the same day", MakeDate(2023, 5, 10, 0), MakeDate(2023, 5, 10, 23), false, false},
      {"Saturday night to Sunday", MakeDate(2023, 5, 13, 23, 50), MakeDate(2023, 5, 14, 0, 10), true, true},
      {"Sunday to Saturday", MakeDate(2023, 5, 7, 10), MakeDate(2023, 5, 13, 9), true, false},
      {"Monday to Monday", MakeDate(2023, 5, 1, 10), MakeDate(2023, 5, 8, 10, 30), true, true},
      {"the same day of the next month", MakeDate(2023, 5, 1), MakeDate(2023, 6, 1), true, true},
      {"the clock set back a day", MakeDate(2023, 5, 10), MakeDate(2023, 5, 9), false, true},
      {"a new record", MinDate(), MakeDate(2023, 5, 10), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record().LastLoginTime = c.last;
    // Zero and true are values that a renewal changes: a new day refills the counter to 3 and a
    // new week clears the flag.
    Record().DailyMissionCounter = 0;
    Record().HasResetAttribute = true;
    CheckAt(c.now);
    EXPECT_EQ(Record().DailyMissionCounter, c.isNewDay ? 3 : 0);
    EXPECT_EQ(Record().HasResetAttribute, !c.isNewWeek);
    EXPECT_EQ(Record().LastLoginTime, c.now);
  }
}

TEST_F(DailyCheck, ANewDayIsSavedHereAndInTheCloudAndNotRenewedAgainAfterLoading) {
  UseTables({{"Commodity", {"Id=1, Rarity=1, Randomable=True"}},
             {"DailyQuest", {"Id=1, Requirement=5"}},
             {"DailyQuestCompleteReward", {"Id=1, FirstType=Coin|0|50|1"}}});
  Record().BattleRewarededADCounter = 0;
  Record().DailyQuestCompleteTimes = 4;
  Player().DailyLoginCheck();
  ASSERT_EQ(saves.cloudCopies.size(), 1);
  EXPECT_EQ(saves.cloudCopies[0], SaveSystem::SerializeSaveData(*SaveSystem::LoadSave()));

  // Swaps the record in memory for the one on disk, so what follows tests the saved state,
  // including the login time that stops a second renewal.
  SaveSystem::SetRecord(SaveSystem::LoadSave());
  EXPECT_EQ(Record().CommodityList.size(), 2u);
  EXPECT_EQ(Record().DailyQuestList.size(), 1u);
  EXPECT_EQ(Record().DailyCompleteRewad.first.value().Quantity, 50);
  EXPECT_EQ(Record().BattleRewarededADCounter, 5);
  EXPECT_EQ(Record().DailyQuestCompleteTimes, 0);
  Player().DailyLoginCheck();
  EXPECT_EQ(saves.cloudCopies.size(), 1);
}

TEST_F(DailyCheck, QuestsCanBeRedrawnTwiceADayWithoutLosingCompletions) {
  UseTables({{"DailyQuest", {"Id=1, Requirement=5"}}});
  Player().DailyLoginCheck();
  Record().DailyQuestCompleteTimes = 2;
  // Two redraws put the progress back to 0 and the third is refused, leaving the 3 set just before
  // it.
  for (int progressAfter : {0, 0, 3}) {
    Record().DailyQuestList.at(0).Progress = 3;
    Player().RefreshDailyQuestByAD();
    EXPECT_EQ(Record().DailyQuestList.at(0).Progress, progressAfter);
  }
  EXPECT_EQ(Record().DailyQuestCompleteTimes, 2);
}

TEST_F(DailyCheck, TalksStartOnTheSecondDayAndNeverRepeatWithinAWeek) {
  UseTalks({2060001, 2061001});
  CheckAt(MakeDate(2023, 5, 7));
  EXPECT_THAT(Record().MessageList, IsEmpty());
  // Sunday 7 May opens the week without a talk; the next six checks reach Saturday, making seven
  // renewals and both talks. The Sunday after empties the weekly list, and a talk may then come
  // again.
  for (int day = 0; day < 6; ++day) CheckNextDay();
  EXPECT_THAT(Record().MessageThisWeek, UnorderedElementsAre(2060001, 2061001));
  EXPECT_EQ(Record().MessageList.size(), 2u);
  EXPECT_EQ(saves.cloudCopies.size(), 7) << "a day without a talk is still renewed";
  CheckNextDay();
  EXPECT_EQ(Record().MessageThisWeek.size(), 1u);
}

TEST_F(DailyCheck, OneMessageAWeekFollowsADefeatEachFromAnotherAccount) {
  UseTalks({2030001, 2031001});
  for (int i = 0; i < 2; ++i) Player().SendDyingMessage();
  EXPECT_EQ(Record().MessageList.size(), 1u);
  for (int week = 0; week < 8; ++week) {
    const int previous = Record().MessageList[0]->AcccountID;
    // Eight days contain a Sunday whatever the starting day, so the weekly limit is lifted each
    // time.
    CheckAt(engine::Now().addDays(8));
    Player().SendDyingMessage();
    EXPECT_NE(Record().MessageList[0]->AcccountID, previous);
  }
}

TEST_F(DailyCheck, TheWeeklyMissionRotatesOnSundays) {
  UseTables({{"LevelData", {"Id=1, Type=STORY", "Id=21, Type=WEEKLYMISSION", "Id=22, Type=WEEKLYMISSION"}},
             {"WeeklyMission", {"Id=1, BattleTag=21", "Id=2, BattleTag=22"}}});
  // 404 has no level row and 21 is a weekly level, so the check drops both and keeps the story
  // level 1.
  Record().BattleTags = {404, 1, 21};
  CheckAt(MakeDate(2024, 1, 10));
  EXPECT_THAT(Record().BattleTags, ElementsAre(1)) << "no region is unlocked yet";
  // Unlocking adds the current mission at once. 10 January 2024 is a Wednesday and the 14th a
  // Sunday, when 22 gives way to 21.
  Player().InvokeSpecial(8);
  EXPECT_THAT(Record().BattleTags, ElementsAre(1, 22));
  CheckAt(MakeDate(2024, 1, 14));
  EXPECT_THAT(Record().BattleTags, ElementsAre(1, 21));
}

TEST_F(DailyCheck, AGapInTheWeeklyRotationFallsBackToItsFirstRow) {
  UseTables({{"WeeklyMission", {"Id=5, BattleTag=25"}}});
  Player().InvokeSpecial(8);
  ExpectError("WeeklyMission id: 1is not exist.");
  EXPECT_THAT(Record().BattleTags, ElementsAre(25));
}

TEST_F(DailyCheck, DailyMissionsNeedTheirRegionAndTheirEventRunningAndOpened) {
  UseTables({{"LevelData",
              {"Id=1, Type=DAILYMISSION", "Id=2, Type=DAILYMISSION", "Id=3, Type=EVENTDAILYMISSION",
               "Id=4, Type=NEWYEARSTORY"}},
             {"DailyMission", {"1,Forest,None,1", "2,Mountain,None,2", "3,Forest,NewYear,3"}}});
  Record().BattleTags = {4};
  CheckAt(MakeDate(2022, 2, 19));
  Player().InvokeSpecial(18);
  Player().InvokeSpecial(19);
  // Level 2 joins at the next day's check, and level 3 needs the event opened as well. On 21
  // February the event levels 3 and 4 are both gone.
  EXPECT_THAT(Record().BattleTags, ElementsAre(4, 1));
  Record().newYearEventData.IsNewYearOpened = true;
  CheckNextDay();
  EXPECT_THAT(Record().BattleTags, ElementsAre(4, 1, 2, 3));
  CheckNextDay();
  EXPECT_THAT(Record().BattleTags, ElementsAre(1, 2)) << "the event is over";
}

TEST_F(DailyCheck, ThreeDaysWithoutAnEnvelopeBringAReminderOnceTheStoryHasEnded) {
  UseTables({{"Trigger", {"1,1,POST,30,SPECIAL"}},
             {"Post", {"Id=1"}},
             {"PlayerRune", {"Id=42, SkillID=42"}},
             {"PlayerSkill", {"Id=42"}}});
  engine::SetNow(MakeDate(2022, 1, 20));
  NewYearEventData& event = Record().newYearEventData;
  event.IsNewYearOpened = event.isStoryEnd = true;
  event.RedEnvelope = 3;
  const auto expectDays = [&](std::initializer_list<int> counts) {
    for (int count : counts) {
      CheckNextDay();
      EXPECT_EQ(event.RedEnvelope, count);
    }
  };
  // The unused 3 drops to 0 on the first day, then the count falls by one a day. Without rune 42
  // it reaches -3 and no post arrives.
  expectDays({0, -1, -2, -3});
  EXPECT_THAT(Record().PostList, IsEmpty());
  Player().AddToCardPool(MakePlayerCard(42));
  // With rune 42 in the pool the first check sends the overdue reminder and sets the count to 0;
  // three days later the second one follows, hence two posts.
  expectDays({0, -1, -2, 0});
  EXPECT_EQ(Record().PostList.size(), 2u);
}

class Migrations : public test::PlayerTest {
 protected:
  static void Update(int from, int to) {
    Record().LastVersion = from;
    Player().CheckVersionUpdate(to);
    EXPECT_EQ(Record().LastVersion, to);
  }
};

TEST_F(Migrations, AStepRunsOnlyWhenTheUpdatePassesItsThreshold) {
  struct Case {
    int from, to;
    bool restocks, showsFeed, resetsNewYear;
  };
  // Neighbouring numbers mark the thresholds: 10499 to 20399 passes the one at 10500 but stops one
  // short of 20400. The restock also has a lower bound on the old version, since 145 restocks and
  // 144 does not.
  const Case cases[] = {{0, 10500, false, true, false},      {144, 10033, false, false, false},
                        {145, 10033, true, false, false},    {10032, 10032, false, false, false},
                        {10499, 20399, false, true, false},  {20399, 20400, false, false, true},
                        {20400, 20400, false, false, false}, {20400, 100, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    Record().CommodityList.clear();
    Record().newYearEventData.NewYearDamageScore = 7;
    screens.shownPages.clear();
    Update(c.from, c.to);
    EXPECT_EQ(!Record().CommodityList.empty(), c.restocks);
    EXPECT_EQ(screens.shownPages == std::vector{UITAG::Newsfeed}, c.showsFeed);
    EXPECT_EQ(Record().newYearEventData.NewYearDamageScore == 0, c.resetsNewYear);
  }
}

TEST_F(Migrations, AnOldRecordGetsTheLaterEpisodesRegionsAndMode) {
  UseTables({{"Post", {"Id=102003001", "Id=102502001", "Id=1", "Id=2"}},
             {"Trigger", {"1,1,POST,15,SPECIAL", "2,2,POST,25,SPECIAL"}}});
  Player().InsertPost(102502001);
  Player().InsertPost(102003001);
  Record().PostList[0].isRead = true;
  Record().DailyMissionRegionRandomList = {Forest, Starlake};
  Record().GameModes.clear();
  Record().BattleTags = {404};  // a level that this release no longer has
  for (int i = 0; i < 2; ++i) Record().MessageList.emplace_back(std::make_shared<MessageData>())->AcccountID = 30008;
  // Kept to compare by pointer: of two threads with one account, the first object must be the one
  // that survives.
  const MessagePtr earlierThread = Record().MessageList[0];

  Update(10100, 10400);
  EXPECT_TRUE(Player().GetPostByID(1));
  EXPECT_FALSE(Player().GetPostByID(2)) << "its post was not read";
  EXPECT_THAT(Record().DailyMissionRegionRandomList,
              ElementsAre(Forest, Starlake, Mountain, Starlake, OhfBlvd, Labyrinth));
  EXPECT_THAT(Record().WeeklyMissionRegionList, IsEmpty());
  EXPECT_THAT(Record().GameModes, ElementsAre(GameMode::Default));
  EXPECT_THAT(Record().MessageList, ElementsAre(earlierThread));
}

TEST_F(Migrations, UndatedPostsGetTimesThatFallDownTheFeed) {
  Record().PostList.resize(30);
  Record().PostList[0].TimeStamp = MakeDate(2020, 1, 1);
  // The first undated post is measured from the last login, and each later one from the post
  // before it.
  QDateTime above = Record().LastLoginTime = MakeDate(2021, 1, 1);
  Update(10499, 10500);
  EXPECT_EQ(Record().PostList[0].TimeStamp, MakeDate(2020, 1, 1));
  for (size_t i = 1; i < Record().PostList.size(); ++i) {
    const qint64 gap = Record().PostList[i].TimeStamp.secsTo(above);
    EXPECT_TRUE(gap >= 0 && gap <= 8 * 3600 && gap % 3600 == 0) << gap;
    above = Record().PostList[i].TimeStamp;
  }
  // A gap of zero passes the range check, so the 29 gaps together must also exceed a day.
  EXPECT_LT(above, MakeDate(2020, 12, 31));
}

}  // namespace
}  // namespace core
