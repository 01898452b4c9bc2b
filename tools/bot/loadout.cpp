/*
 * Decides what the bot does with its points, coins, gear and runes, all on the one hero in the
 * record. Improve collects rewards first and shops before it opens packs and dresses, so that the
 * board is laid out from every rune it has by then, and the upgrades go to runes that are in use.
 * Gear is compared by Worth and attacks by DamagePerMana. PickRune and PickProp stand apart from
 * this: they answer a single choice each, between offered runes or between the props in the bag.
 */
#include "bot/loadout.h"

#include <algorithm>
#include <ranges>

#include "bot/tactics.h"
#include "core/daily_quest_manager.h"
#include "core/equipment_manager.h"
#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "core/player/reward.h"
#include "engine/clock.h"
#include "tables/table_manager.h"

namespace bot {
namespace {

using Attribute = core::BasicParameterType;
using core::CardPtr;
using core::EquipmentPtr;
using core::Player;
using core::Record;
using tables::ActionType;
using tables::EquipmentType;
using tables::ItemFunctionType;
using tables::SupportType;
using tables::Tables;

constexpr int kAttackRunes = 3;
constexpr float kUsualEnemies = 2;
// Neither Shop nor Enhance spends below this, which leaves something for the rune upgrades in
// Improve.
constexpr int kCoinsKeptForUpgrades = 300;
constexpr size_t kMostMaterials = 6;
constexpr EquipmentType kSlots[] = {EquipmentType::Weapon, EquipmentType::Armor, EquipmentType::Accessory,
                                    EquipmentType::Phone,  EquipmentType::Lens,  EquipmentType::PhoneAccessory};

core::Character& Hero() { return Record().playerCharacter; }

struct Bonuses {
  int hp, attack, defence, intellect, luck, charm;

  float Worth(Attribute focus) const {
    // The focus counts in full, any other attribute a fifth, and health an eighth. With the focus
    // on ATK, 40 hp, 10 attack and 5 defence are worth 5 + 10 + 1 = 16.
    const auto weighed = [&](int bonus, Attribute of) { return static_cast<float>(bonus) * (of == focus ? 1 : 0.2f); };
    return static_cast<float>(hp) / 8 + weighed(attack, Attribute::ATK) + weighed(defence, Attribute::DEF) +
           weighed(intellect, Attribute::INT) + weighed(luck, Attribute::LUK) + weighed(charm, Attribute::CHR);
  }
};

float Worth(const core::PlayerEquipment& piece, Attribute focus) {
  const tables::EquipmentTableData& row = *piece.data();
  const Bonuses base{row.AdditionalMAXHP, row.AdditionalATK, row.AdditionalDEF,
                     row.AdditionalINT,   row.AdditionalLUK, row.AdditionalCHR};
  const Bonuses growth{row.LevelHp, row.LevelATK, row.LevelDEF, row.LevelINT, row.LevelLUK, row.LevelCHR};
  // A base worth 10 that grows by 2 gives 16 at level 3.
  return base.Worth(focus) + static_cast<float>(piece.level) * growth.Worth(focus);
}

bool IsSkill(const CardPtr& card) { return card->Type() == tables::RuneType::Skill; }

// The skill data is looked at only once the rune is known to be a skill.
bool Is(const CardPtr& card, ActionType type) { return IsSkill(card) && card->SkillTableDataCache()->Type == type; }

float DamagePerMana(const CardPtr& card) {
  // Zero stands for "no attack": LayOutBoard and PickRune test for it. Skills that are not paid
  // for in the normal way fall under it too. Below, a skill that costs nothing counts as costing
  // 1, which avoids a division by zero.
  if (!IsSkill(card) || card->SkillTableDataCache()->ConsumeType != tables::ConsumeType::Normal) return 0;
  return ExpectedDamage(*card, Hero(), kUsualEnemies) /
         static_cast<float>(std::max(1, card->SkillTableDataCache()->Cost));
}

// The supports that add no flat cost; those that do are better left to a player who plans a board.
bool IsWelcomeSupport(const CardPtr& card) {
  return !IsSkill(card) && card->RuneSupportTableDataCache()->CostConstant == 0;
}

void ClaimRewards() {
  for (int level = 1; level <= Hero().Level; ++level) {
    Player().GetLevelGeneralReward(Tables()._PlayerExpTable.at(level));
    Player().GetLevelVIPReward(Tables()._PlayerExpTable.at(level));
  }
  auto& quests = core::DailyQuestManager::Get();
  for (int i = 0; i < std::ssize(quests.DailyQuest()); ++i) quests.CompleteDailyMission(i);
  for (int milestone : {1, 2}) quests.GetDaliyCompleteReward(milestone);
}

void OpenPacks() {
  for (const ItemFunctionType type : {ItemFunctionType::NormalGacha, ItemFunctionType::Gacha}) {
    for (const auto& [item, count] : Player().GetGachaItemList(type)) {
      for (int i = 0; i < count; ++i) core::ItemBagManager::Get().OnUseItem(item, false);
    }
  }
}

// Two points in three go to the focus, the third to health.
void SpendPoints(Attribute focus) {
  while (Player().GetTempUnallocated() > 0) {
    // Each point spent raises the difference by one. At level 10 with three points left it runs
    // through 7, 8 and 9, so the third point goes to health. As it hangs on the level and not on a
    // local counter, the pattern carries on from one call to the next.
    const bool isThird = (Hero().Level - Player().GetTempUnallocated()) % 3 == 0;
    Player().AddLevelUpPoint(isThird ? Attribute::MAXHP : focus, 1);
  }
  Player().ApplyLevelUp();
}

// Buys rune packs, and gear that beats what it wears.
void Shop(Attribute focus) {
  if (engine::Now() > Record().RefreshADTimer) {
    Player().RestockShop();
    Record().RefreshADTimer = engine::Now().addSecs(core::GlobalDefine::RefreshCooldown);
  }
  for (const core::CommodityItemData& offer : Record().CommodityList) {
    const tables::CommodityTableData& good = *offer.CommdityData();
    // The coins are read anew for each offer, since a purchase lowers them. With 1000 coins a
    // price of 700 is still paid, one of 701 is not.
    if (offer.IsSoldOut || Record().Coin < good.Price + kCoinsKeptForUpgrades) continue;
    if (good.Type == tables::CommodityType::Equipment) {
      const core::PlayerEquipment piece(good.ReferenceID);
      const EquipmentPtr* worn = Hero().EquipmentDic.find(piece.data()->EquipmentType);
      // This type is ore, which Enhance uses up and nobody wears.
      if (piece.data()->EquipmentType == EquipmentType::None) continue;
      // An empty slot takes any piece. Otherwise the new one must beat the worn one, levels
      // included, by a full point: against 16 it needs 17.
      if (worn && Worth(piece, focus) < Worth(**worn, focus) + 1) continue;
      core::EquipmentManager::Get().AddNewEquipment(good.ReferenceID, 1);
    } else if (good.Type == tables::CommodityType::Item &&
               Tables()._ItemTable.at(good.ReferenceID).FunctionType == ItemFunctionType::Gacha) {
      core::ItemBagManager::Get().AddItem(good.ReferenceID, good.Amount);
    } else {
      // Skips the payment below, which the two branches above share.
      continue;
    }
    Player().AddCoin(-good.Price);
    Record().SetCommoditySold(good.Id);
    if (good.IsUnique) Record().AddUnavailableCommodity(good.Id);
  }
}

void Dress(Attribute focus) {
  for (const EquipmentType slot : kSlots) {
    const auto pieces = core::EquipmentManager::Get().GetEquipmentListByType(slot);
    const auto best =
        std::ranges::max_element(pieces, {}, [&](const auto& entry) { return Worth(*entry.second, focus); });
    // Without a piece for the slot, max_element returns the end and the slot stays as it is. Equip
    // takes the piece's key in the list, not the piece.
    if (best != pieces.end()) Hero().Equip(slot, best->first);
  }
}

// With ore alone, and only when the piece cannot break.
void Enhance(EquipmentType slot) {
  auto& smith = core::EquipmentManager::Get();
  const EquipmentPtr* piece = Hero().EquipmentDic.find(slot);
  if (!piece || Record().Coin < smith.GetEnchantCost(*piece) + kCoinsKeptForUpgrades) return;
  std::vector<EquipmentPtr> ores;
  for (const auto& [index, ore] : smith.GetEquipmentListByType(EquipmentType::None)) ores.push_back(ore);
  // The ablest ore goes first, so that few pieces are enough.
  std::ranges::stable_sort(ores, std::greater(), [&](const auto& ore) { return smith.GetEquipmentAbility(ore); });
  std::vector<EquipmentPtr> material;
  for (const EquipmentPtr& ore : ores | std::views::take(kMostMaterials)) {
    material.push_back(ore);
    // The pile grows by one ore at a time, and the first pile that cannot fail is used. If even
    // six ores leave a risk, nothing is spent.
    if (smith.GetEnhanceProbability(material, *piece).at(core::EquipmentEnhanceState::Fail) > 0) continue;
    smith.EnhanceEquipment(*piece, material);
    return;
  }
}

// The best attacks, a shield and a heal; then supports, each where it touches the most attacks.
void LayOutBoard() {
  core::Character& hero = Hero();
  // With the board empty, the tests of EquipedRune and CurrentEquipSlot below speak only of what
  // this call has placed.
  hero.RemoveAllRune();
  std::vector<int> free;
  for (const auto& [slot, fixed] : Tables()._PhoneEquipmentTable.at(hero.GetExtendPhoneEquipment()).SlotData) {
    if (!fixed) free.push_back(slot);
  }
  const auto place = [&](const CardPtr& card, bool nearAttacks) {
    // Each free slot is rated by the number of attacks right next to it. A support takes the
    // highest count; for a skill the sign is turned, so it goes where the fewest are, which keeps
    // room around the attacks. With counts of 2, 0 and 1, a support takes the first slot and a
    // skill the second. Among equals the earlier slot wins.
    const auto slot = std::ranges::max_element(free, {}, [&](int tag) {
      const auto attacks = std::ranges::count_if(hero.EquipedRune, [&](const auto& placed) {
        return core::GlobalDefine::DistanceOfRune(tag, placed.first) == 1 && DamagePerMana(placed.second) > 0;
      });
      return nearAttacks ? attacks : -attacks;
    });
    // A full board is no error; the callers need not count the slots.
    if (slot == free.end()) return;
    // The iterator points into `free`, so it has to be used before the erase.
    hero.EquipRune(*slot, card);
    free.erase(slot);
  };

  // A copy, so that the sorting here leaves the hero's own order alone.
  std::vector<CardPtr> pool = hero.CardPool;
  std::ranges::stable_sort(pool, std::greater(), DamagePerMana);
  for (const CardPtr& card : pool | std::views::take(kAttackRunes)) {
    const float share = hero.EquipedRune.size() < 2 ? 0.5f : 0.8f;  // of the best one's worth
    // With a best value of 10, a second attack needs more than 5 and a third more than 8. If no
    // rune attacks at all, 0 > 0 fails and none is placed.
    if (DamagePerMana(card) > DamagePerMana(pool.front()) * share) place(card, false);
  }
  for (const ActionType type : {ActionType::Defence, ActionType::Heal}) {
    const auto card = std::ranges::find_if(pool, [&](const CardPtr& owned) { return Is(owned, type); });
    if (card != pool.end()) place(*card, false);
  }
  // The hand holds three: better any rune than a blank.
  for (const CardPtr& card : pool) {
    if (hero.EquipedRune.size() < 3 && IsSkill(card) && card->CurrentEquipSlot < 0) place(card, false);
  }
  // Slots may run out, so supports that raise attack are offered theirs first. The others keep
  // their order behind them.
  std::ranges::stable_partition(pool, [](const CardPtr& card) {
    return !IsSkill(card) && card->RuneSupportTableDataCache()->Type == SupportType::AttackUp;
  });
  for (const CardPtr& card : pool | std::views::filter(IsWelcomeSupport)) place(card, true);
}

}  // namespace

void Improve(Attribute focus) {
  ClaimRewards();
  SpendPoints(focus);
  Shop(focus);
  OpenPacks();
  Dress(focus);
  LayOutBoard();
  // Takes each rune as far as it goes before the next one, so the earlier ones may use up what the
  // later ones need.
  for (const auto& [slot, card] : Hero().EquipedRune) {
    while (card->IsLevelUpAvaliable() && Player().UpgradeCard(card)) continue;
  }
  // This comes after the runes because it only spends what lies above the reserve.
  for (const EquipmentType slot : {EquipmentType::Weapon, EquipmentType::Armor}) Enhance(slot);
}

CardPtr PickRune(const std::vector<CardPtr>& offers, Attribute focus) {
  // The highest score wins. An attack that suits the focus gets 120, a rune already on the board
  // 100, and a welcome support not yet owned 50; damage per mana is added for skills. A suitable
  // attack in use thus starts from 220. There must be at least one offer, as max needs an element.
  return std::ranges::max(offers, {}, [&](const CardPtr& card) {
    const CardPtr owned = Hero().GetCardFromPool(card->ID);
    const float inUse = owned && owned->CurrentEquipSlot >= 0 ? 100 : 0;
    if (!IsSkill(card)) return inUse + (!owned && IsWelcomeSupport(card) ? 50 : 0);
    // A new character with a single point in the focus shows whether the skill gains from that
    // attribute: if so, its addition is above zero.
    core::Character specialist;
    specialist.UnallocatedPoint = 1;
    specialist.AddBasicAttribute(focus, 1);
    const bool suits = DamagePerMana(card) > 0 &&
                       core::GlobalDefine::CalcAtrributeAdittion(*card->SkillTableDataCache(), specialist) > 0;
    return inUse + (suits ? 120 : 0) + DamagePerMana(card);
  });
}

int PickProp(ItemFunctionType type, Attribute focus) {
  // Stays 0, for no prop, unless some item is worth more than nothing.
  int best = 0;
  float bestWorth = 0;
  for (const auto& [id, count] : core::ItemBagManager::Get().GetFunctionTypeItem(type)) {
    const tables::ItemTableData& row = Tables()._ItemTable.at(id);
    const Bonuses bonuses{row.MAXStageHPExtend, row.attackStageExtend, row.defendStageExtend,
                          row.intStageExtend,   row.lukStageExtend,    row.chrStageExtend};
    // An action is worth 2, and without one 0.1 still lifts a prop without bonuses above none at
    // all. Each additional level takes off a point: bonuses of 3 with an action and two levels
    // give 3 + 2 - 2 = 3.
    const float worth = bonuses.Worth(focus) + (row.ActionID != 0 ? 2 : 0.1f) - static_cast<float>(row.AdditionalLevel);
    if (worth > bestWorth) std::tie(best, bestWorth) = std::pair(id, worth);
  }
  return best;
}

}  // namespace bot
