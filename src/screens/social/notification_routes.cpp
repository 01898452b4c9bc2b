// Whom a notification comes from, and where a tap on its banner or row leads.
#include <algorithm>

#include "core/player/player_controller.h"
#include "core/save_port.h"
#include "screens/battle/ui_hashtag_select.h"
#include "screens/home/ui_item_bag.h"
#include "screens/social/news_content.h"
#include "screens/social/ui_message.h"
#include "screens/social/ui_push_notification.h"
#include "services/image_loader.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::Player;
using tables::PushNotifType;
using tables::Tables;
using ui::UITAG;

// Lends its avatar to the kinds of notification that name no sender.
constexpr int kAppAccount = 30000;

// The account is not in the message table; it comes from the script that the row's file holds. A
// script that can't be loaded gives 0.
int AccountOfChat(int messageID) {
  const auto script = core::MessageData::LoadMessageFromJson(Tables()._MessageTable.at(messageID).Filename);
  return script ? script->GetAccount() : 0;
}

// A banner can be tapped over a popup, and the page that it leads to would open underneath.
template <class T>
T& Uncovered(UITAG tag) {
  // The loop walks a copy, so a Close that takes its page off the stack can't upset the iterators.
  // It goes from the top down and stops at the first page that is no popup.
  const std::vector<ui::UIControllerBasic*> stack = ui::Screens().Stack();
  for (auto page = stack.rbegin(); page != stack.rend() && (*page)->uiType == T::PopUp; ++page) (*page)->Close();
  return ui::Page<T>(tag);
}

void OpenChat(int messageID) {
  // Looked up before Uncovered, so that a tap that leads nowhere leaves the open popups alone.
  const core::MessagePtr thread = Player().GetMessageByAccount(AccountOfChat(messageID));
  if (!thread) return;
  auto& chat = Uncovered<UIMessage>(UITAG::Message);
  chat.Show();
  chat.SetTalk(thread);
}

// A post that the player doesn't have opens nothing and closes no popup. Otherwise the popups go
// first, and the post is then looked up again and passed by value.
void OpenPost(int postID) {
  if (Player().GetPostByID(postID)) Uncovered<NewsContent>(UITAG::NewsContent).Show(*Player().GetPostByID(postID));
}

void OpenLevel(int tag) {
  const tables::LevelTableData* level = Tables()._LevelTable.find(tag);
  if (!level) return;
  // A level that is not among the record's BattleTags can't be set up directly, so the tap leads
  // to the stage selection instead.
  if (std::ranges::count(core::Record().BattleTags, tag) == 0) return ui::Page(UITAG::StageSelect).Show();
  auto& setup = Uncovered<UIHashtagSelect>(UITAG::HashtagSelect);
  setup.ShowWithRegion(level->RegionType, tables::LevelType::STORY);
  setup.OnClickBattleTag(tag);
}

// Equipment can be held more than once, so the bag also needs a place in the inventory, and the
// last match wins: with ids 4, 9, 4, a tap for 4 gives place 2. Without a match, and for plain
// items, for which the loop doesn't run, the place stays 0.
void OpenInBag(int id, bool isEquipment) {
  int last = 0;
  const std::vector<core::EquipmentPtr>& inventory = core::Record().EquipmentInvetory;
  for (int i = 0; isEquipment && i < std::ssize(inventory); ++i) {
    if (inventory[i]->id == id) last = i;
  }
  auto& bag = Uncovered<UIItemBag>(UITAG::ItemBag);
  bag.Show();
  bag.ShowInfo(id, isEquipment, last);
}

}  // namespace

// What ActionRef means depends on the type: a message, whose script names the account, or a post,
// which knows its author. Items, runes and equipment carry the account in AdditionalRef. A post
// that can't be found is logged and gives an empty URL.
QUrl UIPushNotification::GetPushNotificationAvatar(const core::NotificationData& notification) {
  using services::ImageLoader;
  const tables::PushNotificationData& row = *notification.Data();
  switch (row.Type) {
    case PushNotifType::Message: return ImageLoader::GetAvatarByID(AccountOfChat(row.ActionRef));
    case PushNotifType::Post:
      if (const auto* post = Player().GetPostByID(row.ActionRef)) return ImageLoader::GetAvatarByID(post->AccountID());
      engine::LogInfo("pData not exist : " + QString::number(row.ActionRef));
      return {};
    case PushNotifType::Item:
    case PushNotifType::Rune:
    case PushNotifType::Equipment: return ImageLoader::GetAvatarByID(row.AdditionalRef);
    default: return ImageLoader::GetAvatarByID(kAppAccount);
  }
}

// The notification counts as read even if its type leads nowhere or its target can't be found,
// because the mark is set before the type is looked at.
void UIPushNotification::OnClickPushnotification(core::NotificationPtr notification) {
  notification->IsRead = true;
  core::SavePort::Get().SetSaveFlag();
  const tables::PushNotificationData& row = *notification->Data();
  switch (row.Type) {
    case PushNotifType::None:
    case PushNotifType::Notification: return;
    case PushNotifType::Message: return OpenChat(row.ActionRef);
    case PushNotifType::Post: return OpenPost(row.ActionRef);
    case PushNotifType::Item:
    case PushNotifType::Reward: return OpenInBag(row.ActionRef, /*isEquipment=*/false);
    case PushNotifType::Rune: return ui::Page(UITAG::CardDeck).Show();
    case PushNotifType::Battle:
    case PushNotifType::Side: return OpenLevel(row.ActionRef);
    case PushNotifType::Equipment: return OpenInBag(row.ActionRef, /*isEquipment=*/true);
  }
}

}  // namespace screens
