// One rune card: a skill rune that is played from the hand, or a support rune that changes the skill runes beside it.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "tables/table_manager.h"

namespace core {

class ActionCard;
using CardPtr = std::shared_ptr<ActionCard>;

class ActionCard {
 public:
  static constexpr int kNoSlot = -1;

  ActionCard() = default;
  ActionCard(const tables::ActionCardTableData& row, int level, tables::CharacterType owner);

  // The card's rows; null, with an error logged, when the table lacks them.
  const tables::ActionCardTableData* ACTableDataCache() const;
  const tables::SkillTableData* SkillTableDataCache() const;
  const tables::RuneSupportTableData* RuneSupportTableDataCache() const;

  tables::RuneType Type() const;
  int Skill() const;
  QString RuneImage() const;
  QString IconImage() const;
  QString Name() const;
  QString Description() const;
  // Mana, with the attached supports counted in.
  int Cost() const;

  // The copies and the coins that the next level takes.
  int LevelUpCount() const;
  int GetPrice() const;
  bool IsLevelUpAvaliable() const { return Count >= LevelUpCount(); }

  void AddLevel(int upLevel) { Level += upLevel; }
  void AddCount(int count) { Count += count; }
  void CleanSupportList() { SupportList.clear(); }
  void AddSupport(CardPtr card) { SupportList.push_back(std::move(card)); }
  void SetCardAsRead() { IsNew = false; }
  void SetEquipSlotIndex(int index) { CurrentEquipSlot = index; }

  int ID = 0;
  int Level = 0;
  tables::CharacterType Owner = tables::CharacterType::None;
  bool IsNew = false;
  std::vector<CardPtr> SupportList;
  int CurrentEquipSlot = kNoSlot;
  int Count = 0;

 private:
  mutable const tables::ActionCardTableData* card_ = nullptr;
  mutable const tables::SkillTableData* skill_ = nullptr;
  mutable const tables::RuneSupportTableData* support_ = nullptr;
};

}  // namespace core
