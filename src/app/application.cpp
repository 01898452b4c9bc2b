/*
 * Registers three scenes under their paths, each with a function that spawns the scene's
 * components when called, and then loads the loading scene. An `Application` instance owns the
 * wiring objects through `ports_` for as long as it lives, while the static `Launch` uses none of
 * them directly.
 */
#include "app/application.h"

#include "app/home_wiring.h"
#include "app/level_wiring.h"
#include "app/loading_controller.h"
#include "engine/scene.h"
#include "flow/hosted_services_init.h"
#include "flow/restart_manager.h"
#include "flow/wiring.h"
#include "screens/battle/battle_scene_manager.h"
#include "services/audio_manager.h"
#include "ui/emoji_converter.h"
#include "ui/ui_manager.h"

namespace app {

struct Application::Ports {
  flow::Wiring rules;
  engine::Wired<ui::EmojiConverter> lettering;
  engine::Wired<Presenter> presenter;
  engine::Wired<HomeScreens> homeScreens;
  engine::Wired<HomeBar> homeBar;
  engine::Wired<LevelScreens> levelScreens;
  engine::Wired<BattleView> battleView;
};

Application::Application() : ports_(std::make_unique<Ports>()) {}
// Stays in this source because deleting `Ports` needs its full definition, which the header does
// not give.
Application::~Application() = default;

void Application::Launch() {
  engine::RegisterScene("Scenes/Loading", [] {
    engine::Spawn<flow::HostedServicesInit>();
    engine::Spawn<LoadingController>();
  });
  engine::RegisterScene("Scenes/Main", [] {
    engine::Spawn<ui::UIManager>();
    services::AudioManager::ResetStatus();
    engine::Spawn<services::AudioManager>();
    screens::BattleSceneManager::ResetStatus();
    engine::Spawn<screens::BattleSceneManager>();
  });
  engine::RegisterScene("Scenes/Restart", [] { engine::Spawn<flow::RestartManager>(); });
  engine::LoadScene("Scenes/Loading");
}

}  // namespace app
