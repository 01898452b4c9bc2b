/*
 * Checks the daily quests: claiming a quest and a milestone, drawing new quests, and the number
 * dealt. The first two tests write progress straight into the record before they open the page, so
 * the page finds the state ready.
 */
#include "screens/home/rewards_fixture.h"

namespace screens {
namespace {

using core::Record;
using DailyQuestPageTest = test::RewardPagesTest;

TEST_F(DailyQuestPageTest, AQuestAndTheMilestoneItReachesArePaidOnce) {
  StartAtHome();
  // Far below zero, the other quests cannot reach their requirement while the test runs.
  for (core::DailyQuestStruct& quest : Record().DailyQuestList) quest.Progress = -1'000'000;
  core::DailyQuestStruct& quest = Record().DailyQuestList.at(1);
  quest.Progress = quest.Data()->LevelCompleteRequirement.at(quest.Level);
  const int reward = quest.Data()->Reward.at(quest.Level).Quantity;
  const int milestone = Record().DailyCompleteRewad.first->Quantity;
  // The claim below makes this 3, which reaches the milestone; until then a tap on it merely shows
  // the item.
  Record().DailyQuestCompleteTimes = 2;
  const int before = Wealth();

  Open("DailyQuest");
  Tap("OnClickCompleteReward#0");
  EXPECT_EQ(TopPage(), "ItemInfoPopUp");
  Back();
  Tap("OnClickGetReward");
  Tap("YesActionFunc");
  Wait(1);
  EXPECT_FALSE(CanTap("OnClickGetReward"));
  EXPECT_TRUE(Shows("3/5"));
  Tap("OnClickCompleteReward#0");
  Tap("YesActionFunc");

  QuitAndStartAgain();
  Open("DailyQuest");
  EXPECT_FALSE(CanTap("OnClickGetReward"));
  // A second tap after the restart must add nothing to the sum below.
  Tap("OnClickCompleteReward#0");
  EXPECT_EQ(Wealth(), before + reward + milestone);
}

TEST_F(DailyQuestPageTest, TwoFreshDrawsADayKeepTheCompletions) {
  StartAtHome();
  Record().DailyQuestCompleteTimes = 4;
  Record().DailyQuestList.at(0).IsComplete = true;
  Open("DailyQuest");
  EXPECT_TRUE(Shows(ui::Text(284)));
  Tap("OnClickRefreshByAD");
  EXPECT_FALSE(Shows(ui::Text(284)));
  EXPECT_TRUE(Shows(ui::Text(319) + "1/2"));
  Tap("OnClickRefreshByAD");
  EXPECT_FALSE(CanTap("OnClickRefreshByAD"));
  // The count is not capped at the milestone, so 4 completions against 3 read "4/3".
  EXPECT_TRUE(Shows("4/3"));
}

TEST_F(DailyQuestPageTest, EvenABeginnerIsAlwaysDealtThreeQuests) {
  StartAtHome();
  for (int day = 0; day < 100; ++day) ASSERT_EQ(tables::Tables().GetDailyQuest().size(), 3) << day;
}

}  // namespace
}  // namespace screens
