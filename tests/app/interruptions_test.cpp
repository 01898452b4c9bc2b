// The back key, the application's pause, midnight and a change of scene, each at an awkward moment.
#include "core/player/player_controller.h"
#include "drive/commands.h"
#include "drive/tap_player.h"
#include "engine/preferences.h"
#include "flow/game_controller.h"
#include "screens/battle/ui_battle_result.h"
#include "screens/battle/ui_hashtag_select.h"
#include "screens/home/ui_stage_select.h"
#include "support/screen/screen_test.h"
#include "ui/popups/text_pop_up.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace {

using core::Record;
using flow::Game;
using flow::GameState;
using tables::LevelType;
using testing::Contains;
using testing::Not;

class Interruptions : public test::ScreenTest {
 protected:
  // At home on a Saturday noon, with the week's stream on the Mountain and the map open.
  void OpenTheMapOnASaturdayWithTheWeekOnTheMountain() {
    options.now = engine::MakeDate(2023, 6, 10, 12);
    StartAtHome();
    Record().WeeklyMissionRegionList = {tables::BattleRegionType::Mountain};
    core::Player().UpdateWeeklyBattle();
    Tap("OnClickLiveStream");
  }
};

// The map's pins as pairs of region and level type.
std::vector<std::pair<int, int>> Pins() {
  std::vector<std::pair<int, int>> shown;
  for (const screens::RegionButton& pin : ui::Page<screens::UIStageSelect>(ui::UITAG::StageSelect).Buttons) {
    shown.emplace_back(pin.region, pin.levelType);
  }
  return shown;
}

std::pair<int, int> WeeklyPin(tables::BattleRegionType region) {
  return std::pair(int(region), int(LevelType::WEEKLYMISSION));
}

const tables::LevelTableData& ThisWeeksStream() {
  const auto& levels = tables::Tables()._LevelTable;
  return levels.at(*std::ranges::find(Record().BattleTags, LevelType::WEEKLYMISSION,
                                      [&levels](int tag) { return levels.at(tag).Type; }));
}

TEST_F(Interruptions, NoFrameOfARestartLosesTheRecordToTheBackKeyOrAPause) {
  // The main scene's last three frames, the restart scene, and the first frames of the loading scene.
  for (int frames = 0; frames < 8; ++frames) {
    SCOPED_TRACE(frames);
    StartAtHome();
    Record().Coin = 1000 + frames;  // asks for no save
    Game().SwitchState(GameState::Restart);
    engine::RunFrames(frames);
    engine::SetApplicationPaused(true);
    engine::SetApplicationPaused(false);
    engine::PressBackKey();
    Wait(1);
    if (engine::IsQuitting()) Launch();
    Tap("Login");
    EXPECT_EQ(drive::GameStateName(), "Home");
    EXPECT_EQ(Record().Coin, 1000 + frames);
  }
}

TEST_F(Interruptions, APauseDuringAResetDoesNotWriteTheOldRecordBack) {
  StartAtHome();
  Game().ResetGame();
  for (int frame = 0; frame < 10; ++frame) {
    engine::SetApplicationPaused(true);
    engine::SetApplicationPaused(false);
    EXPECT_FALSE(engine::Prefs().HasKey("Save")) << frame;
    engine::RunFrames(1);
  }
  EXPECT_TRUE(WaitFor("OnClickRegist"));
}

TEST_F(Interruptions, APauseOverATutorialIsAnsweredFirstAndTheBattleWaitsForBoth) {
  StartAtHome();
  Record().Newbie_SkillQueue = false;
  ui::Page(ui::UITAG::BattlePause);  // left from an earlier battle, and so older than the tutorial
  ui::Screens().PopAllFromUIStack();
  Game().StartLevel(10001, 0, 0, false, false, false);
  ASSERT_TRUE(WaitFor("NextStep"));
  const core::Character& hero = Record().playerCharacter;

  Do("pause");
  Do("resume");
  Wait(1);
  EXPECT_FALSE(CanTap("NextStep"));
  Tap("Resume");
  Wait(3);
  EXPECT_EQ(hero.Mana, 0);

  for (int taps = 0; taps < 10 && CanTap("NextStep"); ++taps) Tap("NextStep");
  Wait(3);
  EXPECT_GT(hero.Mana, 0);
}

TEST_F(Interruptions, WhileAChatSlidesInNothingReachesThePageBelow) {
  StartAtHome();
  Tap("OnClickMessage");
  Do("tap OnClickMessageComponent");
  EXPECT_FALSE(CanTap("OnClickStore"));
  Do("back");
  Wait(1);
  EXPECT_EQ(drive::StackedPages().join(' '), "MessageList Message");
}

TEST_F(Interruptions, MidnightRenewsTheOpenQuestListAlsoUnderAPopup) {
  StartAtHome();
  Record().DailyRefreshTimes = 0;
  Tap("OnClickLiveStream");
  Tap("OnClickDailyQuest");
  ASSERT_FALSE(CanTap("OnClickRefreshByAD"));
  Tap("OnClickRewardIcon");
  engine::SetNow(engine::Now().addDays(1));
  Wait(0.5);
  Tap("OnClickConfirm");
  EXPECT_TRUE(CanTap("OnClickRefreshByAD"));
}

// The system may end a paused game without another word. What the result shows is kept as its closing would keep it,
// and what the win opens still waits for the result to close.
TEST_F(Interruptions, AKillAfterAPauseOnTheResultLosesNothingOfTheWin) {
  StartAtHome();
  Record().currentMode = core::GameMode::Story;
  Record().BattleTags = {10003};
  drive::TapPlayer player;
  const auto coinsShown = [] {
    const auto* result = ui::Screens().FindController<screens::UIBattleResult>(ui::UITAG::BattleResult);
    return result && result->IsShow() && CanTap("OnClickBack") ? result->Coin.value().mid(2).toInt() : -1;
  };
  const auto start = [](int level) {
    ui::Screens().PopAllFromUIStack();
    Game().StartLevel(level, 0, 0, false, false, false);
  };
  int coins = Record().Coin;
  start(10003);
  player.PlayUntil([&] { return coinsShown() >= 0; });
  int gain = coinsShown();
  Do("pause");
  Do("resume");
  Wait(1);
  EXPECT_FALSE(IsShown("StoryContinueEP_1"));
  EXPECT_EQ(coinsShown(), gain);
  player.PlayUntil([] { return IsShown("StoryContinueEP_1"); });
  EXPECT_EQ(Record().Coin, coins + gain);

  coins = Record().Coin;
  start(10004);
  player.PlayUntil([&] { return coinsShown() >= 0; });
  gain = coinsShown();
  Do("pause");
  Launch();
  Tap("Login");
  EXPECT_EQ(Record().Coin, coins + gain);
  EXPECT_TRUE(core::Player().IsBattleFinished(10004));
  EXPECT_THAT(Record().BattleTags, Not(Contains(10004)));
}

TEST_F(Interruptions, AWeekThatEndsWhileTheMapIsOpenTakesItsStreamOffTheMap) {
  OpenTheMapOnASaturdayWithTheWeekOnTheMountain();
  ASSERT_THAT(Pins(), Contains(WeeklyPin(tables::BattleRegionType::Mountain)));

  Do("clock 2023-06-10T23:59:59");
  Wait(2);
  EXPECT_THAT(Pins(), Not(Contains(WeeklyPin(tables::BattleRegionType::Mountain))));
  EXPECT_THAT(Pins(), Contains(WeeklyPin(tables::BattleRegionType::Labyrinth)));
}

// The setup page of a stream that a reset ends closes, also under a notice, and the map below shows what is open
// now. A stream that the reset leaves keeps its page and what the player chose there.
TEST_F(Interruptions, AResetClosesTheSetupPageOfTheStreamThatItEnds) {
  OpenTheMapOnASaturdayWithTheWeekOnTheMountain();
  auto& map = ui::Page<screens::UIStageSelect>(ui::UITAG::StageSelect);
  const auto& setup = ui::Page<screens::UIHashtagSelect>(ui::UITAG::HashtagSelect);
  const auto open = [&](tables::BattleRegionType region, LevelType type) {
    map.OnClickRegion(int(region), int(type));
    Wait(0.5);
  };
  // Five seconds before the coming midnight, once the reset of a day that the clock skips has passed.
  const auto beforeMidnight = [this](int days) {
    engine::SetNow(QDateTime(engine::Now().date().addDays(days), QTime(23, 59, 55)));
    Wait(0.5);
  };

  for (const bool underANotice : {false, true}) {
    SCOPED_TRACE(underANotice);
    beforeMidnight(underANotice ? 6 : 0);
    const int week = ThisWeeksStream().Id;
    const tables::BattleRegionType region = ThisWeeksStream().RegionType;
    open(region, LevelType::WEEKLYMISSION);
    ASSERT_EQ(setup.BattleTag, week);
    if (underANotice) ui::ShowNotice(ui::Text(16));
    Wait(6);
    EXPECT_FALSE(IsShown("HashtagSelect"));
    if (underANotice) Tap("YesActionFunc");
    EXPECT_EQ(TopPage(), "StageSelect");
    EXPECT_THAT(Pins(), Not(Contains(WeeklyPin(region))));
    EXPECT_THAT(Pins(), Contains(WeeklyPin(ThisWeeksStream().RegionType)));
  }

  // A story where this week's stream is: the stream leaves its picker.
  const tables::BattleRegionType region = ThisWeeksStream().RegionType;
  const auto isOpenStory = [region](const auto& entry) {
    return entry.second.RegionType == region && entry.second.Type == LevelType::STORY && entry.second.Available;
  };
  const int story = std::ranges::find_if(tables::Tables()._LevelTable, isOpenStory)->first;
  Record().BattleTags.push_back(story);
  beforeMidnight(6);
  open(region, LevelType::STORY);
  ASSERT_EQ(setup.BattleTag, story);
  Wait(6);
  EXPECT_EQ(TopPage(), "HashtagSelect");
  EXPECT_EQ(setup.BattleTag, story);
  Tap("ShowSelectBattleTagPanel");
  std::vector<int> offered;
  for (const screens::PickerEntry& entry : setup.selectHashtagPanel.value()->Entries) offered.push_back(entry.ID);
  EXPECT_THAT(offered, testing::ElementsAre(story));
}

TEST_F(Interruptions, TheMainSceneCanReplaceItself) {
  StartAtHome();
  Do("open LoginPageFake");
  Wait(0.5);
  Tap("Login");
  EXPECT_EQ(drive::GameStateName(), "Home");
  EXPECT_EQ(TopPage(), "Newsfeed");
}

}  // namespace
