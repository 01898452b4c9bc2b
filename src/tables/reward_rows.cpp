/*
 * Turns CSV lines into the rows for player levels, event tracks, daily quests and missions. The
 * wide rows repeat a group of columns per event or per level, and the start of each group is fixed
 * here. A field added to such a group shifts the columns after it, so the later starts must change
 * with it.
 */
#include "tables/reward_rows.h"

#include "tables/csv_reader.h"

namespace tables {
namespace {

constexpr int kQuestLevels = 5;

// A block spans 17 columns, which is why the callers' starts are 1, 18, 35, 52 and 69. The level
// is read from column 0, the same cell as the row's id.
void ReadEventBlock(const CsvLine& line, int column, EventRewardData& block) {
  line.Read(0, block.Level);
  line.Read(column, block.Condition, block.ItemID, block.ItemQuantity, block.VipItemID, block.VipItemQuantity,
            block.EquipmentID, block.EquipmentQuantity, block.VipEquipmentID, block.VipEquipmentQuantity, block.SkillID,
            block.SkillQuantity, block.VipSkillID, block.VipSkillQuantity, block.Coin, block.VipCoin, block.Subscriber,
            block.VipSubscriber);
}

}  // namespace

void PlayerEXPData::LoadTable(const CsvLine& line) {
  line.Read(0, Id, NextLevelExp);
  line.Optional(2, AttackList, DefenceList, ShowList);
  line.Read(5, GeneralCoin, GeneralItem, GeneralItemCount, GeneralEquipment, GeneralEquipmentCount, GeneralRune,
            GeneralRuneCount);
  line.Read(12, VIPCoin, VIPItem, VIPItemCount, VIPEquipment, VIPEquipmentCount, VIPRune, VIPRuneCount);
}

void EventRewardTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  ReadEventBlock(line, 1, NewYearEventReward);
  ReadEventBlock(line, 18, RabbitHuntEventReward);
  ReadEventBlock(line, 35, DungeonEventReward);
  ReadEventBlock(line, 52, SealEventReward);
  ReadEventBlock(line, 69, TreasureHuntEventReward);
}

void DailyQuestTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id, TitleID, ContentID, Type, OtherTargetType, ItemTargetID, EquipmentTargetID, RuneTargetID,
            EnemyTargetType, EnemyTargetID, StageTargetID, PostTargetID, StoryTargetID, BattleOptionTargetID);
  // Column 14 is read twice, here as entry 0 and in the loop as level 1, so that a level can index
  // the list directly.
  line.Read(14, LevelCompleteRequirement.emplace_back());
  for (int level = 1; level <= kQuestLevels; ++level) line.Read(13 + level, LevelCompleteRequirement.emplace_back());
  for (int level = 1; level <= kQuestLevels; ++level) {
    auto& [condition, value] = LevelCondition[level];
    // The pairs start at column 19 for level 1 and at 27 for level 5.
    line.Read(17 + 2 * level, condition, value);
  }
  for (int level = 1; level <= kQuestLevels; ++level) {
    DailyQuestRewardStruct& reward = Reward[level];
    // The triples follow from column 29: level 2 reads 32, 33 and 34. `Probability` has no column
    // here and stays 0.
    line.Read(26 + 3 * level, reward.Type, reward.TargetID, reward.Quantity);
  }
}

void DailyQuestCompleteTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id, FirstType, FirstTargetID, FirstQuantity, FirstProbability, SecondType, SecondTargetID,
            SecondQuantity, SecondProbability);
}

void WeeklyMissionTableData::LoadTable(const CsvLine& line) { line.Read(0, Id, RegionType, BattleTag); }

void DailyMissionTableData::LoadTable(const CsvLine& line) { line.Read(0, Id, RegionType, eventType, BattleID); }

}  // namespace tables
