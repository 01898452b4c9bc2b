/*
 * Registers the three scenes and opens Loading, where the game controller gets callbacks that
 * write into `login`. A test then steps frames with `RunUntil` or `Reaches`, and calls `close` to
 * end the battle event or result that is open.
 */
#include "support/windowless_game.h"

#include "engine/loop.h"
#include "flow/hosted_services_init.h"
#include "flow/restart_manager.h"

namespace test {
namespace {

using flow::GameController;

class Loading : public engine::Component {
 public:
  explicit Loading(LoginPage& page) : page_(page) {}

 private:
  void Start() override {
    // Each load of the scene starts with an empty page. The lambdas refer to the `WindowlessGame`
    // member, not to this component, so they stay valid after it is gone.
    LoginPage& page = page_ = {};  // it outlives this scene
    GameController::ResetStatus();
    GameController& game = flow::Game();
    game.SetDebugText = [&page](const QString& code) { page.progressCodes << code; };
    game.SetToLogin = [&page] { ++page.timesShown; };
    game.ShowVersionTip = [&page] { page.showsVersionTip = true; };
    game.ShowUnreadableSaveTip = [&page] { ++page.unreadableSaveTips; };
    game.HandleDownloadFail = [&page](int text) { page.failures.push_back(text); };
    game.SetDownloadTip = [&page](const auto& bundles) { page.offeredBundles = bundles; };
    game.ShowAndroidPopup = [&page](engine::Callback accept, engine::Callback decline) {
      page.acceptSignIn = std::move(accept);
      page.declineSignIn = std::move(decline);
    };
    game.SetSaveSelect = [&page](const core::GameData& local, const core::GameData& remote) {
      page.localChoice.emplace(local);
      page.remoteChoice.emplace(remote);
    };
    // Comes last, so that whatever the start-up reports already has a receiver.
    game.Init();
  }

  LoginPage& page_;
};

}  // namespace

void LevelPages::ShowBattleEvent(int eventID, engine::Callback onClose) {
  encounters.push_back(eventID);
  close = std::move(onClose);
}

void LevelPages::ShowResult(const flow::LevelResult& result, engine::Callback onClose) {
  results.push_back(result);
  close = std::move(onClose);
}

void LevelPages::Update() {
  if (battle) battle->updateQueue.clear();
}

WindowlessGame::WindowlessGame() {
  engine::RegisterScene("Scenes/Loading", [this] {
    engine::Spawn<flow::HostedServicesInit>();
    engine::Spawn<Loading>(login);
  });
  engine::RegisterScene("Scenes/Main", [] {});
  engine::RegisterScene("Scenes/Restart", [] { engine::Spawn<flow::RestartManager>(); });
  engine::LoadScene("Scenes/Loading");
}

bool WindowlessGame::RunUntil(const std::function<bool()>& condition, int seconds) {
  // 10 seconds count as 600 frames. The condition is checked before each frame and once more at
  // the end, so it should have no side effects.
  for (int frames = seconds * 60; frames > 0 && !condition(); --frames) engine::RunFrames(1);
  return condition();
}

bool WindowlessGame::Reaches(flow::GameState state, int seconds) {
  // There may be no controller yet, so `Existing` is asked before the state is read.
  return RunUntil([state] { return GameController::Existing() && flow::Game().gamestate == state; }, seconds);
}

}  // namespace test
