// The player's equipment inventory, and the blacksmith's rules for enhancing a piece with others as material.
#pragma once

#include <vector>

#include "core/record/game_data.h"
#include "engine/ordered_map.h"
#include "engine/singleton.h"

namespace core {

enum class EquipmentEnhanceState { None, Success, NoChange, Fail };

class EquipmentManager : public engine::Singleton<EquipmentManager> {
 public:
  const std::vector<EquipmentPtr>& Inventory() const;

  // The first entry is `pe` itself, every further one a copy.
  void AddEquipment(const EquipmentPtr& pe, int quantity);
  // Adds new pieces of an equipment row.
  void AddNewEquipment(int id, int quantity);
  void DeleteEquipment(EquipmentPtr pe);
  // Keyed by position in the inventory.
  engine::OrderedMap<int, EquipmentPtr> GetEquipmentListByType(tables::EquipmentType targetType) const;

  int GetEquipmentAbility(const EquipmentPtr& equip) const;
  int GetEnchantCost(const EquipmentPtr& target) const;
  engine::OrderedMap<EquipmentEnhanceState, float> GetEnhanceProbability(const std::vector<EquipmentPtr>& material,
                                                                         const EquipmentPtr& targetEquipment) const;
  // Takes its arguments by value: they may be entries of the inventory, which the attempt changes.
  EquipmentEnhanceState EnhanceEquipment(EquipmentPtr pe, std::vector<EquipmentPtr> material);
};

}  // namespace core
