// A combatant: the hero or one enemy. CharacterBasic holds the attributes that it is built from; Character adds what
// battle states, the level's items and equipment lay on them and, for the hero, the cards owned and the rune board.
#pragma once

#include <algorithm>
#include <vector>

#include "core/enums.h"
#include "core/record/action_card.h"
#include "core/record/battle_state_data.h"
#include "core/record/content_records.h"
#include "engine/callback.h"
#include "engine/ordered_map.h"
#include "tables/table_manager.h"

namespace core {

class CharacterBasic {
 public:
  virtual ~CharacterBasic() = default;

  void InitNewCharacter();
  virtual void InitEnemy(const tables::EnemyTableData& row, int level);
  void ResetBasicAttribute(int resetPoint);
  void AddBasicAttribute(BasicParameterType type, int amount);

  int Level = 0;
  int UnallocatedPoint = 0;
  std::vector<CardPtr> CardList;  // The battle deck.
  int BattleTicks = 0;
  int BattleID = 0;
  float AccumulateTicks = 0;
  float plusTicks = 0;
  int Mana = 0;
  int MaxHp = 0;
  float HP = 0;
  int ATK = 0, DEF = 0, INT = 0, LUK = 0, CHR = 0, HUM = 0;
  tables::CharacterType characterType = tables::CharacterType::None;
};

class Character : public CharacterBasic {
 public:
  float FinalAttack() const { return Final(BasicParameterType::ATK, ATK, attackExtend, attackStageExtend); }
  float FinalDefend() const { return Final(BasicParameterType::DEF, DEF, defendExtend, defendStageExtend); }
  float FinalInt() const { return Final(BasicParameterType::INT, INT, intExtend, intStageExtend); }
  float FinalLUK() const { return Final(BasicParameterType::LUK, LUK, lukExtend, lukStageExtend); }
  float FinalCHR() const { return Final(BasicParameterType::CHR, CHR, chrExtend, chrStageExtend); }
  float FinalHUM() const { return Final(BasicParameterType::HUM, HUM, humExtend, humStageExtend); }
  float FinalMAXHP() const {
    return std::max(1.0f, Final(BasicParameterType::MAXHP, MaxHp, MAXHPExtend, MAXStageHPExtend));
  }

  // HP, shield and modifiers.
  void HealHp(float value);
  void DamageHp(float value);
  bool IsDead() const { return HP < 1 || isFlee; }
  virtual void Flee() { isFlee = true; }
  void AddBlock(int value) { block += static_cast<float>(value); }
  void ResetParam(bool isResetShield);
  void ResetSpecificParam(BasicParameterType type);
  void AddExtend(BasicParameterType type, float value);
  void SetPlusTicks(float value) { plusTicks = value; }
  void AddStageTempParam(const tables::ItemTableData& item);
  void resetStageParam();
  void AddSubscriberExtend(tables::SubscriberType type, int count);

  // Battle states.
  void AddBattleState(int id, int level);
  void ApplyBuff();
  // The state's effect plus what this combatant's attributes add to it.
  float StateValue(const BattleStateData& state) const;
  bool CheckBattleStateByType(tables::BattleStateEffectType type) const {
    return std::ranges::find(battleState, type, &BattleStateData::EffectType) != battleState.end();
  }
  BattleStatePtr GetBattleStateByType(tables::BattleStateEffectType type) const;
  void SetAllSpecifyStateAsZero(tables::BattleStateEffectType type);
  std::vector<BattleStatePtr> GetNonrepeativeState() const;

  // Equipment. A change of phone clears the rune board, so Equip and Disarm ask the player first.
  void Equip(tables::EquipmentType type, int index, engine::Callback RenewCallback = {});
  void ConfirmEquip();
  void EquipNewPhone();
  void Disarm(tables::EquipmentType type, engine::Callback RenewCallback = {});
  void ConfirmDisarm();
  void ResetTempParam();
  // Takes the piece off without asking.
  void TakeOff(tables::EquipmentType type);
  bool CheckEquipmentExist(tables::EquipmentType type) const { return EquipmentDic.contains(type); }
  int GetEquipmentExtend(BasicParameterType type) const;
  std::vector<tables::EquipmentAbility> GetCurrentAbility() const;
  bool GetHasAbility(tables::EquipmentAbility ability) const;
  // The id of the phone whose rune board is in use.
  int GetExtendPhoneEquipment() const;

  // Runes.
  void EquipRune(int slotIndex, CardPtr selectRune);
  void RemoveRune(int slotIndex);
  void RemoveAllRune();
  bool CheckRuneRemovable(int slotIndex) const;
  void EquipPhoneFixRune();
  void RemovePhoneFixRune();
  void ApplyRuneEffect();
  void UpdateCardList();
  CardPtr GetCardFromPool(int id) const;

  // Rebuilds what a save leaves out: the rune board, and the identity of worn pieces with those of the inventory.
  void LoadCharacterData();

  // Saved.
  std::vector<CardPtr> CardPool;
  engine::OrderedMap<tables::EquipmentType, EquipmentPtr> EquipmentDic;  // No entry is null.

  // Not saved.
  std::vector<BattleStatePtr> battleState;
  float block = 0;
  float attackExtend = 0, defendExtend = 0, intExtend = 0, lukExtend = 0, chrExtend = 0, humExtend = 0, MAXHPExtend = 0;
  float attackStageExtend = 0, defendStageExtend = 0, intStageExtend = 0, lukStageExtend = 0, chrStageExtend = 0,
        humStageExtend = 0, MAXStageHPExtend = 0;
  int ConsumeExtend = 0;
  int normalSubscriberExtend = 0, antiSubscriberExtend = 0, donaterSubscriberExtend = 0, entertainSubscriberExtend = 0,
      fanSubscriberExtend = 0, foodieSubscriberExtend = 0, knowledgeSubscriberExtend = 0, techSubscriberExtend = 0;
  bool isFlee = false;
  engine::OrderedMap<int, CardPtr> EquipedRune;  // By slot tag, column * 100 + row.

 private:
  float Final(BasicParameterType type, int base, float battle, float stage) const {
    const int worn = EquipmentDic.empty() ? 0 : GetEquipmentExtend(type);
    return std::max(0.0f, static_cast<float>(base) + battle + static_cast<float>(worn) + stage);
  }

  bool IsEquipPending() const { return tempEquipmentType != tables::EquipmentType::None && tempIndex >= 0; }
  void FinishChange();

  // The equipment change that waits for the player's answer.
  tables::EquipmentType tempEquipmentType = tables::EquipmentType::None;
  int tempIndex = -1;
  engine::Callback callback;
};

}  // namespace core
