/*
 * Keeps the pieces in the player's record and runs the blacksmith's attempts to enhance one of
 * them. A piece's stats are boiled down to one ability number, which sets both the price of an
 * attempt and, compared with the material, its odds. An attempt rolls once, then raises the piece,
 * leaves it or destroys it, and uses up material and coins. Added ore and successful attempts are
 * reported to the daily quests. Pieces are told apart by pointer, so each inventory entry needs an
 * object of its own.
 */
#include "core/equipment_manager.h"

#include <algorithm>

#include "core/daily_quest_manager.h"
#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/save_port.h"
#include "engine/numbers.h"
#include "engine/random.h"

namespace core {
namespace {

using tables::DailyQuestType;
using tables::EquipmentType;

const tables::EquipmentTableData& RowOf(const EquipmentPtr& piece) {
  return tables::Tables()._EquipmentTable.at(piece->id);
}

// Ore is equipment that fits no slot.
bool IsOre(const EquipmentPtr& piece) { return RowOf(piece).EquipmentType == EquipmentType::None; }

// Called for successes only. Two ores and a sword report one success, one use of equipment and two
// uses of ore. Without material only the success is reported, because all_of is true for an empty
// list.
void CountEnhancementForQuests(const std::vector<EquipmentPtr>& material) {
  DailyQuestManager& quests = DailyQuestManager::Get();
  quests.UpdateDailyQuestProgress(DailyQuestType::EnhanceEquipSuccess, 0, 0);
  if (!std::ranges::all_of(material, IsOre)) quests.UpdateDailyQuestProgress(DailyQuestType::EnhanceWithEquip, 0, 0);
  for (const EquipmentPtr& piece : material) {
    if (IsOre(piece)) quests.UpdateDailyQuestProgress(DailyQuestType::EnhanceWithOre, piece->id, 1);
  }
}

// Even a phone comes off without a question: a destroyed piece cannot stay worn.
void TakeOffIfWorn(const EquipmentPtr& piece) {
  Character& hero = Record().playerCharacter;
  const EquipmentType slot = RowOf(piece).EquipmentType;
  const EquipmentPtr* worn = hero.EquipmentDic.find(slot);
  // Compares the pointers, so an equal copy in the slot stays on.
  if (worn && *worn == piece) hero.TakeOff(slot);
}

}  // namespace

const std::vector<EquipmentPtr>& EquipmentManager::Inventory() const { return Record().EquipmentInvetory; }

void EquipmentManager::AddEquipment(const EquipmentPtr& pe, int quantity) {
  const tables::EquipmentTableData& row = RowOf(pe);
  for (int i = 0; i < quantity; ++i) {
    // A copy has its own level, and deleting it leaves the others in place. The same pointer added
    // twice would be levelled and deleted as one.
    Record().EquipmentInvetory.push_back(i == 0 ? pe : std::make_shared<PlayerEquipment>(*pe));
    Player().SetNewEquipmentFlag(row.EquipmentType);
    if (IsOre(pe)) DailyQuestManager::Get().UpdateDailyQuestProgress(DailyQuestType::GatherEquipment, row.Id, 1);
  }
  // Set even when the quantity is 0 or less and nothing was added.
  SavePort::Get().SetSaveFlag();
}

void EquipmentManager::AddNewEquipment(int id, int quantity) {
  AddEquipment(std::make_shared<PlayerEquipment>(id), quantity);
}

// Does nothing if the piece is not in the inventory.
void EquipmentManager::DeleteEquipment(EquipmentPtr pe) { std::erase(Record().EquipmentInvetory, pe); }

// An inventory of sword, ore, sword gives the keys 0 and 2 for swords. The keys hold only until
// the inventory changes. Pieces without a table row are left out.
engine::OrderedMap<int, EquipmentPtr> EquipmentManager::GetEquipmentListByType(EquipmentType targetType) const {
  engine::OrderedMap<int, EquipmentPtr> pieces;
  const std::vector<EquipmentPtr>& inventory = Inventory();
  for (int position = 0; position < std::ssize(inventory); ++position) {
    const tables::EquipmentTableData* row = inventory[position]->data();
    if (row && row->EquipmentType == targetType) pieces[position] = inventory[position];
  }
  return pieces;
}

int EquipmentManager::GetEquipmentAbility(const EquipmentPtr& equip) const {
  const tables::EquipmentTableData& row = RowOf(equip);
  const auto stat = [&](int base, int perLevel) { return static_cast<float>(base + perLevel * equip->level); };
  // Five MAXHP weigh as much as one ATK, DEF or INT, and two LUK, CHR or HUM do too. At level 2,
  // MAXHP 50 with 10 per level gives 14, ATK 5 with 1 per level gives 7 and LUK 3 gives 1.5: 22.5
  // in all, rounded to 22.
  return engine::RoundToEven(stat(row.AdditionalMAXHP, row.LevelHp) / 5 + stat(row.AdditionalATK, row.LevelATK) +
                             stat(row.AdditionalDEF, row.LevelDEF) + stat(row.AdditionalINT, row.LevelINT) +
                             stat(row.AdditionalLUK, row.LevelLUK) / 2 + stat(row.AdditionalCHR, row.LevelCHR) / 2 +
                             stat(row.AdditionalHUM, row.LevelHUM) / 2);
}

// Depends on the target alone, so better material does not raise the price.
int EquipmentManager::GetEnchantCost(const EquipmentPtr& target) const {
  return GetEquipmentAbility(target) * GlobalDefine::CostPerAttribute;
}

engine::OrderedMap<EquipmentEnhanceState, float> EquipmentManager::GetEnhanceProbability(
    const std::vector<EquipmentPtr>& material, const EquipmentPtr& targetEquipment) const {
  int worth = 0;
  for (const EquipmentPtr& piece : material) worth += GetEquipmentAbility(piece);
  // The 1 keeps the divisor above zero for a piece with no ability. Material worth 30 against an
  // ability of 59 gives 0.5.
  const float ratio = static_cast<float>(worth) / static_cast<float>(GetEquipmentAbility(targetEquipment) + 1);
  const auto chance = [&](float base) {
    // Falls as the level rises: a ratio of 0.5 and a base of 0.8 give 0.4 at level 0 and 0.2 at
    // level 1.
    return std::min(ratio * (base / static_cast<float>(targetEquipment->level + 1)), 1.0f);
  };
  const float success = chance(GlobalDefine::EnhanceEquipmentSuccess);
  const float noChange = chance(GlobalDefine::EnhanceEquipmentNoChange);
  // The three odds add up to 1 either way. Chances of 0.7 and 0.6 become 0.7, 0.3 and no risk,
  // while 0.2 and 0.3 leave 0.5 for failure.
  const bool isSafe = success + noChange > 1;

  engine::OrderedMap<EquipmentEnhanceState, float> odds;
  odds[EquipmentEnhanceState::Success] = success;
  odds[EquipmentEnhanceState::NoChange] = isSafe ? 1 - success : noChange;
  odds[EquipmentEnhanceState::Fail] = isSafe ? 0 : 1 - (success + noChange);
  return odds;
}

EquipmentEnhanceState EquipmentManager::EnhanceEquipment(EquipmentPtr pe, std::vector<EquipmentPtr> material) {
  using enum EquipmentEnhanceState;
  const auto odds = GetEnhanceProbability(material, pe);
  // Taken before the roll, because a success raises the level and with it the ability that the
  // price is based on.
  const int cost = GetEnchantCost(pe);
  // Returns before anything is rolled or used up, so this Fail leaves the piece, the material and
  // the coins as they were.
  if (Record().Coin < cost) return Fail;

  const float roll = static_cast<float>(engine::RandomInt(0, 100)) / 100;
  EquipmentEnhanceState result = NoChange;
  if (roll < odds.at(Success)) {
    result = Success;
    Player().AddEquipmentLevel(pe);
    CountEnhancementForQuests(material);
  } else if (roll >= odds.at(NoChange) + odds.at(Success)) {
    result = Fail;
    // Comes before the deletion, so that the hero never wears a piece that the inventory has lost.
    TakeOffIfWorn(pe);
    DeleteEquipment(pe);
  }
  // Material and coins are spent whatever the roll brought.
  for (const EquipmentPtr& piece : material) DeleteEquipment(piece);
  Player().AddCoin(-cost);
  return result;
}

}  // namespace core
