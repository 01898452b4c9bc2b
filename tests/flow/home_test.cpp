/*
 * Follows the game at its home screen over restarts, hours and days. The tests change the record
 * directly, let engine time run, and look at the record, the saved copy or the prompts that the
 * home page noted. PlayOffline serves both as the first start and as the restart that shows what
 * was really saved.
 */
#include "flow_test.h"
#include "support/player_test.h"

namespace flow {
namespace {

using core::BullyingStep;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

using HomeTest = FlowTest;

TEST_F(HomeTest, EveryNewRecordGetsTheStarterKitOnce) {
  // The first start finds an unreadable record and makes a new one, the second loads that one.
  // Equal results both times show that the kit was not added again.
  engine::Prefs().SetString("Save", "not a record");
  for (int start = 0; start < 2; ++start) {
    PlayOffline();
    std::vector<std::pair<int, int>> board;
    for (const auto& [slot, card] : Record().playerCharacter.EquipedRune) board.emplace_back(slot, card->ID);
    if (start == 0) ExpectError("The saved record cannot be read");
    EXPECT_THAT(board, UnorderedElementsAre(Pair(605, 1), Pair(506, 21), Pair(604, 7)));
    EXPECT_THAT(Record().ItemBag, ElementsAre(Pair(50003, 1), Pair(50002, 1), Pair(6, 1)));
    EXPECT_EQ(Record().Coin, 600);
    EXPECT_FALSE(core::Player().IsCardDeckUnread());
  }
}

TEST_F(HomeTest, TheDownloadPromptComesOnceForALaterStoryLevel) {
  PlayOffline();
  // The third start holds a tag that was there when the prompt came, and gets none. Each start has
  // a new home page, so the counts do not add up.
  const std::pair<std::vector<int>, int> starts[] = {{{10011, 19999}, 0}, {{10012, 19998}, 1}, {{10012}, 0}};
  for (const auto& [tags, prompts] : starts) {
    Record().BattleTags = tags;
    SaveSystem::SaveGame(Record());
    PlayOffline();
    EXPECT_EQ(game->home.prompts.count("DownloadHint"), prompts);
  }
}

TEST_F(HomeTest, TheRecordIsSavedFiveMinutesAfterTheLastSave) {
  PlayOffline();
  engine::RunSeconds(200);
  Game().SetSaveFlag();
  engine::RunFrames(1);
  Record().Coin = 9;
  // The save at 200 seconds starts the five minutes again. Counted from the launch they would end
  // in this stretch, and the 9 would already be stored.
  engine::RunSeconds(295);
  EXPECT_EQ(SaveSystem::LoadSave()->Coin, 600);
  engine::RunSeconds(10);
  EXPECT_EQ(SaveSystem::LoadSave()->Coin, 9);
}

TEST_F(HomeTest, AFullDiskIsToldOnceUntilASaveSucceedsAndPlayGoesOn) {
  AddRows({{"UIContent", {"198,x,Not saved,x"}}});
  engine::Wired<test::RecordedScreens> screens;
  PlayOffline();
  const auto failToSave = [&](int coins) {
    // The limit holds until the lambda returns, so the save after it has room again.
    const FullDisk full(100);
    for (int save = 0; save < 3; ++save) {
      Record().Coin = coins + save;
      Game().SetSaveFlag();
      engine::RunFrames(1);
    }
  };
  failToSave(10);
  ExpectError("The preferences could not be written");
  // Three failed saves bring one message. The second one below needs the successful save in
  // between.
  EXPECT_THAT(screens.texts, ElementsAre("Not saved"));
  EXPECT_EQ(Game().gamestate, GameState::Home);

  Game().SetSaveFlag();
  engine::RunFrames(1);
  failToSave(20);
  ExpectError("The preferences could not be written");
  EXPECT_THAT(screens.texts, ElementsAre("Not saved", "Not saved"));
  PlayOffline();
  // The last save with room was made at 12 coins; 20 to 22 never reached the disk.
  EXPECT_EQ(Record().Coin, 12);
}

TEST_F(HomeTest, MidnightRenewsTheDay) {
  PlayOffline();
  Record().DailyMissionCounter = 0;
  engine::SetNow(engine::MakeDate(2023, 5, 10, 23, 59, 59));
  engine::RunSeconds(3);
  // The three seconds cross midnight, which fills the emptied counter to 3 and updates the home
  // page once.
  EXPECT_EQ(Record().DailyMissionCounter, 3);
  EXPECT_EQ(game->home.updates, 1);
}

TEST_F(HomeTest, ThePileOnClosesTheAppStepByStepAndTheBlockOutlastsARestart) {
  PlayOffline();
  Record().bullyingStep = BullyingStep::Start;
  std::vector<int> closedParts;
  for (int step = 0; step < 8; ++step) {
    engine::RunSeconds(10.1);
    const core::GameData& r = Record();
    // Counts how many of the five flags are set. A step takes just over ten seconds; once all five
    // are set, the sum falls back to 0.
    closedParts.push_back(r.isShopClosed + r.isBattleClosed + r.isPostClosed + r.isMessageClosed + r.Shutdown);
  }
  EXPECT_THAT(closedParts, ElementsAre(0, 0, 1, 2, 4, 5, 0, 0));
  EXPECT_THAT(game->home.prompts, ElementsAre("AccountBlock"));

  // In the download test this tag brings a DownloadHint. Here the block must be the only prompt.
  Record().BattleTags = {10012};
  SaveSystem::SaveGame(Record());
  PlayOffline();
  EXPECT_THAT(game->home.prompts, ElementsAre("AccountBlock"));
}

TEST_F(HomeTest, TheNewYearCardBringsAnEnvelopeEachHour) {
  AddRows({{"PlayerRune", {"Id=42, SkillID=1"}}, {"Trigger", {"1,77,BATTLEEVENT,37,SPECIAL"}}});
  options.now = engine::MakeDate(2022, 2, 1, 10);
  PlayOffline();
  Record().newYearEventData.IsNewYearOpened = Record().newYearEventData.isStoryEnd = true;
  const auto arrivesAt = [](int hour, int minute) {
    engine::SetNow(engine::MakeDate(2022, 2, 1, hour, minute));
    engine::RunFrames(2);
    // Takes the waiting events away, so each call reports only what came since the one before.
    return !std::exchange(Record().BattleEventActive, {}).empty();
  };
  EXPECT_FALSE(arrivesAt(11, 0));
  core::Player().AddToCardPool(std::make_shared<core::ActionCard>(tables::Tables()._PlayerActionCardTable.at(42), 1,
                                                                  tables::CharacterType::Player));
  // With the card in the pool the hour that has already begun still gives its envelope. The next
  // comes at 12:00, not an hour after this one.
  EXPECT_TRUE(arrivesAt(11, 1));
  EXPECT_FALSE(arrivesAt(11, 59));
  EXPECT_TRUE(arrivesAt(12, 0));
}

}  // namespace
}  // namespace flow
