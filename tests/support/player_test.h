// A brand-new player (100 coins, level 1, no cards, English) on small inline tables. What the rules ask of the
// screens and of the save is written down instead of done.
//
//   TEST_F(Shop, SellsForCoins) {
//     UseTables({{"Item", {"Id=5, FunctionType=Stage"}}});
#pragma once

#include <QStringList>
#include <vector>

#include "core/player/player_controller.h"
#include "core/presenter.h"
#include "core/save_port.h"
#include "support/engine_test.h"
#include "support/inline_scripts.h"
#include "support/inline_tables.h"

namespace test {

struct RecordedScreens : core::Presenter {
  void ShowPage(core::UITAG tag) override { shownPages.push_back(tag); }
  void RegisterDelayShowUI(core::UITAG tag) override { shownPages.push_back(tag); }
  void UpdatePage(core::UITAG tag) override { updatedPages.push_back(tag); }
  void UpdateCoinInfo() override { ++coinUpdates; }
  void PushMessage(core::NotificationPtr notification, float delay) override {
    banners.emplace_back(notification, delay);
  }
  void ShowText(const QString& text) override { texts << text; }
  void AskQuestion(const QString& text, engine::Callback yes, engine::Callback no) override;
  void ShowRewards(const std::vector<core::RewardLine>& lines, engine::Callback afterClose) override;
  void ShowRuneRewards(const std::vector<std::pair<int, int>>& runes) override { runeRewards = runes; }
  void ShowSelectActionCard(const std::vector<core::CardPtr>& cards, int, bool, engine::Callback) override {
    runeChoice = cards;
  }

  std::vector<core::UITAG> shownPages;
  std::vector<core::UITAG> updatedPages;
  int coinUpdates = 0;
  std::vector<std::pair<core::NotificationPtr, float>> banners;
  QStringList texts;  // notices and questions

  // Of the latest popup of each kind.
  engine::Callback answerYes;
  engine::Callback answerNo;
  std::vector<core::RewardLine> rewards;
  engine::Callback closeRewards;
  std::vector<std::pair<int, int>> runeRewards;
  std::vector<core::CardPtr> runeChoice;
};

struct RecordedSaves : core::SavePort {
  void SetSaveFlag() override { isFlagRaised = true; }
  void StoreRecord(const QString& record) override { cloudCopies << record; }

  bool isFlagRaised = false;
  QStringList cloudCopies;
};

class PlayerTest : public EngineTest {
 protected:
  PlayerTest();

  // Loads the rows and starts over with a new record. Phone 1 (free slots 405, 506, 604 and 605) and shop good 10
  // are there unless the test lists its own.
  void UseTables(const InlineTables& tables);

  static core::Character& Hero() { return core::Record().playerCharacter; }

  engine::Wired<RecordedScreens> screens;
  engine::Wired<RecordedSaves> saves;
  InlineScripts scripts;
};

}  // namespace test
