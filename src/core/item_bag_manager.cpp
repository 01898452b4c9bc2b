/*
 * Keeps the item counts in the player's record and turns gacha items into prizes. Counts change
 * through AddItem alone, which also reports consumption to the quests and sets the save flag.
 * OnUseItem and OnUseItemAll first check the held count, then grant prizes through WinPrize or
 * GachaManager, take the item off and let Presenter show the outcome. A single rune gacha differs:
 * it only offers cards and grants nothing here.
 */
#include "core/item_bag_manager.h"

#include <algorithm>
#include <optional>

#include "core/daily_quest_manager.h"
#include "core/equipment_manager.h"
#include "core/gacha_manager.h"
#include "core/presenter.h"
#include "core/saturating.h"
#include "core/save_port.h"

namespace core {
namespace {

using tables::ItemFunctionType;
using tables::NormalGachaType;
using tables::Tables;

constexpr int kRuneChoices = 3;

// Draws from a normal gacha list and grants the prize. Nothing for a blank.
std::optional<RewardLine> WinPrize(int gachaID) {
  const auto prize = GachaManager::Get().DrawNormalGacha(gachaID).value_or(tables::NormalGachaData{});
  const int id = prize.ReferenceID;
  switch (prize.Type) {
    case NormalGachaType::Skill:
      Player().AddToCardPool(MakePlayerCard(id, prize.Quantity));
      return RewardLine{RewardLine::Kind::Rune, Tables()._PlayerActionCardTable.at(id).RuneImage, prize.Quantity};
    case NormalGachaType::Equipment:
      EquipmentManager::Get().AddNewEquipment(id, prize.Quantity);
      return RewardLine{RewardLine::Kind::Equipment, Tables()._EquipmentTable.at(id).ImageName, prize.Quantity};
    case NormalGachaType::Item: {
      const RewardLine line{RewardLine::Kind::Item, Tables()._ItemTable.at(id).ImageName, prize.Quantity};
      ItemBagManager::Get().AddItem(id, prize.Quantity);
      return line;
    }
    default: return std::nullopt;
  }
}

// Prizes of one kind and picture share a line, in the order of their first win: 3 and then 5 of
// the same item show as 8.
void AddUpByPicture(std::vector<RewardLine>& lines, const RewardLine& prize) {
  for (RewardLine& line : lines) {
    if (line.kind != prize.kind || line.imageName != prize.imageName) continue;
    line.quantity += prize.quantity;
    return;
  }
  lines.push_back(prize);
}

}  // namespace

const ItemCounts& ItemBagManager::Bag() const { return Record().ItemBag; }

void ItemBagManager::AddItem(int id, int quantity) {
  // Holding 2 and consuming 3 gives -1, and neither branch below applies, so the bag keeps its 2.
  // A count of 0 drops the entry instead of storing a zero.
  const int count = SaturatingSum(CheckItemQuantity(id), quantity);
  if (count > 0) Record().ItemBag[id] = count;
  if (count == 0) Record().ItemBag.erase(id);
  // Even a refused consumption counts for the quests.
  if (quantity < 0) DailyQuestManager::Get().UpdateDailyQuestProgress(tables::DailyQuestType::CostItem, id, -quantity);
  SavePort::Get().SetSaveFlag();
}

int ItemBagManager::CheckItemQuantity(int id) const {
  const int* count = Bag().find(id);
  return count ? *count : 0;
}

ItemCounts ItemBagManager::GetFunctionTypeItem(ItemFunctionType type) const {
  ItemCounts items;
  for (const auto& [id, count] : Bag()) {
    const tables::ItemTableData* row = Tables()._ItemTable.find(id);
    if (row && row->FunctionType == type) items[id] = count;
  }
  return items;
}

bool ItemBagManager::IsUseByBag(ItemFunctionType type) const {
  // These are the types that OnUseItem has a branch for. With any other it consumes nothing and
  // still answers true for a held item.
  return type == ItemFunctionType::Gacha || type == ItemFunctionType::ResetAttribute ||
         type == ItemFunctionType::NormalGacha;
}

bool ItemBagManager::OnUseItem(int itemID, bool isRefreshPage, engine::Callback callback) {
  const tables::ItemTableData& item = Tables()._ItemTable.at(itemID);
  if (CheckItemQuantity(itemID) <= 0) return false;
  if (item.FunctionType == ItemFunctionType::NormalGacha) {
    if (const auto prize = WinPrize(item.GachaReferenceID)) Presenter::Get().ShowRewards({*prize}, std::move(callback));
    AddItem(itemID, -1);
  } else if (item.FunctionType == ItemFunctionType::ResetAttribute) {
    Player().ResetCharacterAttribute();
    AddItem(itemID, -1);
  } else if (item.FunctionType == ItemFunctionType::Gacha) {
    // Each entry is offered at most once, and a list of two offers only two. The item is not taken
    // off here: its id goes with the cards to the selection page.
    const auto cards = GachaManager::Get().DrawRune(item.GachaReferenceID, kRuneChoices, true, 0);
    if (!cards.empty()) Presenter::Get().ShowSelectActionCard(cards, itemID, isRefreshPage, std::move(callback));
  }
  if (isRefreshPage) Presenter::Get().UpdatePage(UITAG::ItemBag);
  return true;
}

bool ItemBagManager::OnUseItemAll(int itemID, engine::Callback callback) {
  const tables::ItemTableData& item = Tables()._ItemTable.at(itemID);
  // Fixed before the first draw, so copies that the item wins of itself stay unopened: holding 5
  // and winning 2 more leaves 2.
  const int held = CheckItemQuantity(itemID);
  if (held <= 0) return false;
  if (item.FunctionType == ItemFunctionType::NormalGacha) {
    std::vector<RewardLine> lines;
    for (int i = 0; i < held; ++i) {
      if (const auto prize = WinPrize(item.GachaReferenceID)) AddUpByPicture(lines, *prize);
      AddItem(itemID, -1);
    }
    Presenter::Get().ShowRewards(lines, std::move(callback));
  } else if (item.FunctionType == ItemFunctionType::Gacha) {
    engine::OrderedMap<int, int> runes;
    for (int i = 0; i < held; ++i) {
      if (const CardPtr card = GachaManager::Get().DrawRuneDirectly(item.GachaReferenceID, 0)) {
        Player().AddToCardPool(card);
        // Counts how often a card ID came up: a rune drawn twice shows 2, whatever quantity its
        // entries gave.
        ++runes[card->ID];
      }
      AddItem(itemID, -1);
    }
    Presenter::Get().ShowRuneRewards({runes.begin(), runes.end()});
  }
  return false;
}

}  // namespace core
