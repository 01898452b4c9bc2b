// One buff or debuff on a combatant, with the ticks and the uses that it has left.
#pragma once

#include <QString>
#include <memory>

#include "tables/table_manager.h"

namespace core {

class BattleStateData {
 public:
  BattleStateData(const tables::BattleStateTableData& data, int level);

  float GetEffectValue(int level) const;

  int Id() const { return BSTableDataCache->Id; }
  QString Name() const;
  QString Icon() const { return BSTableDataCache->Icon; }
  QString Description() const;
  tables::BattleStateConsumeType StateConsumeType() const { return BSTableDataCache->StateConsumeType; }
  tables::BattleStateEffectType EffectType() const { return BSTableDataCache->EffectType; }

  bool ExpiresByTicks() const {
    using enum tables::BattleStateConsumeType;
    return StateConsumeType() == Tick || StateConsumeType() == Hybrid;
  }
  bool ExpiresByUses() const {
    using enum tables::BattleStateConsumeType;
    return StateConsumeType() == Times || StateConsumeType() == Hybrid;
  }

  const tables::BattleStateTableData* BSTableDataCache;  // Never null.
  int TickTime;
  int CastTimes;
  float Effect;
  int Level;
};

// A state that acts can remove others from its holder's list, so states are held by identity.
using BattleStatePtr = std::shared_ptr<BattleStateData>;

}  // namespace core
