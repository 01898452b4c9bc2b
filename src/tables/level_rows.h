// Levels and what their stages hold: battles, enemies and encounters.
#pragma once

#include <QString>
#include <vector>

#include "tables/base_table.h"
#include "tables/enums.h"

namespace tables {

struct BattleTableData : BaseTable {
  tables::BattleType BattleType{};
  int BasicLevel = 0;
  std::vector<int> EnemyByPosition;  // always four; 0 leaves the position empty

  void LoadTable(const CsvLine& line);
};

struct EnemyTableData : BaseTable {
  EnemyRace Race{};
  int Hp = 0;
  int Atk = 0;
  int Def = 0;
  std::vector<int> ActionList;  // action rows, in the order in which the enemy considers them
  int BattleTicks = 0;
  int IncHp = 0;
  int IncAtk = 0;
  int IncDef = 0;
  QString Prefab;

  void LoadTable(const CsvLine& line);
};

struct EnemyActionData : BaseTable {
  EnemyActionCondition Condition{};
  int ConditionValue = 0;
  bool IsSingle = false;
  std::vector<int> ActionList;  // enemy cards

  void LoadTable(const CsvLine& line);
};

// A level's id is also its battle tag.
struct LevelTableData : BaseTable {
  QString Scene;
  BattleRegionType RegionType{};
  LevelType Type{};
  int BasicStageCount = 0;
  std::vector<std::vector<int>> Battle;       // the candidates of each of the ten stages
  std::vector<std::vector<int>> BattleEvent;  // likewise
  int BasicLevel = 0;
  int EasyLevel = 0;
  int HardLevel = 0;
  int NightmareLevel = 0;
  std::vector<int> ConstantItemDrop;
  std::vector<int> ConstantEquipmentDrop;
  std::vector<int> ConstantRune;
  int ConstantCoin = 0;
  int ConstantSubscribe = 0;
  bool Available = false;
  QString RewardedImage;
  int RewardedCount = 0;
  float NormalProbability = 0;
  std::vector<int> NormalReward;
  float RareProbability = 0;
  std::vector<int> RareReward;
  float SuperRareProbability = 0;
  std::vector<int> SuperRareReward;

  void LoadTable(const CsvLine& line);
};

struct BattleHashtagData : BaseTable {
  bool isFlexible = false;

  void LoadTable(const CsvLine& line);
};

// An encounter. Each option has two effects, and parameter i belongs to effect i.
struct BattleEventData : BaseTable {
  int EventID = 0;  // no column fills it
  bool TriggerLimit = false;
  int ContentText = 0;
  int LeftText = 0;
  int LeftMessage = 0;
  int RightText = 0;
  int RightMessage = 0;
  int ResultPageLeft = 0;
  int LeftResultSub = 0;
  int ResultPageRight = 0;
  int RightResultSub = 0;
  std::vector<EncounterEffectType> LeftEffect;
  std::vector<int> LeftEffectParameter;
  std::vector<EncounterEffectType> RightEffect;
  std::vector<int> RightEffectParameter;
  QString PrefabName;

  void LoadTable(const CsvLine& line);
};

struct ViewerCommentTableData : BaseTable {
  QString Comment;

  void LoadTable(const CsvLine& line);
};

struct PersonalityRankTableData : BaseTable {
  float InitProb = 0;
  QString Name;
  float RankUpProb = 0;
  float DonateProb = 0;
  int DonateAmount = 0;
  float RankDownProb = 0;
  float UnsuscribeProb = 0;

  void LoadTable(const CsvLine& line);
};

// A rectangular area of the tile map.
struct MapTableData : BaseTable {
  int x1 = 0;
  int x2 = 0;
  int y1 = 0;
  int y2 = 0;
  int BeginID = 0;
  int EndID = 0;

  void LoadTable(const CsvLine& line);
};

}  // namespace tables
