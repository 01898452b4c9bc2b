/*
 * Grants track rewards at most once per level: the claim flag is tested, then set, and after that
 * the parts that are present go to the player, the bag, the record and the equipment store.
 */
#include "core/player/reward.h"

#include "core/equipment_manager.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"

namespace core {

using tables::Tables;

CardPtr MakePlayerCard(int id, int copies) {
  auto card = std::make_shared<ActionCard>(Tables()._PlayerActionCardTable.at(id), 1, tables::CharacterType::Player);
  card->Count = copies;
  return card;
}

bool IsClaimed(const ClaimFlags& claims, int level) {
  const bool* claimed = claims.find(level);
  return claimed && *claimed;
}

bool Reward::Claim(ClaimFlags& claims, int level) const {
  if (IsClaimed(claims, level)) return false;
  claims[level] = true;
  if (coin > 0) Player().AddCoin(coin);
  if (item.id != 0) ItemBagManager::Get().AddItem(item.id, item.quantity);
  if (subscribers > 0) Record().AddSubscriber(subscribers);
  if (equipment.id > 0) EquipmentManager::Get().AddNewEquipment(equipment.id, equipment.quantity);
  // MakePlayerCard throws for an id that the card table lacks, so the table is asked first; such a
  // rune is left out and the claim still succeeds.
  if (rune.id > 0 && Tables()._PlayerActionCardTable.contains(rune.id)) {
    Player().AddToCardPool(MakePlayerCard(rune.id, rune.quantity));
  }
  return true;
}

}  // namespace core
