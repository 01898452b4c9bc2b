// Back to a fresh start-up without ending the process.
#include "core/equipment_manager.h"
#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "engine/preferences.h"
#include "flow/game_controller.h"
#include "platform/hosted.h"
#include "services/ad_manager.h"
#include "services/rtdb_connection.h"

namespace flow {
namespace {

template <class... Managers>
void DestroyAll() {
  for (engine::Component* manager : {static_cast<engine::Component*>(Managers::Existing())...}) {
    if (manager) manager->Destroy();
  }
}

}  // namespace

void GameController::ResetGame() {
  engine::Prefs().DeleteAll();
  CloudSaveFlag = false;
  ResetGameData = true;
  engine::AtRuntimeEnd([] { ResetGameData = false; });
  SwitchState(GameState::Restart);
}

void GameController::RestartProcedure() {
  // Start-up reads the record anew, and not every change has asked for a save.
  SaveFlag = !ResetGameData;
  WriteRequestedSaves();
  platform::TheGameServices().SignOut();
  HomeScreens::Get().ClearAllUI();
  StartRoutine(LoadAsyncProccess("Restart"));
}

// In the main scene's last frame, because its components use these managers for as long as they run.
void GameController::DestroyManagers() {
  DestroyAll<core::GlobalDefine, tables::TableManager, core::PlayerController, core::EquipmentManager,
             services::ADManager, services::RTDBConnection, GameController>();
}

}  // namespace flow
