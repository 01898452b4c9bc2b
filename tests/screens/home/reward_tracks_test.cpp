/*
 * Walks the event and level reward tracks by taps and judges a payout by whether Wealth grew.
 * Tests set the date, score or level first and then open the page, since what a track offers
 * depends on them. Controls carry the level after a colon, counted from 1, with separate General
 * and VIP rewards for a level. Restarts in between show that claims are saved.
 */
#include "core/global_define.h"
#include "engine/clock.h"
#include "screens/home/rewards_fixture.h"
#include "screens/home/ui_dungeon_event.h"
#include "screens/home/ui_event_reward.h"
#include "ui/popups/ui_reward_pop_up.h"

namespace screens {
namespace {

using core::Player;
using core::Record;
using tables::EventRewardType;
using ui::UITAG;

class RewardTracksTest : public test::RewardPagesTest {
 protected:
  // The date goes into the options before the start, while the record is changed only after it.
  // Without the download flag an event page gives way to the download hint.
  void StartOn(const QDateTime& day) {
    options.now = day;
    StartAtHome();
    Record().isDownloadAsset = true;
  }

  // Calls Show directly instead of going through the map's entry, so a test can open several
  // events on one day, even those that are not running.
  void OpenEvent(EventRewardType type) {
    if (type == EventRewardType::Dungeon || type == EventRewardType::TreasureHunt) {
      ui::Page<UIDungeonEvent>(UITAG::DungeonEvent).Show(type);
    } else {
      ui::Page<UIEventReward>(UITAG::EventReward).Show(type);
    }
    Wait(0.5);
  }

  // Whether the tap paid anything. A popup that it brings up is closed.
  bool Pays(const QString& reward) {
    const int before = Wealth();
    // A different page on top after the tap means that a popup came up. One Back closes it, so
    // that the next tap reaches the track again.
    const QString page = TopPage();
    Tap(reward);
    if (TopPage() != page) Back();
    return Wealth() > before;
  }

  static int Condition(EventRewardType type, int level) {
    return tables::Tables().GetEventRewardDataByType(type).at(level).Condition;
  }

  // Levels count from 1 and ObjectList from 0, so level 52 is entry 51.
  static screens::TrackNode Node(UITAG page, int level) { return ui::Page<RewardTrack>(page).ObjectList.at(level - 1); }
};

TEST_F(RewardTracksTest, EveryEventWelcomesOnceAndPaysEachReachedRewardOnce) {
  const struct {
    EventRewardType type;
    const char* hint;
    int shortfallText;
  } events[] = {{EventRewardType::NewYear, "Hint_Nian", 293},
                {EventRewardType::RabbitHunting, "Hint_RabbitEvent", 293},
                {EventRewardType::SealEvent, "Hint_SealEvent", 293},
                {EventRewardType::Dungeon, "Hint_DungeonEvent", 336},
                {EventRewardType::TreasureHunt, "Hint_TreasureHunt", 336}};
  StartOn(engine::MakeDate(2022, 2, 1, 10));
  for (const auto& [type, hint, shortfallText] : events) {
    SCOPED_TRACE(hint);
    // The score rises by exactly the first condition, so level 1 is reached and level 2 is short
    // by the difference of the two conditions, which the text below must name.
    Player().AddEventScore(Condition(type, 1), type);
    OpenEvent(type);
    ASSERT_EQ(TopPage(), hint);
    Tap("Close");
    EXPECT_TRUE(Pays("OnClickGeneral:1"));
    EXPECT_FALSE(Pays("OnClickGeneral:1"));
    Tap("OnClickGeneral:2");
    EXPECT_TRUE(Shows(ui::Text(shortfallText, Condition(type, 2) - Condition(type, 1))));
    Back();
    Tap("OnPressBackButton");
  }
  // Counting instead of searching makes a tag that was added twice fail too.
  EXPECT_EQ(std::ranges::count(Record().BattleTags, 33001), 1) << "the dungeon's trigger opens its first floor";

  QuitAndStartAgain();
  for (const auto& [type, hint, shortfallText] : events) {
    SCOPED_TRACE(hint);
    OpenEvent(type);
    ASSERT_FALSE(IsShown(hint));
    // The general reward stays claimed after the restart, while the VIP reward of the same level
    // still pays: the two are claimed apart. Level 2 is still out of reach.
    EXPECT_FALSE(Pays("OnClickGeneral:1"));
    EXPECT_TRUE(Pays("OnClickVIP:1"));
    EXPECT_FALSE(Pays("OnClickVIP:2"));
    Back();
  }
}

TEST_F(RewardTracksTest, WithoutTheDownloadAnEventOnlyOffersIt) {
  StartAtHome();
  OpenEvent(EventRewardType::NewYear);
  EXPECT_EQ(TopPage(), "DownloadHint_Selectable");
  EXPECT_FALSE(IsShown("EventReward"));
  // Being turned away must not mark the event as opened.
  EXPECT_FALSE(Record().newYearEventData.IsNewYearOpened);
}

TEST_F(RewardTracksTest, TheLastDayIsCountedDownToZero) {
  StartOn(engine::MakeDate(2022, 2, 1, 10));
  Record().newYearEventData.IsNewYearOpened = true;
  Tap("OnClickLiveStream");
  Tap("OnClickEventReward");
  // From 10:00 on 1 February to the end of the 20th is 19 days and 14 hours, shown as 19 whole
  // days.
  EXPECT_TRUE(Shows(" : 19" + ui::Text(294)));
  Back();
  Do("clock 2022-02-20T00:00:00");
  OpenEvent(EventRewardType::NewYear);
  Wait(2);
  // OpenEvent has waited 0.5 seconds and this test 2 more, so 23:59:57.5 is left and the fraction
  // is cut off.
  EXPECT_TRUE(Shows(" : 23:59:57"));

  Do("clock 2022-02-20T23:59:58");
  Wait(1);
  EXPECT_TRUE(Shows(" : 00:00:01"));
  // The waits add up to 2, 7 and 37 seconds, all past the end, where the countdown must stay at
  // zero and not turn negative.
  for (const double seconds : {2, 5, 30}) {
    Wait(seconds);
    EXPECT_TRUE(Shows(ui::Text(289) + " : 00:00:00")) << seconds;
  }
}

TEST_F(RewardTracksTest, ALadderListsItsBuffsAndItsResetKeepsWhatWasClaimed) {
  constexpr int kSkill = 8, kOtherSkill = 1;
  StartOn(engine::MakeDate(2021, 8, 1, 10));
  auto& hunt = Record().TreasureHuntData;
  hunt.CurrentStage = 3;
  // One skill twice and another once make two entries in the buff list, the first with quantity 2.
  hunt.CurrentBattleState = {kSkill, kOtherSkill, kSkill};
  OpenEvent(EventRewardType::TreasureHunt);
  Tap("Close");
  // The page shows the stored stage plus one: 3 reads as 4, and after the reset 0 reads as 1.
  EXPECT_TRUE(Shows(ui::Text(323, 4)));
  EXPECT_TRUE(Pays("OnClickGeneral:1"));

  Tap("OnClickBuffList");
  const auto& buffs = ui::Page<UIDungeonEvent>(UITAG::DungeonEvent).BuffListGrid;
  ASSERT_EQ(buffs.size(), 2);
  EXPECT_EQ(buffs.at(0).Quantity, 2);
  Tap("OnClickClose");

  Tap("OnClickResetButton");
  Tap("OnClickReset");
  Tap("YesActionFunc");
  Tap("OnClickCloseReset");
  EXPECT_TRUE(Shows(ui::Text(323, 1)));
  EXPECT_TRUE(hunt.CurrentBattleState.empty());
  EXPECT_FALSE(Node(UITAG::DungeonEvent, 1).General.Tick);

  // Putting the stage back shows that the claim outlived the reset: the tick returns and the
  // reward does not pay again.
  hunt.CurrentStage = 3;
  EXPECT_FALSE(Pays("OnClickGeneral:1"));
  EXPECT_TRUE(Node(UITAG::DungeonEvent, 1).General.Tick);
}

TEST_F(RewardTracksTest, ALadderStartsOnlyWithAFloorOfTheRunningEvent) {
  StartOn(engine::MakeDate(2021, 8, 1, 10));
  // This ladder is not the one running on the chosen day, so StartLevel leaves the page as it is.
  // The map's entry further down opens the running one.
  OpenEvent(EventRewardType::Dungeon);
  Tap("Close");
  Tap("StartLevel");
  EXPECT_EQ(TopPage(), "DungeonEvent");
  Back();

  Tap("OnClickLiveStream");
  Tap("OnClickEventReward");
  Tap("Close");
  Tap("StartLevel");
  EXPECT_EQ(TopPage(), "HashtagSelect");
}

TEST_F(RewardTracksTest, TheLevelTrackFollowsTheHeroAndPaysOnce) {
  StartAtHome();
  Open("LevelReward");
  EXPECT_TRUE(Pays("OnClickGeneral:1"));
  EXPECT_FALSE(Pays("OnClickGeneral:2"));
  Open("Newsfeed");

  Record().playerCharacter.Level = 2;
  Open("LevelReward");
  EXPECT_TRUE(Node(UITAG::LevelReward, 2).VIP.Ready);
  EXPECT_TRUE(Node(UITAG::LevelReward, 52).IsFinal);
  EXPECT_TRUE(Pays("OnClickVIP:2"));

  QuitAndStartAgain();
  Open("LevelReward");
  EXPECT_FALSE(Pays("OnClickGeneral:1"));
  EXPECT_FALSE(Pays("OnClickVIP:2"));
  Back();
  EXPECT_EQ(TopPage(), "HeroInfo");
}

TEST_F(RewardTracksTest, TheLevelTrackGroupsItsDigitsAndNamesARune) {
  StartAtHome();
  // Adds only what is missing, so the total is exactly 60,000 whatever the game starts with; a
  // start of 100 would add 59,900.
  Record().AddSubscriber(60000 - Record().GetSubscriberCountByType(tables::SubscriberType::Total));
  Record().playerCharacter.Level = 2;
  Open("LevelReward");
  EXPECT_TRUE(Shows("60,000"));

  // A plain Tap, because Pays would close the popup whose cell is read next.
  Tap("OnClickVIP:2");
  const ui::RewardCell& cell = ui::Page<ui::UIRewardPopUp>(UITAG::RewardPopUp).ContentRoot.at(0);
  EXPECT_EQ(cell.name, tables::Tables().GetPlayerSkillContentText(tables::Tables()._PlayerSkillTable.at(1).NameID));
  EXPECT_EQ(cell.count, "2");
}

}  // namespace
}  // namespace screens
