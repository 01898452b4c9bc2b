// A card's table rows, for rules that cannot go on without them.
#pragma once

#include "core/record/action_card.h"
#include "engine/log.h"
#include "tables/table_manager.h"

namespace battle {

// Turns a cached row pointer into a reference. A null row throws engine::Error with the card's ID
// and the given kind, as in "Card 12 has no skill row", so the three lookups below never hand back
// null and their callers need no check.
template <typename Row>
const Row& RequiredRow(const Row* row, const char* kind, const core::ActionCard& card) {
  if (!row) throw engine::Error(QString("Card %1 has no %2 row").arg(card.ID).arg(kind));
  return *row;
}

inline const tables::ActionCardTableData& CardRow(const core::ActionCard& card) {
  return RequiredRow(card.ACTableDataCache(), "card", card);
}

inline const tables::SkillTableData& SkillRow(const core::ActionCard& card) {
  return RequiredRow(card.SkillTableDataCache(), "skill", card);
}

inline const tables::RuneSupportTableData& SupportRow(const core::ActionCard& card) {
  return RequiredRow(card.RuneSupportTableDataCache(), "support", card);
}

}  // namespace battle
