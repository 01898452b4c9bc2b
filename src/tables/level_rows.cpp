/*
 * Fills the rows of the level, battle, enemy and encounter tables, one CSV line per row. Each
 * loader names its start columns, counted from 0, and lists the fields in column order, so moving
 * an argument changes the cell it reads. Lists built cell by cell are appended to, so a row has to
 * be loaded once, into a fresh object.
 */
#include "tables/level_rows.h"

#include "tables/csv_reader.h"

namespace tables {

void BattleTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  line.Read(4, BasicLevel);
  for (int column = 9; column <= 12; ++column) {
    // A blank cell that is present becomes 0, while an absent one still goes to `Value`. Columns 9
    // to 12 give positions 0 to 3.
    const bool empty = !line.Absent(column) && line.Blank(column);
    EnemyByPosition.push_back(empty ? 0 : line.Value<int>(column));
  }
}

void EnemyTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  line.Read(2, Race, Hp, Atk, Def);
  line.Read(9, ActionList, BattleTicks, IncHp, IncAtk, IncDef, Prefab);
}

void EnemyActionData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  line.Read(2, Condition, ConditionValue, IsSingle);
  line.Read(15, ActionList);
}

void LevelTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  line.Read(2, Scene, RegionType, Type, BasicStageCount);
  for (int column = 6; column <= 15; ++column) {
    line.Optional(column, Battle.emplace_back());
    // Only the battles lose their zeros. A stage's list may end up empty but keeps its place, so
    // column 8 is still index 2.
    std::erase(Battle.back(), 0);
  }
  for (int column = 16; column <= 25; ++column) line.Optional(column, BattleEvent.emplace_back());
  line.Read(26, BasicLevel, EasyLevel, HardLevel, NightmareLevel);
  line.Optional(30, ConstantItemDrop, ConstantEquipmentDrop, ConstantRune, ConstantCoin, ConstantSubscribe);
  line.Read(35, Available, RewardedImage, RewardedCount, NormalProbability);
  line.Optional(39, NormalReward);
  line.Read(40, RareProbability);
  line.Optional(41, RareReward);
  line.Read(42, SuperRareProbability);
  line.Optional(43, SuperRareReward);
}

void BattleHashtagData::LoadTable(const CsvLine& line) { line.Read(0, Id, isFlexible); }

void BattleEventData::LoadTable(const CsvLine& line) {
  if (line.Absent(0)) return;
  line.Read(0, Id, TriggerLimit, ContentText, LeftText, LeftMessage, RightText, RightMessage, ResultPageLeft,
            LeftResultSub, ResultPageRight, RightResultSub);
  // Effect and parameter sit side by side: the left pairs take columns 11-12 and 13-14, the right
  // ones 15-16 and 17-18.
  for (int column : {11, 13}) line.Read(column, LeftEffect.emplace_back(), LeftEffectParameter.emplace_back());
  for (int column : {15, 17}) line.Read(column, RightEffect.emplace_back(), RightEffectParameter.emplace_back());
  line.Read(19, PrefabName);
}

void ViewerCommentTableData::LoadTable(const CsvLine& line) { line.Read(0, Id, Comment); }

void PersonalityRankTableData::LoadTable(const CsvLine& line) {
  if (line.Blank(0)) return;
  line.Read(0, Id, InitProb, Name, RankUpProb, DonateProb, DonateAmount, RankDownProb, UnsuscribeProb);
}

void MapTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  line.Read(2, x1, x2, y1, y2, BeginID, EndID);
}

}  // namespace tables
