// The bot takes new records through the shipped game, with random replies. Any logged error fails the test.
#include <gmock/gmock.h>

#include "bot/bot.h"
#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "support/engine_test.h"

namespace {

using core::BasicParameterType;
using core::Player;
using core::UITAG;
using tables::EventRewardType;
using tables::LevelType;

// Starts a new record on a fresh runtime and lets the bot play it. A test sets its options first,
// then calls Begin, and only then uses `player` or the record.
class Playthrough : public test::EngineTest {
 protected:
  bot::Bot& Begin(int seed, BasicParameterType focus = BasicParameterType::ATK) {
    options.seed = seed;
    options.offline = true;
    // Comes after the options, so that the new runtime starts with them, and before the bot, which
    // plays on that runtime.
    RestartRuntime();
    return player.emplace(core::GameMode::Default, focus);
  }

  // As the store's packs and the event pages do when they are first opened.
  static void Open(int special) { Player().InvokeTrigger(tables::TriggerType::SPECIAL, special); }

  // Plays all levels of the type, then asks the record for each id from first to last, both
  // included. The ASSERT ends this helper only, and the test goes on.
  void ExpectWins(LevelType type, int first, int last) {
    player->PlayThrough(type);
    for (int level = first; level <= last; ++level) ASSERT_TRUE(Player().IsBattleFinished(level)) << level;
  }

  // Empty until Begin, as the bot can only be made once the runtime has restarted.
  std::optional<bot::Bot> player;
};

// Runs the story once for each attribute that the bot can focus on.
class WholeStory : public Playthrough, public testing::WithParamInterface<BasicParameterType> {};

TEST_P(WholeStory, ANewRecordReachesTheEndOfAllEpisodesAndBothSideStories) {
  // The focus also serves as the seed, so each run has random replies of its own and still repeats
  // exactly.
  Begin(/*seed=*/static_cast<int>(GetParam()), GetParam());
  ExpectWins(LevelType::STORY, 10001, 10021);
  for (UITAG page :
       {UITAG::StoryContinueEP_1, UITAG::StoryContinueEP_2, UITAG::StoryContinueEP_3, UITAG::StoryContinueEP_4,
        UITAG::StoryContinueEP_5, UITAG::StoryContinueEP_6, UITAG::StoryContinueEP_7}) {
    EXPECT_TRUE(player->HasSeen(page)) << static_cast<int>(page);
  }

  // Each side story needs its own special trigger before it can be played: 26 here, 48 for the
  // next.
  Open(26);
  ExpectWins(LevelType::SIDESTORY, 20001, 20003);
  Open(48);
  ExpectWins(LevelType::PRIDEPARADE, 21001, 21003);
  // With everything played, no chat may still be standing at one of its lines.
  for (const core::MessagePtr& thread : core::Record().MessageList)
    EXPECT_EQ(thread->CurrentCID, 0) << thread->AcccountID;
}

INSTANTIATE_TEST_SUITE_P(Focus, WholeStory,
                         testing::Values(BasicParameterType::ATK, BasicParameterType::DEF, BasicParameterType::INT,
                                         BasicParameterType::LUK, BasicParameterType::CHR));

TEST_F(Playthrough, TheNewYearStoryEndsAndFirecrackersScore) {
  // Set before Begin, which restarts the runtime with this date.
  options.now = engine::MakeDate(2022, 2, 1, 10);
  Begin(1);
  ExpectWins(LevelType::STORY, 10001, 10021);
  // Has to be set before the trigger below opens the story.
  core::Record().newYearEventData.IsNewYearOpened = true;
  Open(28);
  ExpectWins(LevelType::NEWYEARSTORY, 22001, 22003);
  EXPECT_TRUE(core::Record().newYearEventData.isStoryEnd);

  Player().UpdateDailyBattle();
  EXPECT_TRUE(player->Play(32001));
  EXPECT_GT(Player().GetEventScore(EventRewardType::NewYear), 0);
}

TEST_F(Playthrough, TheTreasureLadderIsClimbedFloorByFloor) {
  options.now = engine::MakeDate(2021, 8, 1, 10);
  Begin(1);
  ExpectWins(LevelType::STORY, 10001, 10021);
  Open(46);
  // The top floors are meant for a hero who has played on after the story.
  const auto floors = player->PlayThrough(LevelType::DUNGEON);
  // Counts the floors that were won, not merely tried.
  const auto won = std::ranges::count_if(floors, [](const auto& floor) { return floor.second.won; });
  EXPECT_GE(won, 30);
  // Each floor won scores exactly one point.
  EXPECT_EQ(Player().GetEventScore(EventRewardType::TreasureHunt), won);
}

}  // namespace
