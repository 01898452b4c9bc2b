// Draws from the rune gacha lists, which give rune cards, and from the normal ones, which give mixed prizes.
#pragma once

#include <optional>
#include <vector>

#include "core/record/action_card.h"
#include "engine/singleton.h"
#include "tables/table_manager.h"

namespace core {

class GachaManager : public engine::Singleton<GachaManager> {
 public:
  // Never yields the card `unavailableSkill`. The list is shorter than `times` when the entries run out.
  std::vector<CardPtr> DrawRune(int id, int times, bool isUnique, int unavailableSkill) const;

  // Both are empty when the list has nothing to draw.
  CardPtr DrawRuneDirectly(int id, int unavailableSkill) const;
  std::optional<tables::NormalGachaData> DrawNormalGacha(int id) const;
};

}  // namespace core
