// What the tests of the reward, quest, gacha and store pages share.
#pragma once

#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace test {

class RewardPagesTest : public ScreenTest {
 protected:
  static constexpr int kRunePack = 2001;

  static int Held(int item) { return core::ItemBagManager::Get().CheckItemQuantity(item); }
  static void Give(int item, int count) { core::ItemBagManager::Get().AddItem(item, count); }

  static int RuneCopies() {
    int copies = 0;
    for (const core::CardPtr& card : core::Record().playerCharacter.CardPool) copies += card->Count;
    return copies;
  }

  // One number that grows with every kind of reward.
  static int Wealth() {
    const core::GameData& record = core::Record();
    int wealth = record.Coin + RuneCopies() + static_cast<int>(record.EquipmentInvetory.size()) +
                 record.GetSubscriberCountByType(tables::SubscriberType::Total);
    for (const auto& [item, count] : record.ItemBag) wealth += count;
    return wealth;
  }

  void Open(const QString& page) {
    Do("open " + page);
    Wait(0.5);
  }

  void Back() {
    Do("back");
    Wait(0.4);
  }
};

}  // namespace test
