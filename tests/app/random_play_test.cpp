// The shipped game under random input. For a longer or another run:
//   GLIMMERCAST_INPUTS=20000 GLIMMERCAST_SEED=5 app_tests --gtest_filter='*RandomPlay*'
#include <malloc.h>

#include <iostream>

#include "bot/bot.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "core/record/save_system.h"
#include "drive/commands.h"
#include "drive/tap_player.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/view/window.h"
#include "restless_player.h"
#include "support/screen/screen_test.h"
#include "ui/ui_manager.h"

#ifdef __SANITIZE_ADDRESS__
// Declared by hand, and only in builds with the address sanitizer, whose runtime supplies it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using core::Record;
using core::SaveSystem;

// A variable that is set but holds no number counts as 0, not as `otherwise`:
// GLIMMERCAST_INPUTS=many would play no input at all.
int FromEnvironment(const char* name, int otherwise) {
  return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

const int kInputs = FromEnvironment("GLIMMERCAST_INPUTS", 400);
const int kSeed = FromEnvironment("GLIMMERCAST_SEED", 1);

// Throws instead of using a test assertion, so that a fault found deep inside an input reaches the
// handler in Play, which adds the seed, the number of the input and the trail.
void Require(bool holds, const QString& fault) {
  if (!holds) throw engine::Error(fault);
}

void CheckRecord() {
  const auto* player = core::PlayerController::Existing();
  // Before a player or a record exists there is nothing to check, and that is no fault.
  if (!player || !player->gameData) return;
  const core::GameData& record = *player->gameData;
  Require(record.Coin >= 0, "The coins are negative");
  for (const auto& [id, count] : record.ItemBag) Require(count >= 0, QString("Item %1 is negative").arg(id));
  for (const core::CardPtr& card : record.playerCharacter.CardPool) Require(card->Count >= 0, "A rune is negative");
  Require(std::min({record.BattleRewarededADCounter, record.RerollRewarededADCounter, record.RewardedADCounter,
                    record.DailyRefreshTimes}) >= 0,
          "An allowance is negative");
}

// Once its animations have ended, the back key has to work on what the player sees.
void CheckPages() {
  const QString state = drive::GameStateName();
  // The rules below are for these three states; in the others the pages are not checked.
  if (state != "Home" && state != "Level" && state != "Battle") return;
  const QString pages = "; shown are " + drive::ShownPages().join(' ') + ", stacked " + drive::StackedPages().join(' ');
  int tabs = 0;
  for (const ui::UIControllerBasic* page : ui::Screens().ShownPages()) {
    tabs += page->uiType == ui::UIControllerBasic::Normal && page->uiTag != ui::UITAG::BattleResult;
    // A standalone page must stay off the stack, and another shown page must be on it exactly
    // once. A page pushed twice gives 2 against 1, a stacked standalone page 1 against 0, and both
    // fail.
    const int places = page->uiType == ui::UIControllerBasic::Standalone ? 0 : 1;
    Require(std::ranges::count(ui::Screens().Stack(), page) == places, "A page is not stacked once" + pages);
  }
  // The other direction: the loop above starts from the shown pages and would miss a stacked one
  // that is hidden.
  Require(std::ranges::all_of(ui::Screens().Stack(), &ui::UIControllerBasic::IsShow),
          "A stacked page is hidden" + pages);
  Require(state == "Home" ? tabs == 1 : tabs == 0, "The wrong number of pages lies between the bars" + pages);
}

class RandomPlay : public test::ScreenTest {
 protected:
  RandomPlay() { options.seed = kSeed; }

  void Play() {
    StartAgain();
    for (int input = 1; input <= kInputs; ++input) {
      try {
        restless.Act();
        // Comes up about once in 30 inputs, so some 13 times in the default 400.
        if (restless.Roll(30) == 0) Settle();
        // Looked at after each input, so the input that caused the problem is the last one in the
        // trail.
        Require(engine::ErrorCount() == 0, "A problem was logged");
        CheckRecord();
      } catch (const std::exception& fault) {
        FAIL() << "Seed " << kSeed << ", input " << input << ": " << fault.what() << '\n'
               << restless.Trail().toStdString();
      }
    }
    std::cout << "Seed " << kSeed << ": " << kInputs << " inputs, " << restless.kills << " kills\n";
  }

  test::RestlessPlayer restless{static_cast<unsigned>(kSeed), [this] { StartAgain(); }};

 private:
  // Serves both the first start and the restarts that the restless player asks for in the middle
  // of an input. The game's date is carried over, so a changed clock survives the restart. The
  // seed moves on by 1000, first start included: with seed 1 the runs use 1001, 2001, 3001.
  void StartAgain() {
    Require(engine::ErrorCount() == 0, "A problem was logged");
    options.now = engine::Now();
    options.seed = *options.seed + 1000;
    // One start in three is offline. The roll comes from the restless player's own generator, so
    // the same seed repeats it.
    options.offline = restless.Roll(3) == 0;
    Launch();
  }

  // Every screen has a way home. And left to itself, the restless player would rarely win a battle or get far.
  void Settle() {
    // Lets running animations end, since CheckPages judges pages at rest.
    Wait(1);
    CheckPages();
    // A battle that loses this toss goes on to the next condition, and may be left for home in one
    // case out of five.
    if (drive::GameStateName() == "Battle" && restless.Roll(2) == 0) {
      // With nothing but shields on the board, a battle can be neither won nor lost.
      const double end = engine::GameTime() + 120;
      guide_.PlayUntil([end] { return drive::GameStateName() != "Battle" || engine::GameTime() > end; });
    } else if (restless.Roll(5) == 0) {
      guide_.GoHome();
      if (Record().bullyingStep == core::BullyingStep::None && restless.Roll(2) == 0) StartAnyLevel();
    }
  }

  void StartAnyLevel() {
    // A copy, for the filter below must not remove anything from the record itself.
    std::vector<int> levels = Record().BattleTags;
    std::erase_if(levels, [](int id) {
      const tables::LevelTableData& row = tables::Tables()._LevelTable.at(id);
      return !row.Available || (row.Type != tables::LevelType::STORY && row.Type != tables::LevelType::WEEKLYMISSION);
    });
    if (!levels.empty()) guide_.StartLevel(levels[restless.Roll(static_cast<int>(levels.size()))]);
  }

  drive::TapPlayer guide_{static_cast<unsigned>(kSeed)};
};

TEST_F(RandomPlay, ANewRecordMeetsNoFault) { Play(); }

// Begins with a record that has won the story, and holds some of everything.
class LateRandomPlay : public RandomPlay {
 protected:
  // Before any fixture exists, for the bot wires itself in where the pages would be.
  static void SetUpTestSuite() {
    const QTemporaryDir folder;
    engine::SetLogSink([](engine::LogLevel, const QString&) {});
    const engine::Runtime runtime({.dataDir = folder.path(),
                                   .now = engine::MakeDate(2021, 3, 1, 10),
                                   .seed = 1,
                                   .offline = true,
                                   .stepped = true});
    bot::Bot(core::GameMode::Easy, core::BasicParameterType::ATK).PlayThrough(tables::LevelType::STORY);
    ASSERT_TRUE(core::Player().IsBattleFinished(10021));
    Record().Coin += 200000;
    for (const auto& [id, row] : tables::Tables()._ItemTable) core::ItemBagManager::Get().AddItem(id, 3);
    // The text is all that outlives this function: runtime and folder end with it. Each test of
    // the suite then starts from the same record, without playing the story again.
    save = SaveSystem::SerializeSaveData(Record());
  }

  LateRandomPlay() {
    // Runs before a test body, so the first Launch finds the late record.
    engine::Prefs().SetString(SaveSystem::SaveName, save);
    // Keeps the control from being picked by name. A tap at a random point may still land on it.
    restless.avoided = {"OnClickResetRecord"};
  }

  static inline QString save;
};

TEST_F(LateRandomPlay, ALateRecordMeetsNoFault) { Play(); }

TEST_F(LateRandomPlay, ThePileOnMeetsNoFault) {
  const auto record = SaveSystem::DeserializeSaveData(save);
  record->bullyingStep = core::BullyingStep::Message_3;
  SaveSystem::SaveGame(*record);
  Play();
}

// Damage that leaves the record readable gives it ids that no table has, and numbers that no game would reach.
TEST_F(LateRandomPlay, ADamagedRecordThatStillReadsNeverCrashesTheGame) {
  // A damaged record serves for 100 inputs: the default 400 give four records, and 250 would give
  // three.
  for (int played = 0; played < kInputs; played += 100) {
    QByteArray bytes = QByteArray::fromBase64(save.toLatin1());
    for (int changes = 0; changes < 30;) {
      QByteArray changed = bytes;
      changed[restless.Roll(bytes.size())] = static_cast<char>(restless.Roll(128));
      // An unreadable result is dropped and does not count, so `bytes` stays readable throughout
      // and ends with 30 accepted changes.
      if (!SaveSystem::DeserializeSaveData(changed.toBase64())) continue;
      bytes = changed;
      ++changes;
    }
    engine::Prefs().SetString(SaveSystem::SaveName, bytes.toBase64());
    Launch();
    for (int input = 0; input < 100; ++input) {
      engine::Guarded([this] { restless.Act(); });
      // Problems are allowed here. Without the reset, one of them would make StartAgain refuse the
      // next restart.
      engine::ResetErrorCount();
    }
  }
  ExpectError("");
}

qint64 CountItems(const QQuickItem& item) {
  qint64 count = 1;
  for (const QQuickItem* child : item.childItems()) count += CountItems(*child);
  return count;
}

qint64 HeapBytes() {
  // Script objects that merely wait for collection would otherwise count as growth.
  qmlEngine(&ui::Page(ui::UITAG::HomePage))->collectGarbage();
#ifdef __SANITIZE_ADDRESS__
  return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<qint64>(mallinfo2().uordblks);
#endif
}

// A level may open a page for the first time, so what counts is the level that adds least.
TEST_F(LateRandomPlay, NothingPilesUpFromLevelToLevel) {
  Launch();
  drive::TapPlayer player;
  // Starting from 0 makes the first difference the whole total, too large to be the least. Totals
  // of 900, 950 and 950 items give 900, 50 and 0, so the least is 0. Something left behind by each
  // level would keep all the differences above 0.
  qint64 items = 0, bytes = 0, leastItems = INT_MAX, leastBytes = INT_MAX;
  for (int round = 0; round < 5; ++round) {
    ASSERT_TRUE(player.Play(30001));
    Wait(5);
    const qint64 itemsNow = CountItems(*view::Window::Get().Canvas()), bytesNow = HeapBytes();
    leastItems = std::min(leastItems, itemsNow - std::exchange(items, itemsNow));
    leastBytes = std::min(leastBytes, bytesNow - std::exchange(bytes, bytesNow));
  }
  EXPECT_LE(leastItems, 0);
  EXPECT_LT(leastBytes, 100'000);
}

}  // namespace
