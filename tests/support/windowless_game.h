// The whole game without a window: the three scenes, a login page that writes down what it is asked to show, and level
// screens that arrive at once, keep up with the battle and wait to be closed.
#pragma once

#include <QStringList>
#include <functional>
#include <optional>

#include "battle/battle_manager.h"
#include "core/player/player_controller.h"
#include "flow/game_controller.h"
#include "flow/wiring.h"

namespace test {

struct LoginPage {
  QStringList progressCodes;
  int timesShown = 0;
  bool showsVersionTip = false;
  int unreadableSaveTips = 0;
  std::vector<int> failures;  // the texts of the download dialog
  std::vector<QString> offeredBundles;
  engine::Callback acceptSignIn;
  engine::Callback declineSignIn;
  std::optional<core::GameData> localChoice;
  std::optional<core::GameData> remoteChoice;
};

struct HomePages : flow::HomeScreens {
  void UpdateTopPage() override { ++updates; }
  void ShowAccountBlock() override { prompts << "AccountBlock"; }
  void ShowDownloadHint() override { prompts << "DownloadHint"; }
  void ShowBattleEndGuide() override { prompts << "BattleEndGuide"; }
  void ShowHint(flow::Hint hint) override { hints.push_back(hint); }

  int updates = 0;
  QStringList prompts;
  std::vector<flow::Hint> hints;
};

struct LevelPages : flow::LevelScreens, engine::Component {
  void MoveToWaypoint(int, engine::Callback onArrival) override { After(0, std::move(onArrival)); }
  void InitBattleUI(const std::shared_ptr<battle::BattleManager>& shown, int) override { battle = shown; }
  void ShowBattleEvent(int eventID, engine::Callback onClose) override;
  void ShowResult(const flow::LevelResult& result, engine::Callback onClose) override;
  void Update() override;

  std::shared_ptr<battle::BattleManager> battle;
  std::vector<int> encounters;
  std::vector<flow::LevelResult> results;
  engine::Callback close;  // of the latest encounter or result
};

class WindowlessGame {
 public:
  // Loads the first scene. The runtime must outlive the game.
  WindowlessGame();

  // Steps frames until `condition` holds; false when it does not within that much time.
  static bool RunUntil(const std::function<bool()>& condition, int seconds = 10);
  static bool Reaches(flow::GameState state, int seconds = 10);

  flow::Wiring wiring;
  LoginPage login;  // of the latest start-up
  engine::Wired<HomePages> home;
  engine::Wired<LevelPages> level;
};

}  // namespace test
