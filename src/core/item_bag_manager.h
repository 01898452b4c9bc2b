// The player's item bag: adding and consuming items, and using those that can be opened.
#pragma once

#include "core/player/player_controller.h"
#include "engine/callback.h"
#include "engine/singleton.h"

namespace core {

class ItemBagManager : public engine::Singleton<ItemBagManager> {
 public:
  const ItemCounts& Bag() const;

  // A negative quantity consumes. Consuming more than is held takes nothing.
  void AddItem(int id, int quantity);
  int CheckItemQuantity(int id) const;
  ItemCounts GetFunctionTypeItem(tables::ItemFunctionType type) const;
  bool IsUseByBag(tables::ItemFunctionType type) const;

  // False when the item is not held. The callback runs once the player has seen or chosen the prize.
  bool OnUseItem(int itemID, bool isRefreshPage, engine::Callback callback = {});
  // Opens every copy of a gacha item. Always answers false.
  bool OnUseItemAll(int itemID, engine::Callback callback = {});
};

}  // namespace core
