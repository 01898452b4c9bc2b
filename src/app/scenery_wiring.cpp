// The part of `LevelScreens` that reaches the scenery and the encounter page.
#include "app/level_wiring.h"
#include "screens/battle/battle_scene_manager.h"
#include "screens/battle/ui_battle_event.h"
#include "ui/ui_manager.h"

namespace app {
namespace {

// Asks for the manager on each use, as the main scene spawns a new one when it is loaded.
screens::BattleSceneManager& Scene() { return screens::BattleSceneManager::Get(); }
screens::UIBattleEvent& Encounter() { return ui::Page<screens::UIBattleEvent>(ui::UITAG::BattleEvent); }

}  // namespace

void LevelScreens::CreateBattleScene(const core::LevelData& level) { Scene().CreateBattleScene(level); }

void LevelScreens::MoveToWaypoint(int stageIndex, engine::Callback onArrival) {
  Scene().MoveToWaypoint(stageIndex);
  Scene().ReachWaypoint = std::move(onArrival);
}

void LevelScreens::CleanBattleScene() { Scene().Clean(); }

void LevelScreens::InitEventView(int eventID, int stageIndex) {
  // An encounter takes one place on the stage, so one root is asked for and the first is used.
  Encounter().InitEventView(eventID, Scene().GetStageObjectRoot(stageIndex, 1).at(0));
}

// The page is shown before it gets its event. `onClose` is stored last and replaces the callback
// of the encounter before.
void LevelScreens::ShowBattleEvent(int eventID, engine::Callback onClose) {
  screens::UIBattleEvent& page = Encounter();
  page.Show();
  page.SetBattleEvent(eventID);
  page.CloseUICallback = std::move(onClose);
}

}  // namespace app
