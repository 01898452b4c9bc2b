#include "flow/game_controller.h"

#include "battle/battle_manager.h"
#include "core/player/player_controller.h"
#include "core/presenter.h"
#include "core/record/save_system.h"
#include "engine/preferences.h"

namespace flow {
namespace {

using core::SaveSystem;

constexpr int kUnsavedRecordText = 198;

// Each write stamps the record that it stores, so the stored text stays the record's own until the record changes. A
// write that failed left the text only in memory.
bool HasUnsavedChange() {
  return engine::Prefs().HasUnwrittenChange() ||
         SaveSystem::SerializeSaveData(core::Record()) != engine::Prefs().GetString(SaveSystem::SaveName);
}

}  // namespace

void GameController::SwitchState(GameState nextState) {
  gamestate = nextState;
  switch (nextState) {
    case GameState::Init: return EnterInit();
    case GameState::LoadAsset: return EnterLoadAsset();
    case GameState::LoadPlayerData: return EnterLoadPlayerData();
    case GameState::SceneLogin: engine::LogInfo("Switch To Login Scene"); return engine::Call(SetToLogin);
    case GameState::LoadMainScene: StartRoutine(LoadAsyncProccess("Main")); return;
    case GameState::MainScene: return EnterMainScene();
    case GameState::Home: return EnterHome();
    case GameState::Restart: return RestartProcedure();
    default: return;
  }
}

void GameController::Update() {
  if (gamestate == GameState::Restart) return;
  CheckServiceGate();
  WriteRequestedSaves();
  TellOfUnsavedRecord();
  WaitForManifestAddress();
  switch (gamestate) {
    case GameState::LoadMainScene:
      if (asyncLoad && asyncLoad->isDone) SwitchState(GameState::MainScene);
      break;
    case GameState::MainScene: SwitchState(GameState::Home); break;
    case GameState::Battle:
      if (battleManager->pause) break;
      audienceManager->AudienceUpdate();
      battleManager->BattleUpdate();
      break;
    case GameState::Home: UpdateHome(); break;
    default: break;
  }
}

void GameController::WriteRequestedSaves() {
  // A new record is kept only with its starter kit, or the next start would take it for a returning player's.
  if (isNewRecord_ || (!SaveFlag && !CloudSaveFlag)) return;
  const bool toCloud = CloudSaveFlag;
  SaveFlag = CloudSaveFlag = false;
  engine::LogInfo("SaveFlag");
  core::SaveSystem::SaveGame(core::Record());
  HomeSaveCounter = 0;
  if (!toCloud) return;
  core::SaveSystem::SaveRecordToRemote(core::Record());
  HomeCloudSaveCounter = 0;
}

// A battle waits under its pause page. Anywhere else, what the player has won, spent or read reaches the device while
// the game is paused; on a level's result that is what closing it would pay.
void GameController::OnApplicationPause(bool paused) {
  if (!paused || isNewRecord_) return;
  if (gamestate == GameState::Home) return SaveSystem::SaveGame(core::Record());
  if (gamestate != GameState::Level) return;
  PayLevel();
  if (HasUnsavedChange()) SaveSystem::SaveGame(core::Record());
}

void GameController::OnLocalSave(bool written) {
  if (written) {
    saveTrouble_ = SaveTrouble::None;
  } else if (saveTrouble_ == SaveTrouble::None) {
    saveTrouble_ = SaveTrouble::Untold;
  }
}

// At home, where a notice interrupts nothing. The game plays on, and every later save tries again.
void GameController::TellOfUnsavedRecord() {
  if (saveTrouble_ != SaveTrouble::Untold || gamestate != GameState::Home) return;
  saveTrouble_ = SaveTrouble::Told;
  core::Presenter::Get().ShowText(tables::Tables().GetLocaliztionText(kUnsavedRecordText));
}

engine::Routine GameController::LoadAsyncProccess(QString scene) {
  engine::LogInfo("Start to proccesee load scene : " + scene);
  asyncLoad = engine::LoadSceneAsync("Scenes/" + scene);
  asyncLoad->allowSceneActivation = false;
  while (asyncLoad->progress < engine::SceneLoad::kReady) co_await engine::NextFrame{};
  asyncLoad->allowSceneActivation = true;
  if (gamestate == GameState::Restart) DestroyManagers();
}

}  // namespace flow
