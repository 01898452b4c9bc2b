// One pass through a level, stage by stage. The record keeps the last run until the next one replaces it.
#pragma once

#include <optional>
#include <vector>

#include "core/enums.h"
#include "tables/table_manager.h"

namespace core {

struct StageData {
  StageType stageType = StageType::None;
  int BattleID = 0;
  int BattleEventID = 0;
};

class LevelData {
 public:
  static LevelData CreateLevel(int battleTag, int itemTag, int themeTag, bool DoubleCoin, bool DoubleSubsciber);

  // Null, with an error logged, when the level table lacks the run's id.
  const tables::LevelTableData* LevelDataCache() const;
  tables::BattleRegionType GetBattleRegion() const;
  int GetBattleID() const;
  // Draws the battle or encounter of stage StageIndex and makes it the current stage.
  StageData GenerateNextStageData();
  void AddBattleEventAction(int skillID) { BattleEventActions.push_back(skillID); }
  void AddBattleEventRune(int RuneID) { BattleEventRune.push_back(RuneID); }

  int ID = 0;
  int ItemTag = 0;
  std::optional<StageData> CurrentStages;
  int StageIndex = 0;
  int TotalStageCount = 0;
  bool ForceEndBattle = false;
  int ThemeTag = 0;
  bool RewardedAdDoubleCoin = false;
  bool RewardedAdDoubleSubscriber = false;
  std::vector<int> BattleEventActions;
  std::vector<int> BattleEventRune;
  bool IsAutoAttack = false;

 private:
  mutable const tables::LevelTableData* row_ = nullptr;
};

}  // namespace core
