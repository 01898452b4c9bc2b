/*
 * Loads rune cards, skills, supports, battle states and phone slot grids, and works out a power
 * for a given level. The loaders share helpers for column groups that several tables have: powers,
 * presentation and attribute weights. `PowerAtLevel` reads the maps that the power helpers fill.
 * Phone rows are checked against the player's cards, so those must be loaded first.
 */
#include "tables/rune_rows.h"

#include "tables/csv_reader.h"
#include "tables/table_manager.h"

namespace tables {
namespace {

constexpr int kListedLevels = 5;

void ReadPowers(const CsvLine& line, int column, int levels, PowerByLevel& powers) {
  for (int level = 1; level <= levels; ++level) line.Read(column++, powers[level]);
}

// Unlike `ReadPowers`, this leaves a level with a blank cell out of the map. The size of the map
// is then the number of listed levels, on which `PowerAtLevel` relies.
void ReadListedPowers(const CsvLine& line, int column, PowerByLevel& powers) {
  for (int level = 1; level <= kListedLevels; ++level, ++column) {
    if (!line.Blank(column)) line.Read(column, powers[level]);
  }
}

void ReadPresentation(const CsvLine& line, int column, Presentation& row) {
  line.Read(column, row.CameraAnimation, row.PlayerAnimation, row.EnemyAnimation, row.PrefabPlayerAnchor,
            row.PrefabEnemyAnchor, row.PrefabScreenButtomAnchor, row.PrefabEnemyHeadAnchor);
}

void ReadWeights(const CsvLine& line, int column, AttributeWeights& row) {
  line.Read(column, row.ATKMutiplier, row.DEFMutiplier, row.INTMutiplier, row.LUKMutiplier, row.CHRMutiplier,
            row.HUMMutiplier);
}

}  // namespace

float PowerAtLevel(const PowerByLevel& powers, int level) {
  const auto listed = [&](int at) { return powers.contains(at) ? powers.at(at) : 0.f; };
  // The count stands for the last listed level, which holds when levels are listed from 1 without
  // gaps. With 10, 20, 30, 40, 55 the count is 5: level 4 gives 40, level 5 gives (40 - 30) * 1 +
  // 40 = 50, and level 6 gives 60.
  if (level < int(powers.size())) return listed(level);
  return (listed(4) - listed(3)) * float(level - 4) + listed(4);
}

void ActionCardTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  line.Read(2, RuneImage, IconImage, Type);
  line.Read(7, SkillID);
  for (int column = 8; column <= 12; ++column) line.Read(column, PriceList.emplace_back());
  line.Optional(14, RuneSkillType);
}

void SkillTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  line.Read(2, Type, ConsumeType);
  ReadListedPowers(line, 4, SkillPower);
  line.Optional(12, BattleState, ExtraAction, Tag);
  line.Read(15, SensationPoint, Cost);
  line.Optional(17, Target, TargetCondtion);
  ReadPresentation(line, 19, *this);
  line.Read(28, NameID, IntroID);
  ReadWeights(line, 31, *this);
}

void RuneSupportTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  line.Read(2, Type);
  ReadListedPowers(line, 3, SkillPower);
  line.Optional(11, BattleState, ExtraAction, Tag);
  line.Read(14, SensationPoint, CostConstant, CostMutiple);
  line.Read(19, NameID, IntroID);
}

void ExtraActionTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id, Name, ActionType, Time);
  ReadPowers(line, 4, 4, Effect);
}

void BattleStateTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id, Name, Icon, StateConsumeType, EffectType, ExistType, TickTime, CastTimes);
  ReadPowers(line, 8, kListedLevels, Effect);
  line.Optional(13, Target, TargetCondtion);
  ReadPresentation(line, 15, *this);
  ReadWeights(line, 22, *this);
  line.Read(30, NameID, IntroID);
}

void PhoneEquipmentTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  for (int column = 1; !line.Absent(column) && !line.IsEndMark(column); column += 4) {
    int x = 0, y = 0;
    FixedRune rune;
    line.Read(column, x, y, rune.CardID, rune.Level);
    // Column 2, row 3 becomes 203. Rows must stay below 100 to keep the keys distinct: 1 and 100
    // would give 200, as do 2 and 0.
    const int slot = x * 100 + y;
    if (SlotData.contains(slot)) line.Fail(column, QString("slot %1 is listed twice").arg(slot));
    if (rune.CardID > 0 && !Tables()._PlayerActionCardTable.contains(rune.CardID)) {
      line.Fail(column + 2, QString("PlayerRune has no card %1").arg(rune.CardID));
    }
    // A card id of 0 or less still records the slot, as a free one; a slot that the line does not
    // name gets no entry.
    SlotData[slot] = rune.CardID > 0 ? std::optional(rune) : std::nullopt;
  }
}

}  // namespace tables
