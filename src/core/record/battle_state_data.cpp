/*
 * Builds a battle state from its table row for a given level and keeps a pointer to that row for
 * its texts and for effect values at other levels.
 */
#include "core/record/battle_state_data.h"

#include "core/global_define.h"
#include "core/player/player_controller.h"

namespace core {

// GetEffectValue reads through BSTableDataCache, so that member has to be declared, and thereby
// initialised, before Effect.
BattleStateData::BattleStateData(const tables::BattleStateTableData& data, int level)
    : BSTableDataCache(&data),
      TickTime(data.TickTime),
      CastTimes(data.CastTimes),
      Effect(GetEffectValue(level)),
      Level(level) {}

float BattleStateData::GetEffectValue(int level) const { return tables::PowerAtLevel(BSTableDataCache->Effect, level); }

QString BattleStateData::Name() const { return tables::Tables().GetBattleStateContentText(BSTableDataCache->NameID); }

QString BattleStateData::Description() const {
  return GlobalDefine::GetBattleStateDescription(*this, Record().playerCharacter);
}

}  // namespace core
