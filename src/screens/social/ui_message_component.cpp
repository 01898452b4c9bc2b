/*
 * Turns a line of chat history into the values its bubble shows, and hands over the gift a line
 * may carry. MakeBubble leaves the line as it is, and TakeGift changes it, so a bubble made before
 * the gift was taken has to be made again. The state of a gift lives in the line's CanGetGift and
 * IsGetGift, from which both the button and the handover are decided.
 */
#include "screens/social/ui_message_component.h"

#include "core/equipment_manager.h"
#include "core/item_bag_manager.h"
#include "engine/enum_names.h"
#include "services/image_loader.h"
#include "ui/popups/ui_reward_pop_up.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using services::ImageLoader;
using tables::Tables;

constexpr int kTakeText = 283, kTakenText = 284, kMissedText = 285;

QUrl RuneIcon(int card) {
  return ImageLoader::LoadRuneImageByFilename(Tables()._PlayerActionCardTable.at(card).IconImage);
}

// Shows one thing, the first that is set of item, equipment and skill; the last branch takes it
// that the skill is set. A gift that cannot be had reads as missed, even if it is also marked as
// taken.
void DescribeGift(UIMessageComponent& bubble, const core::History& line) {
  if (line.Item != 0) {
    bubble.picture = ImageLoader::LoadItemImage(line.Item);
    bubble.text = Tables().GetItemContentText(Tables()._ItemTable.at(line.Item).NameID);
  } else if (line.Equipment != 0) {
    bubble.picture = ImageLoader::LoadEquipmentImage(line.Equipment);
    bubble.text = Tables().GetEquipmentContentText(Tables()._EquipmentTable.at(line.Equipment).NameID);
  } else {
    bubble.picture = RuneIcon(line.Skill);
    bubble.text = Tables().GetPlayerSkillContentText(Tables()._PlayerSkillTable.at(line.Skill).NameID);
  }
  bubble.giftWaits = line.CanGetGift && !line.IsGetGift;
  bubble.giftButtonText = ui::Text(!line.CanGetGift ? kMissedText : line.IsGetGift ? kTakenText : kTakeText);
}

}  // namespace

UIMessageComponent MakeBubble(const core::MessageData& thread, const core::History& line, bool isFresh) {
  UIMessageComponent bubble;
  bubble.frame = engine::EnumName(line.Frame);
  bubble.isPlayer = line.isPlayer;
  bubble.isFresh = isFresh;
  // A line without an account of its own belongs to the account of the thread. A click on the
  // bubble opens the profile of the same account.
  bubble.CacheAccount = line.AccountID != 0 ? line.AccountID : thread.AcccountID;
  bubble.avatar = ImageLoader::GetAvatarByID(bubble.CacheAccount);
  switch (line.Frame) {
    case core::MessageFrameType::PHOTO: bubble.picture = ImageLoader::LoadMessageImage(line.File); break;
    case core::MessageFrameType::NORMAL: bubble.text = Tables().GetMessageContentText(line.MessageContent); break;
    case core::MessageFrameType::GIFT: DescribeGift(bubble, line); break;
    // Other frames, such as a like, carry neither words nor picture; the page has the frame's name
    // to go by.
    default: break;
  }
  return bubble;
}

// The exchange marks the gift as taken and returns the old mark: the first call gets false and
// goes on, a second gets true and stops. If the gift cannot be had, the mark is left alone. Unlike
// the bubble, this handles item, equipment and skill separately, so a line with two of them gives
// both.
void TakeGift(core::History& line) {
  if (!line.CanGetGift || std::exchange(line.IsGetGift, true)) return;
  std::vector<std::pair<QUrl, int>> rewards;
  if (line.Item > 0) {
    core::ItemBagManager::Get().AddItem(line.Item, line.ItemQuantity);
    rewards.emplace_back(ImageLoader::LoadItemImage(line.Item), line.ItemQuantity);
  }
  if (line.Equipment > 0) {
    core::EquipmentManager::Get().AddNewEquipment(line.Equipment, line.EquipmentQuantity);
    rewards.emplace_back(ImageLoader::LoadEquipmentImage(line.Equipment), line.EquipmentQuantity);
  }
  if (line.Skill > 0) {
    // Cards join the pool one by one, while the popup shows them as one entry with the quantity.
    for (int i = 0; i < line.SkillQuantity; ++i) core::Player().AddToCardPool(core::MakePlayerCard(line.Skill));
    rewards.emplace_back(RuneIcon(line.Skill), line.SkillQuantity);
  }
  ui::Page<ui::UIRewardPopUp>(ui::UITAG::RewardPopUp).ShowWithReward(rewards);
}

}  // namespace screens

#include "moc_ui_message_component.cpp"
