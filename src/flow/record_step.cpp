// The last step of start-up: which record the player goes on with, the device's, the cloud's or a new one.
#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/record/save_system.h"
#include "engine/format.h"
#include "engine/preferences.h"
#include "flow/game_controller.h"
#include "services/rtdb_connection.h"

namespace flow {
namespace {

using core::GameData;
using core::SaveSystem;

constexpr int kLoadingRecordText = 213;

bool IsBase64(const QString& text) {
  return !text.isEmpty() && text.size() % 4 == 0 &&
         QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
}

std::unique_ptr<GameData> RemoteCopy(const services::RetrieveRecordEventArgs& e) {
  if (e.Code != 1 || !IsBase64(e.Gamerecord)) return nullptr;
  engine::LogInfo("Retrieve Record");
  return SaveSystem::DeserializeSaveData(e.Gamerecord);
}

}  // namespace

void GameController::EnterLoadPlayerData() {
  engine::Call(SetLoadingText, kLoadingRecordText);
  if (ResetGameData) {
    InstallNewRecord();
    return SwitchState(GameState::SceneLogin);
  }
  engine::LogInfo("Start To Retrieve Record");
  ShowProgress("LP-");
  auto& database = services::RTDBConnection::Get();
  database.RetrieveRecordEvent.Subscribe(*this, [this](const auto& e) { OnRetrieveRecord(e); });
  database.RetrieveRecord();
}

void GameController::LoadRecordFailProcedure() {
  if (gamestate != GameState::Init && gamestate != GameState::LoadPlayerData) return;
  engine::LogInfo("Fail Procedure");
  engine::LogInfo("Load record Fail and init csv");
  if (!LoadTables()) return;
  InstallLocalOrNewRecord(ResetGameData ? nullptr : LocalCopy());
  SwitchState(GameState::SceneLogin);
}

void GameController::OnRetrieveRecord(const services::RetrieveRecordEventArgs& e) {
  if (gamestate != GameState::LoadPlayerData) return;
  ShowProgress(engine::Format("RSV- : {0}", e.Code));
  std::unique_ptr<GameData> remote = RemoteCopy(e);
  std::unique_ptr<GameData> local = LocalCopy();
  if (remote && local && remote->SaveTime > local->SaveTime) {
    engine::LogInfo("Save Conflict , Open select page");
    return engine::Call(SetSaveSelect, *local, *remote);
  }
  if (remote && local) {
    engine::LogInfo("Local save is newer , use local");
    SaveSystem::SetRecord(std::move(local));
  } else if (remote) {
    engine::LogInfo("No local save , use remote : " + e.Gamerecord);
    SaveSystem::SetRecord(std::move(remote));
    SaveSystem::SaveGame(core::Record());
    if (core::Record().isDownloadAsset) SwitchDownloadsOn();
  } else {
    if (!local) SaveSystem::SetDowloadState(false);
    InstallLocalOrNewRecord(std::move(local));
  }
  SwitchState(GameState::SceneLogin);
}

void GameController::UseSaveAfterSelect(const GameData& record) {
  if (gamestate != GameState::LoadPlayerData) return;
  SaveSystem::SetRecord(std::make_unique<GameData>(record));
  SaveSystem::SaveRecordToRemote(core::Record());
  if (record.isDownloadAsset && !SaveSystem::GetDownloadState()) SwitchDownloadsOn();
  SwitchState(GameState::SceneLogin);
}

// The player hears of a record that cannot be read before a new one takes its place.
std::unique_ptr<GameData> GameController::LocalCopy() {
  bool keptAside = false;
  std::unique_ptr<GameData> local = SaveSystem::LoadSave(&keptAside);
  if (keptAside) engine::Call(ShowUnreadableSaveTip);
  return local;
}

void GameController::InstallLocalOrNewRecord(std::unique_ptr<GameData> local) {
  engine::LogInfo(local ? "No remote save , use local" : "Brand new user");
  if (!local) return InstallNewRecord();
  SaveSystem::SetRecord(std::move(local));
}

// This fulfils a reset on every road. Left standing, the request would wipe the new record at the next restart. The
// new game goes on in the language that the player chose, in which start-up has spoken so far (the tip about a record
// that cannot be read among it); only without a choice does it take the phone's.
void GameController::InstallNewRecord() {
  auto record = std::make_unique<GameData>();
  if (engine::Prefs().HasKey(core::GlobalDefine::LanguageSettingName)) {
    record->currentLanguage = core::Player().CurrentLanguage();
  } else {
    record->configueLanguage();
  }
  record->InitGameData();
  core::Player().gameData = std::move(record);
  isNewRecord_ = true;
  ResetGameData = false;
}

// For a record that was played with the downloaded assets on another device.
void GameController::SwitchDownloadsOn() {
  SaveSystem::SetDowloadState(true);
  isShowDownloadHint = true;
}

}  // namespace flow
