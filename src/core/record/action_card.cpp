/*
 * Finds the table rows behind a rune card and derives its texts, its mana cost and the price of
 * its next level from them. The row getters are const but fill mutable pointers, so a row is
 * looked up once and then reused. The other methods call the getter first and read the pointer
 * after it; without that call the pointer may still be null.
 */
#include "core/record/action_card.h"

#include <algorithm>
#include <cstdlib>

#include "core/global_define.h"
#include "core/record/cached_row.h"
#include "engine/numbers.h"

namespace core {

using tables::CharacterType;
using tables::RuneType;
using tables::Tables;

// Keeps a pointer to the row, which must outlive the card. The row's SkillID leads to a support
// row for support runes and to a skill row of the owner's side for the others.
ActionCard::ActionCard(const tables::ActionCardTableData& row, int level, CharacterType owner)
    : ID(row.Id), Level(level), Owner(owner), IsNew(true), Count(1), card_(&row) {
  if (row.Type == RuneType::Support) {
    CachedRow(support_, Tables()._RuneSupportTable, row.SkillID, "Data not exist, RuneSupportTable, ID = %1");
  } else if (owner == CharacterType::Player || owner == CharacterType::Enemy) {
    const auto& skills = owner == CharacterType::Player ? Tables()._PlayerSkillTable : Tables()._EnemySkillTable;
    CachedRow(skill_, skills, row.SkillID, "Data not exist, PlayerSkillTable, ID = %1");
  }
}

const tables::ActionCardTableData* ActionCard::ACTableDataCache() const {
  if (card_) return card_;
  // An owner other than Player is looked up in the enemy table.
  return Owner == CharacterType::Player
             ? CachedRow(card_, Tables()._PlayerActionCardTable, ID, "Data not exist, _PlayerActionCardTable, ID = %1")
             : CachedRow(card_, Tables()._EnemyActionCardTable, ID, "Data not exist, _EnemyActionCardTable, ID = %1");
}

const tables::SkillTableData* ActionCard::SkillTableDataCache() const {
  if (skill_) return skill_;
  return Owner == CharacterType::Player
             ? CachedRow(skill_, Tables()._PlayerSkillTable, ID, "Data not exist, _PlayerSkillTable, ID = %1")
             : CachedRow(skill_, Tables()._EnemySkillTable, ID, "Data not exist, _EnemySkillTable, ID = %1");
}

const tables::RuneSupportTableData* ActionCard::RuneSupportTableDataCache() const {
  if (support_) return support_;
  // The support row that counts is the one under Skill(). A row found under the card's own ID is
  // kept only when the two numbers agree.
  if (!CachedRow(support_, Tables()._RuneSupportTable, ID, "Data not exist, _RuneSupportTable, ID = %1") ||
      Skill() != ID) {
    support_ = Tables()._RuneSupportTable.find(Skill());
  }
  return support_;
}

RuneType ActionCard::Type() const { return ACTableDataCache() ? card_->Type : RuneType::None; }
int ActionCard::Skill() const { return ACTableDataCache() ? card_->SkillID : 0; }
QString ActionCard::RuneImage() const { return ACTableDataCache() ? card_->RuneImage : QString(); }
QString ActionCard::IconImage() const { return ACTableDataCache() ? card_->IconImage : QString(); }

QString ActionCard::Name() const {
  const RuneType type = Type();
  if (type == RuneType::Skill && SkillTableDataCache()) return Tables().GetPlayerSkillContentText(skill_->NameID);
  if (type == RuneType::Support && RuneSupportTableDataCache())
    return Tables().GetRuneSupportContentText(support_->NameID);
  return {};
}

QString ActionCard::Description() const {
  return Type() != RuneType::None ? GlobalDefine::GetSkillDescription(*this) : QString();
}

int ActionCard::Cost() const {
  const RuneType type = Type();
  if (type == RuneType::Support) return RuneSupportTableDataCache() ? support_->CostConstant : 0;
  if (type != RuneType::Skill || !SkillTableDataCache()) return 0;
  if (SupportList.empty()) return skill_->Cost;

  int cost = skill_->Cost;
  float factor = 1;
  for (const CardPtr& card : SupportList) {
    const auto* support = card->RuneSupportTableDataCache();
    if (!support) continue;
    // A support either adds a constant or multiplies by a percentage, and the constant wins if it
    // has both. Constants are summed before the factor applies, whatever the order of the
    // supports: cost 3 with a constant of 1 and a multiple of 150 gives 1.5 * 4 = 6.
    if (support->CostConstant > 0) {
      cost += support->CostConstant;
    } else if (support->CostMutiple > 1) {
      factor *= static_cast<float>(support->CostMutiple) / 100;
    }
  }
  return engine::RoundUp(factor * static_cast<float>(cost));
}

int ActionCard::LevelUpCount() const {
  static constexpr int kCopies[] = {2,  3,   3,   5,   8,   8,   10,  15,  20,  25,  40,  50,  60,  70,   80,
                                    90, 100, 120, 140, 160, 200, 250, 300, 400, 500, 600, 600, 800, 1000, 1200};
  constexpr int kLevels = std::size(kCopies);
  // Keeps both indexes below inside the table: the highest level let through is 899, and 899 / 30
  // is 29. From level 30 on two entries are added, so level 65 takes entry 2 and entry 5, 3 + 8 =
  // 11.
  const int level = std::clamp(Level, 0, kLevels * kLevels - 1);
  return level < kLevels ? kCopies[level] : kCopies[level / kLevels] + kCopies[level % kLevels];
}

int ActionCard::GetPrice() const {
  if (!ACTableDataCache()) return 0;
  const std::vector<int>& prices = card_->PriceList;
  // Levels 0 and 1 both read the first price, and level 3 reads the third.
  if (Level < std::ssize(prices)) return prices.at(std::max(Level, 1) - 1);
  // Beyond the list the price grows per level by the gap between the fourth and fifth entries. The
  // list needs at least five prices, or at() throws.
  return std::abs(prices.at(4) + std::abs(prices.at(4) - prices.at(3)) * (Level - 4));
}

}  // namespace core
