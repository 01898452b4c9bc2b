/*
 * Builds the texts that describe a piece of equipment from its table row and its level. The Bonus
 * constants tie each stat to its two table columns and its text, and both listings loop over them.
 * MergeInfo gives one total for each stat, while ListOf keeps the gain of the next level apart.
 */
#include "screens/home/equipment_info.h"

#include <algorithm>

#include "core/player/player_controller.h"
#include "engine/enum_names.h"
#include "services/image_loader.h"
#include "ui/texts.h"

namespace screens {
namespace {

using enum core::BasicParameterType;
using Row = tables::EquipmentTableData;
using tables::Tables;

// Pointers to members let one loop read any stat's columns: base is the fixed part, gain is what
// each level adds.
struct Bonus {
  core::BasicParameterType type;
  int Row::*base;
  int Row::*gain;
  int textId;
};

constexpr Bonus kHp{MAXHP, &Row::AdditionalMAXHP, &Row::LevelHp, 41};
constexpr Bonus kAtk{ATK, &Row::AdditionalATK, &Row::LevelATK, 42};
constexpr Bonus kDef{DEF, &Row::AdditionalDEF, &Row::LevelDEF, 43};
constexpr Bonus kInt{INT, &Row::AdditionalINT, &Row::LevelINT, 44};
constexpr Bonus kLuk{LUK, &Row::AdditionalLUK, &Row::LevelLUK, 45};
constexpr Bonus kChr{CHR, &Row::AdditionalCHR, &Row::LevelCHR, 46};
constexpr Bonus kHum{HUM, &Row::AdditionalHUM, &Row::LevelHUM, 47};

QString MergeInfo(const Row& row, int level) {
  QString lines;
  for (const Bonus& bonus : {kHp, kAtk, kDef, kInt, kLuk, kChr, kHum}) {
    // With base 20, gain 3 and level 5 the line shows 35. A stat that is still zero at this level
    // gets no line.
    const int base = row.*bonus.base, gained = level * row.*bonus.gain;
    if (base > 0 || gained > 0) lines += "\n" + ui::Text(bonus.textId, base + gained);
  }
  return lines;
}

}  // namespace

EquipmentInfo EquipmentInfo::Of(int id, int level) {
  const Row& row = Tables()._EquipmentTable.at(id);
  return {.picture = services::ImageLoader::LoadEquipmentImage(id),
          .name = Tables().GetEquipmentContentText(row.NameID),
          .intro = Tables().GetEquipmentContentText(row.IntroID),
          .statLines = MergeInfo(row, level)};
}

std::vector<BlacksmithAttributeItem> BlacksmithAttributeItem::ListOf(const core::PlayerEquipment& piece) {
  const Row& row = Tables()._EquipmentTable.at(piece.id);
  std::vector<BlacksmithAttributeItem> lines;
  for (const Bonus& bonus : {kHp, kAtk, kDef, kInt, kChr, kHum, kLuk}) {
    const int base = row.*bonus.base, gain = row.*bonus.gain;
    // Tests the gain itself, not gain times level, so a stat with base 0 and gain 3 is listed even
    // at level 0, as +0 with +3 to come.
    if (base <= 0 && gain <= 0) continue;
    lines.push_back({.attributeText = engine::EnumName(bonus.type) + "+" + QString::number(base + piece.level * gain),
                     .levelUpAttributeText = "+" + QString::number(gain)});
  }
  return lines;
}

// Compares the EquipmentPtr in each slot, not table ids. With no slots filled in the dictionary
// the answer is false.
bool IsWorn(const core::EquipmentPtr& piece) {
  return std::ranges::any_of(core::Record().playerCharacter.EquipmentDic,
                             [&](const auto& slot) { return slot.second == piece; });
}

}  // namespace screens

#include "moc_equipment_info.cpp"
