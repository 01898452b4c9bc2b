// A newcomer's first evening with the shipped game, by taps alone.
#include "core/player/player_controller.h"
#include "core/record/save_system.h"
#include "drive/commands.h"
#include "drive/tap_player.h"
#include "platform/analytics.h"
#include "support/screen/screen_test.h"

namespace {

using core::Player;
using core::Record;

class FirstEpisode : public test::ScreenTest {
 protected:
  // Looks through the logged events rather than at the screen, so a page that has closed since
  // still counts.
  static bool WasShown(const QString& page) {
    const platform::EventParameter name{"AnalyticsParameterScreenName", page};
    return std::ranges::any_of(platform::LoggedEvents(),
                               [&](const auto& event) { return std::ranges::count(event.parameters, name) > 0; });
  }

  // In a data folder of its own.
  QString RecordAfterTheFirstLevel(int seed) {
    // The counter gives each run a new folder, so a second run with the same seed doesn't start
    // from the first one's save.
    options.dataDir = dataDir.filePath(QString::number(++runs_));
    options.seed = seed;
    Launch();
    drive::TapPlayer player;
    player.CatchUp();
    player.Play(10001);
    return core::SaveSystem::SerializeSaveData(Record());
  }

 private:
  int runs_ = 0;
};

TEST_F(FirstEpisode, ANewcomerIsGuidedThroughItAndKeepsTheProgress) {
  options.offline = false;
  Launch();
  drive::TapPlayer player;
  player.GoHome();
  ASSERT_TRUE(WaitFor("NextStep"));
  // This player never changes its runes or gear.
  player.ChooseMode(core::GameMode::Easy);
  for (const int level : {10001, 10002, 10003}) {
    player.CatchUp();
    // The level must already be on offer before it is played: 10002 has to be there once 10001 is
    // done.
    ASSERT_THAT(Record().BattleTags, testing::Contains(level));
    // Up to three tries for a level; `||` stops at the first success.
    ASSERT_TRUE(player.Play(level) || player.Play(level) || player.Play(level)) << level;
  }
  player.CatchUp();
  for (const char* page : {"Newbie_FirstTouch", "Newbie_Map", "Newbie_FirstBattle", "Newbie_SkillQueue",
                           "Newbie_Audience", "Newbie_BattleEnd", "StoryContinueEP_1"}) {
    EXPECT_TRUE(WasShown(page)) << page;
  }

  // Read before the quit, to compare with what the relaunched game loads.
  const int coins = Record().Coin;
  engine::Quit();
  Launch();
  player.GoHome();
  EXPECT_EQ(Record().Coin, coins);
  EXPECT_THAT(Record().BattleTags, testing::Contains(10004));
}

TEST_F(FirstEpisode, TheSameSeedAndTapsGiveTheSameRecord) {
  const QString record = RecordAfterTheFirstLevel(7);
  // Comparing inside `EXPECT_TRUE` keeps a failure from printing two whole records.
  EXPECT_TRUE(RecordAfterTheFirstLevel(7) == record);
  // Another seed must change the record, or the equality above would also hold for a game that
  // ignores its seed.
  EXPECT_FALSE(RecordAfterTheFirstLevel(8) == record);
}

}  // namespace
