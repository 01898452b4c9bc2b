// The record's holder, and the player's name, language and settings.
#include "core/player/player_controller.h"

#include <algorithm>

#include "core/global_define.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "platform/device.h"

namespace core {

using tables::SystemLanguage;

GameData& Record() {
  GameData* record = Player().gameData.get();
  // Throwing here gives callers a clear error in place of a null dereference.
  if (!record) throw engine::Error("No record is installed");
  return *record;
}

PlayerController::PlayerController() { ResetLevelUpdic(); }

void PlayerController::SetPlayerName(const QString& name) { gameData->PlayerName = name; }

SystemLanguage PlayerController::CurrentLanguage() const {
  // An installed record decides. Before that, the stored preference is used, and the device's
  // language when the preference does not parse.
  if (gameData) return gameData->currentLanguage;
  const QString stored = engine::Prefs().GetString(GlobalDefine::LanguageSettingName);
  return engine::ParseEnum<SystemLanguage>(stored).value_or(GetLanguageByDevice());
}

SystemLanguage PlayerController::GetLanguageByDevice() {
  switch (platform::DeviceLanguage()) {
    case platform::SystemLanguage::Chinese:
    // Chinese stands for the traditional script here, which is why RenewDay accepts it alongside
    // ChineseTraditional.
    case platform::SystemLanguage::ChineseTraditional: return SystemLanguage::Chinese;
    case platform::SystemLanguage::ChineseSimplified: return SystemLanguage::ChineseSimplified;
    default: return SystemLanguage::English;
  }
}

void PlayerController::SetSystemLanguage(SystemLanguage language) {
  if (gameData) gameData->currentLanguage = language;
  // Written even when a record is installed, because CurrentLanguage needs it at the next start,
  // before there is a record.
  engine::Prefs().SetString(GlobalDefine::LanguageSettingName, engine::EnumName(language));
}

void PlayerController::SetGameMode(GameMode mode) {
  // A mode the record does not list leaves the current one in place.
  if (std::ranges::count(gameData->GameModes, mode) > 0) gameData->currentMode = mode;
}

// Steps through 1, 1.5, 2 and back to 1. Comparing floats exactly works because these values have
// exact binary forms; any other speed is left unchanged.
void PlayerController::SetBattleSpeed() {
  float& speed = gameData->BattleSpeed;
  if (speed == 1 || speed == 1.5f) {
    speed += 0.5f;
  } else if (speed == 2) {
    speed = 1;
  }
}

void PlayerController::OnSetAuto(bool isAuto) { gameData->levelData.IsAutoAttack = isAuto; }

}  // namespace core
