/*
 * Sets up a run through a level and draws what each stage holds, a battle or an encounter.
 * CreateLevel fixes the id, tags and stage count; GenerateNextStageData then reads the level table
 * at StageIndex and stores its draw in CurrentStages. It does not advance StageIndex, which is
 * left to the caller. Encounters with a trigger limit depend on the player's BattleEventActive
 * list.
 */
#include "core/record/level_data.h"

#include <algorithm>

#include "core/player/player_controller.h"
#include "core/record/cached_row.h"
#include "engine/random.h"

namespace core {
namespace {

constexpr int kFallbackLevel = 30001;

int DrawFrom(const std::vector<int>& ids) { return ids[engine::RandomInt(0, static_cast<int>(ids.size()))]; }

// An encounter without a trigger limit is open to everyone; one with a limit is open only while
// its id is in the player's active list.
bool IsLocked(int encounter) {
  return tables::Tables()._BattleEventTable.at(encounter).TriggerLimit &&
         std::ranges::count(Record().BattleEventActive, encounter) == 0;
}

}  // namespace

LevelData LevelData::CreateLevel(int battleTag, int itemTag, int themeTag, bool DoubleCoin, bool DoubleSubsciber) {
  LevelData run;
  run.ID = battleTag != 0 ? battleTag : kFallbackLevel;
  run.row_ = &tables::Tables()._LevelTable.at(run.ID);
  run.ItemTag = itemTag;
  run.ThemeTag = themeTag;
  run.RewardedAdDoubleCoin = DoubleCoin;
  run.RewardedAdDoubleSubscriber = DoubleSubsciber;
  run.TotalStageCount = run.row_->BasicStageCount;
  return run;
}

const tables::LevelTableData* LevelData::LevelDataCache() const {
  return CachedRow(row_, tables::Tables()._LevelTable, ID, "Content Not Found");
}

tables::BattleRegionType LevelData::GetBattleRegion() const {
  const auto* row = LevelDataCache();
  return row ? row->RegionType : tables::BattleRegionType::None;
}

int LevelData::GetBattleID() const {
  const auto* row = LevelDataCache();
  return row ? row->Id : 0;
}

StageData LevelData::GenerateNextStageData() {
  const auto& level = tables::Tables()._LevelTable.at(ID);
  const std::vector<int>& battles = level.Battle.at(StageIndex);
  std::vector<int> encounters = level.BattleEvent.at(StageIndex);
  // A locked encounter gives way to a battle; a stage without battles draws among the open ones only.
  if (battles.empty()) std::erase_if(encounters, IsLocked);
  if (battles.empty() && encounters.empty()) {
    throw engine::Error(QStringLiteral("Level %1 has nothing to play at stage %2").arg(ID).arg(StageIndex + 1));
  }

  StageData& stage = CurrentStages.emplace();
  // With both kinds on offer a coin toss decides; with encounters alone no toss is made.
  if (!encounters.empty() && (battles.empty() || engine::RandomFloat(0, 1) > 0.5f)) {
    stage.stageType = StageType::BattleEvent;
    stage.BattleEventID = DrawFrom(encounters);
    // A locked draw falls through to a battle but leaves BattleEventID set, so readers must go by
    // stageType. Without battles the locked ones are already gone, so this returns before a draw
    // from an empty list.
    if (!IsLocked(stage.BattleEventID)) return stage;
  }
  stage.stageType = StageType::Battle;
  stage.BattleID = DrawFrom(battles);
  return stage;
}

}  // namespace core
