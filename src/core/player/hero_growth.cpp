// What player levels bring: attribute points, held as pending until the player confirms them, and two rewards each.
#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/player/track_rewards.h"
#include "core/save_port.h"
#include "engine/numbers.h"

namespace core {
namespace {

struct Attribute {
  BasicParameterType type;
  // A pointer to the getter of the final value, so that one loop can serve all attributes.
  float (Character::*finalValue)() const;
  int gainPerPoint = 1;
};

// An attribute must stand in this list to be usable: ResetLevelUpdic makes the pending entries
// from it, and GetBasicPoint returns 0 for a type it lacks.
constexpr Attribute kAttributes[] = {
    {BasicParameterType::ATK, &Character::FinalAttack},
    {BasicParameterType::DEF, &Character::FinalDefend},
    {BasicParameterType::INT, &Character::FinalInt},
    {BasicParameterType::LUK, &Character::FinalLUK},
    {BasicParameterType::CHR, &Character::FinalCHR},
    {BasicParameterType::HUM, &Character::FinalHUM},
    {BasicParameterType::MAXHP, &Character::FinalMAXHP, GlobalDefine::MAXHPUpRatio},
};

}  // namespace

int PlayerController::GetBasicPoint(BasicParameterType type) const {
  for (const Attribute& attribute : kAttributes) {
    if (attribute.type != type) continue;
    const float current = (gameData->playerCharacter.*attribute.finalValue)();
    // The preview shown before confirming. A final value of 12.7 with 3 pending points gives 12 +
    // 3 = 15; for MAXHP each pending point counts MAXHPUpRatio times.
    return engine::Truncate(current) + tempLevelUpDic.at(type) * attribute.gainPerPoint;
  }
  return 0;
}

void PlayerController::AddLevelUpPoint(BasicParameterType type, int value) {
  int& pending = tempLevelUpDic.at(type);
  // Only pending points can be taken back. With none pending, a value of -1 is refused, so
  // confirmed points stay untouched.
  if (pending + value < 0) return;
  pending += value;
  tempallocated += value >= 1 ? 1 : -1;
}

// The record's own number is not lowered while points are pending, so dropping them needs nothing
// more than ResetLevelUpdic.
int PlayerController::GetTempUnallocated() const { return gameData->playerCharacter.UnallocatedPoint - tempallocated; }

void PlayerController::ApplyLevelUp() {
  for (const auto& [type, amount] : tempLevelUpDic) {
    if (amount > 0) gameData->playerCharacter.AddBasicAttribute(type, amount);
  }
  SavePort::Get().SetSaveFlag();
  // Comes last, because the loop reads the pending amounts and a second confirmation must find
  // none.
  ResetLevelUpdic();
}

// Also run by the constructor: it creates an entry for each attribute, which the at() lookups
// above need before any point is chosen.
void PlayerController::ResetLevelUpdic() {
  for (const Attribute& attribute : kAttributes) tempLevelUpDic[attribute.type] = 0;
  tempallocated = 0;
}

void PlayerController::ResetCharacterAttribute() {
  // Passes the number of levels gained since level 1: at level 10 that is 9.
  gameData->playerCharacter.ResetBasicAttribute(gameData->playerCharacter.Level - 1);
  SavePort::Get().SetSaveFlag();
}

bool PlayerController::IsLevelRewardReady() const {
  for (int level = 1; level <= gameData->playerCharacter.Level; ++level) {
    const tables::PlayerEXPData& row = tables::Tables()._PlayerExpTable.at(level);
    // A level whose reward is empty is passed over; otherwise the dot would stay lit for something
    // that cannot be collected. Levels count from 1 up to and including the current one.
    if (!IsClaimed(gameData->LevelRewardGeneralFlag, level) && !GeneralReward(row).IsEmpty()) return true;
    if (!IsClaimed(gameData->LevelRewardVIPFlag, level) && !SecondReward(row).IsEmpty()) return true;
  }
  return false;
}

bool PlayerController::GetLevelGeneralReward(const tables::PlayerEXPData& data) {
  // The level is tested first, so that Claim never sees the flags for a level not yet reached.
  return gameData->playerCharacter.Level >= data.Id &&
         GeneralReward(data).Claim(gameData->LevelRewardGeneralFlag, data.Id);
}

bool PlayerController::GetLevelVIPReward(const tables::PlayerEXPData& data) {
  return gameData->playerCharacter.Level >= data.Id && SecondReward(data).Claim(gameData->LevelRewardVIPFlag, data.Id);
}

bool PlayerController::IsHeroInfoRead() const {
  // Any one of free points, new equipment or a waiting level reward lights the dot. Pending points
  // still count as free until they are confirmed.
  return gameData->playerCharacter.UnallocatedPoint > 0 || HasNewEquipment() || IsLevelRewardReady();
}

}  // namespace core
