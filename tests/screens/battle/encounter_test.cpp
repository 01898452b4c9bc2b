/*
 * Plays a level made only of encounters and checks what an answer does to the player's coins and
 * health. SetUp rewrites the level's table row before the level starts, then waits for the first
 * encounter and sets the effects of its left option. Row hands out the table's own entry by
 * reference, so a test changes the rules in place and then taps options. The results are read from
 * the page texts and the player's record.
 */
#include "core/player/player_controller.h"
#include "flow/game_controller.h"
#include "support/screen/screen_test.h"
#include "tables/table_manager.h"
#include "ui/ui_manager.h"

namespace {

using core::Player;
using core::Record;
using tables::Tables;
using enum tables::EncounterEffectType;

constexpr int kLevel = 10001;
constexpr int kEncounter = 1, kFollowUp = 2;

class EncounterTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
    auto& level = Tables()._LevelTable.at(kLevel);
    level.BasicStageCount = 4;
    for (auto& stage : level.Battle) stage.clear();
    for (auto& stage : level.BattleEvent) stage = {kEncounter};
    ui::Screens().PopAllFromUIStack();
    flow::Game().StartLevel(kLevel, 0, 0, false, false, false);
    ASSERT_TRUE(WaitFor("OnPressLeftOption"));
    Row().LeftEffect = {MONEY, HEALTH};
    Row().LeftEffectParameter = {70, -100'000};
  }

  static tables::BattleEventData& Row(int id = kEncounter) { return Tables()._BattleEventTable.at(id); }
  static bool ShowsText(int id) { return Shows(Tables().GetBattleEventContentText(id)); }
  void Answer(const QString& option) {
    ASSERT_TRUE(WaitFor(option));
    Tap(option);
    Wait(0.6);
  }
};

TEST_F(EncounterTest, AnEncounterIsAnsweredOnce) {
  EXPECT_TRUE(ShowsText(Row().ContentText) && ShowsText(Row().LeftText) && ShowsText(Row().RightText));
  EXPECT_FALSE(Shows("color"));
  Do("back");
  Do("tap 560 2000");
  // Three quick taps count as one answer: a second payment would make the sum 140 instead of 70.
  for (const char* tap : {"tap OnPressLeftOption", "tap OnPressLeftOption", "tap OnPressRightOption"}) Do(tap);
  Wait(2);
  EXPECT_TRUE(ShowsText(Row().ResultPageLeft));
  EXPECT_EQ(Player().coinEarnPerBattle, 70);
  // A loss of 100000 is expected to stop at one point of health.
  EXPECT_EQ(Record().playerCharacter.HP, 1);

  Do("back");
  EXPECT_FALSE(IsShown("BattleEvent"));
  EXPECT_TRUE(WaitFor("OnPressLeftOption", 4));
}

TEST_F(EncounterTest, APaidOptionLeadsOnAndAnUnpaidOneFallsBackToTheLeft) {
  Row().RightEffect = {EVENT, CHECKMONEY};
  // Each parameter belongs to the effect at the same index: 300 is the price, kFollowUp the
  // encounter that comes next.
  Row().RightEffectParameter = {kFollowUp, 300};
  Record().Coin = 300;
  Answer("OnPressRightOption");
  EXPECT_TRUE(ShowsText(Row().ResultPageRight));
  EXPECT_EQ(Record().Coin, 0);
  Tap("OnPressClose");
  EXPECT_TRUE(ShowsText(Row(kFollowUp).ContentText));

  // An option without a result page moves on at once and brings nothing.
  Row(kFollowUp).ResultPageLeft = 0;
  Answer("OnPressLeftOption");
  EXPECT_FALSE(IsShown("BattleEvent"));
  EXPECT_EQ(Player().coinEarnPerBattle, 0);

  // The first visit took all 300 coins, so the price can't be paid now and the left option's
  // outcome applies.
  Answer("OnPressRightOption");
  EXPECT_TRUE(ShowsText(Row().ResultPageLeft));
  EXPECT_EQ(Player().coinEarnPerBattle, 70);
  Do("tap 560 2000");
  EXPECT_FALSE(IsShown("BattleEvent"));
}

}  // namespace
