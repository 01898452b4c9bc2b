// Things to earn: player levels, event tracks, daily quests and the mission rotation.
#pragma once

#include <utility>
#include <vector>

#include "tables/base_table.h"
#include "tables/enums.h"

namespace tables {

struct PlayerEXPData : BaseTable {
  int NextLevelExp = 0;  // total subscribers needed for the next level
  std::vector<int> AttackList;
  std::vector<int> DefenceList;
  std::vector<int> ShowList;
  int GeneralCoin = 0;
  int GeneralItem = 0;
  int GeneralItemCount = 0;
  int GeneralEquipment = 0;
  int GeneralEquipmentCount = 0;
  int GeneralRune = 0;
  int GeneralRuneCount = 0;
  int VIPCoin = 0;
  int VIPItem = 0;
  int VIPItemCount = 0;
  int VIPEquipment = 0;
  int VIPEquipmentCount = 0;
  int VIPRune = 0;
  int VIPRuneCount = 0;

  void LoadTable(const CsvLine& line);
};

// One level of an event's track, with its general and its second (`Vip`) reward.
struct EventRewardData {
  int Level = 0;
  int Condition = 0;  // the score needed
  int ItemID = 0;
  int ItemQuantity = 0;
  int VipItemID = 0;
  int VipItemQuantity = 0;
  int EquipmentID = 0;
  int EquipmentQuantity = 0;
  int VipEquipmentID = 0;
  int VipEquipmentQuantity = 0;
  int SkillID = 0;
  int SkillQuantity = 0;
  int VipSkillID = 0;
  int VipSkillQuantity = 0;
  int Coin = 0;
  int VipCoin = 0;
  int Subscriber = 0;
  int VipSubscriber = 0;
};

struct EventRewardTableData : BaseTable {
  EventRewardData NewYearEventReward;
  EventRewardData RabbitHuntEventReward;
  EventRewardData DungeonEventReward;
  EventRewardData SealEventReward;
  EventRewardData TreasureHuntEventReward;

  void LoadTable(const CsvLine& line);
};

struct DailyQuestRewardStruct {
  DailyQuestRewardType Type{};
  int TargetID = 0;
  int Quantity = 0;
  int Probability = 0;  // a weight

  bool operator==(const DailyQuestRewardStruct&) const = default;
};

// A quest comes in up to five levels of difficulty, counted from 1.
struct DailyQuestTableData : BaseTable {
  int TitleID = 0;
  int ContentID = 0;
  DailyQuestType Type{};
  DailyQuestOtherTargetType OtherTargetType{};
  int ItemTargetID = 0;
  int EquipmentTargetID = 0;
  int RuneTargetID = 0;
  DailyQuestEnemyType EnemyTargetType{};
  int EnemyTargetID = 0;
  int StageTargetID = 0;
  int PostTargetID = 0;
  int StoryTargetID = 0;
  int BattleOptionTargetID = 0;
  std::vector<int> LevelCompleteRequirement;  // indexed by level; entry 0 repeats level 1
  engine::OrderedMap<int, std::pair<DailyQuestConditionType, int>> LevelCondition;
  engine::OrderedMap<int, DailyQuestRewardStruct> Reward;

  void LoadTable(const CsvLine& line);
};

// One candidate for each of the day's two quest milestones.
struct DailyQuestCompleteTableData : BaseTable {
  DailyQuestRewardType FirstType{};
  int FirstTargetID = 0;
  int FirstQuantity = 0;
  int FirstProbability = 0;
  DailyQuestRewardType SecondType{};
  int SecondTargetID = 0;
  int SecondQuantity = 0;
  int SecondProbability = 0;

  void LoadTable(const CsvLine& line);
};

struct WeeklyMissionTableData : BaseTable {
  BattleRegionType RegionType{};
  int BattleTag = 0;

  void LoadTable(const CsvLine& line);
};

struct DailyMissionTableData : BaseTable {
  BattleRegionType RegionType{};
  EventRewardType eventType{};
  int BattleID = 0;

  void LoadTable(const CsvLine& line);
};

}  // namespace tables
