// What the worn pieces do for the hero, and the marks on slots that have a new piece waiting.
#include <algorithm>

#include "core/equipment_manager.h"
#include "core/global_define.h"
#include "core/player/player_controller.h"

namespace core {
namespace {

using tables::EquipmentAbility;
using tables::EquipmentType;

// The slots that IsEquipmentEmpty and HasNewEquipment go through; a type that is not listed here
// is invisible to both.
constexpr EquipmentType kSlots[] = {EquipmentType::Weapon, EquipmentType::Armor, EquipmentType::Accessory,
                                    EquipmentType::Phone,  EquipmentType::Lens,  EquipmentType::PhoneAccessory};

}  // namespace

// At the maximum level the piece stays unchanged and the result is false.
bool PlayerController::AddEquipmentLevel(const EquipmentPtr& pe) {
  if (pe->level >= GlobalDefine::EquipmentMaxLevel) return false;
  ++pe->level;
  return true;
}

// Gives one entry per worn piece with the ability and keeps equal parameters, because
// GetAdditionSkillLevelByEquipment counts them.
std::vector<QString> PlayerController::GetBattleAbilityParam(EquipmentAbility ea) const {
  std::vector<QString> parameters;
  for (const auto& [slot, piece] : gameData->playerCharacter.EquipmentDic) {
    const tables::EquipmentTableData* row = piece->data();
    if (row && row->EquipmentAbility == ea) parameters.push_back(row->AbilityParam);
  }
  return parameters;
}

// Two pieces that add one level and one that adds two give 2 + 2 * 1 = 4 for the skill they name.
// A parameter that isn't a number reads as 0.
int PlayerController::GetAdditionSkillLevelByEquipment(int skillID) const {
  const auto piecesWith = [&](EquipmentAbility ability) {
    return static_cast<int>(std::ranges::count(GetBattleAbilityParam(ability), skillID,
                                               [](const QString& parameter) { return parameter.toInt(); }));
  };
  return piecesWith(EquipmentAbility::SkillLevelPlusOne) + 2 * piecesWith(EquipmentAbility::SkillLevelPlusTwo);
}

// True when at least one slot is bare although a piece of its type is owned; a bare slot with
// nothing to put in doesn't count.
bool PlayerController::IsEquipmentEmpty() const {
  return std::ranges::any_of(kSlots, [this](EquipmentType slot) {
    return !gameData->playerCharacter.CheckEquipmentExist(slot) &&
           !EquipmentManager::Get().GetEquipmentListByType(slot).empty();
  });
}

void PlayerController::SyncPhoneWithEquipedRune() {
  Character& hero = gameData->playerCharacter;
  const auto& board = tables::Tables()._PhoneEquipmentTable.at(hero.GetExtendPhoneEquipment()).SlotData;
  // Iterates over a copy, since RemoveRune may change EquipedRune during the loop.
  const auto equipped = hero.EquipedRune;
  for (const auto& [slot, card] : equipped) {
    // A rune stays only if the current board has its slot and the slot's value there is false.
    // Call this after the phone changes, so that runes don't stay on slots the new board lacks.
    const bool isFreeSlot = board.contains(slot) && !board.at(slot);
    if (!isFreeSlot) hero.RemoveRune(slot);
  }
}

void PlayerController::SetNewEquipmentFlag(EquipmentType type) { gameData->EquipmentReddotFlag[type] = true; }

void PlayerController::ResetNewequipmentFlag(EquipmentType type) { gameData->EquipmentReddotFlag[type] = false; }

// A type that was never marked has no entry and counts as not new.
bool PlayerController::GetIsNewEquipment(EquipmentType type) const {
  const bool* mark = gameData->EquipmentReddotFlag.find(type);
  return mark && *mark;
}

bool PlayerController::HasNewEquipment() const {
  return std::ranges::any_of(kSlots, [this](EquipmentType slot) { return GetIsNewEquipment(slot); });
}

// Touches existing entries only, which is enough because a missing one already reads as not new.
void PlayerController::SetAllEquipmentAsRead() {
  for (auto& [type, mark] : gameData->EquipmentReddotFlag) mark = false;
}

}  // namespace core
