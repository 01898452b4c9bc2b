// Sharing a gallery photo as a story: it runs for the photo's waiting time and then pays out.
#include <cmath>

#include "core/daily_quest_manager.h"
#include "core/equipment_manager.h"
#include "core/gallery_manager.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "core/record/save_system.h"
#include "engine/clock.h"
#include "engine/random.h"

namespace core {
namespace {

using tables::Tables;

// Row of the story that is running. ShareStory sets currentUseStory and CompleteShareStory puts it
// back to 0; at() throws when the stored id has no row.
const tables::ShareStoryTableData& SharedPhoto() { return Tables()._ShareStoryTable.at(Record().currentUseStory); }

// Takes one piece. An id of 0 or less stands for no sticker, and false tells ShareStory to leave
// the matching sticker fields as they are.
bool TakeFromBag(int itemID) {
  if (itemID <= 0 || ItemBagManager::Get().CheckItemQuantity(itemID) < 1) return false;
  ItemBagManager::Get().AddItem(itemID, -1);
  return true;
}

// The draw starts above 0, so a probability of 0 never drops.
int DrawDrop(int id, float probability) { return id > 0 && engine::RandomFloat(0.01f, 1) <= probability ? id : 0; }

}  // namespace

// storyIndex is a position in PhotoList, so the row is fetched before RemovePhoto runs.
void PlayerController::ShareStory(int storyIndex, int hashtagID, int itemID, QPointF posOfItem, QPointF posOfHashtag) {
  const tables::ShareStoryTableData& photo = Tables()._ShareStoryTable.at(gameData->PhotoList.at(storyIndex));
  gameData->currentUseStory = photo.Id;
  // WaitingTime counts minutes: 30 gives 1800 seconds. The qint64 factor makes the product 64 bits
  // wide.
  gameData->ShareStoryEndTime = engine::Now().addSecs(qint64{60} * photo.WaitingTime);
  if (TakeFromBag(itemID)) {
    gameData->ShareStoryAdditionItem = itemID;
    gameData->ShareStoryAdditionItemPos.emplace(posOfItem.x(), posOfItem.y());
  }
  // The hashtag is taken after the item, so if both ids are equal and the bag holds one piece,
  // only the item sticker counts.
  if (TakeFromBag(hashtagID)) {
    gameData->ShareStoryAdditionHashtag = hashtagID;
    gameData->ShareStoryAdditionHashtagPos.emplace(posOfHashtag.x(), posOfHashtag.y());
  }
  GalleryManager::Get().RemovePhoto(storyIndex);
  DailyQuestManager::Get().UpdateDailyQuestProgress(tables::DailyQuestType::ShareStory, 0, 0);
  SaveSystem::SaveGame(*gameData);
}

// Draws the two drops and leaves the other fields at their defaults. A further call draws again,
// so the result that was shown has to be the one handed to CompleteShareStory.
tables::ShareStoryTableData PlayerController::PredictShareStoryResult() const {
  const tables::ShareStoryTableData& photo = SharedPhoto();
  tables::ShareStoryTableData result;
  result.ItemID = DrawDrop(photo.ItemID, photo.ItemProbability);
  result.EquipmentID = DrawDrop(photo.EquipmentID, photo.EquipmentProbability);
  return result;
}

// Raises compound in list order: 100 coins with multipliers 0.5 and 0.2 become 150 and then 180.
// Ids of 0 or less are empty places and are skipped.
ShareStoryAmounts RaiseByStickers(ShareStoryAmounts amounts, std::initializer_list<int> stickers) {
  for (int sticker : stickers) {
    if (sticker <= 0) continue;
    const tables::ItemTableData& item = Tables()._ItemTable.at(sticker);
    amounts.coin += amounts.coin * item.ShareStoryCoinMutiplier;
    amounts.subscribers += amounts.subscribers * item.ShareStorySubscribeMutiplier;
  }
  return amounts;
}

ShareStoryPayout PlayerController::GetShareStoryPayout() const {
  const ShareStoryAmounts raised =
      RaiseByStickers({static_cast<float>(SharedPhoto().Coin), static_cast<float>(SharedPhoto().Subscriber)},
                      {gameData->ShareStoryAdditionHashtag, gameData->ShareStoryAdditionItem});
  // Rounding down waits until both stickers are applied: 15 coins raised twice by 0.25 make
  // 23.4375 and pay 23, while rounding in between would pay 22.
  return {static_cast<int>(std::floor(raised.coin)), static_cast<int>(std::floor(raised.subscribers))};
}

void PlayerController::CompleteShareStory(const tables::ShareStoryTableData& predictResult) {
  const tables::ShareStoryTableData& photo = SharedPhoto();
  // Must come before the resets below, because the payout is worked out from currentUseStory and
  // the two sticker fields.
  const ShareStoryPayout payout = GetShareStoryPayout();
  // The prediction only decides whether a drop is given; id and quantity come from the photo's
  // row.
  if (predictResult.ItemID > 0) ItemBagManager::Get().AddItem(photo.ItemID, photo.ItemQuantity);
  if (predictResult.EquipmentID > 0)
    EquipmentManager::Get().AddNewEquipment(photo.EquipmentID, photo.EquipmentQuantity);
  gameData->AddSubscriber(payout.subscribers);
  AddCoin(payout.coin);
  gameData->currentUseStory = 0;
  // MinDate marks that no story is running, which GetShareStoryProgress reports as -1.
  gameData->ShareStoryEndTime = MinDate();
  gameData->ShareStoryAdditionHashtag = 0;
  gameData->ShareStoryAdditionItem = 0;
  SaveSystem::SaveGame(*gameData);
}

// Share of the waiting time that has passed, or -1 without a story. With 10 minutes of waiting and
// 150,000 ms left it is 1 - 150,000 / 600,000 = 0.75. It passes 1 once the end time is over.
float PlayerController::GetShareStoryProgress() const {
  if (gameData->ShareStoryEndTime == MinDate()) return -1;
  const double duration = 60'000.0 * SharedPhoto().WaitingTime;
  // A story without waiting time is complete at once; this also keeps the division below from a
  // zero duration.
  if (duration <= 0) return 1;
  return static_cast<float>(1 - static_cast<double>(engine::Now().msecsTo(gameData->ShareStoryEndTime)) / duration);
}

}  // namespace core
