/*
 * Rebuilds both lists from the player's stored notifications whenever the page is shown or
 * updated, and hands a tap on a row to UIPushNotification. A row copies its texts and read mark
 * but also keeps the notification itself, so a tap acts on the stored one.
 */
#include "screens/social/notification_page.h"

#include <ranges>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/save_port.h"
#include "engine/enum_names.h"
#include "screens/social/ui_push_notification.h"

namespace screens {
namespace {

std::vector<NotificationContentItem> LatestFirst(const std::vector<core::NotificationPtr>& notifications) {
  std::vector<NotificationContentItem> rows;
  for (const core::NotificationPtr& nd : notifications | std::views::reverse) {
    rows.push_back({core::GlobalDefine::GetPushnotificationText(*nd->Data()),
                    UIPushNotification::GetPushNotificationAvatar(*nd), engine::EnumName(nd->Data()->Type), nd->IsRead,
                    nd});
  }
  return rows;
}

}  // namespace

TEMPLATE_TYPE(NotificationPage);

void NotificationPage::Show() {
  UIControllerBasic::Show();
  Init();
}

void NotificationPage::Init() {
  core::PlayerController& player = core::Player();
  player.CheckNotificationDataAvailable();
  // Must come before the lists are built: each row copies IsRead and would not notice a later
  // change.
  player.SetNotificationAsRead();
  newNotifObjectList.Assign(LatestFirst(player.GetNewNotification()));
  oldNotifObjectList.Assign(LatestFirst(player.GetOldNotification()));
  player.SetRenewNotifFlag();
  core::SavePort::Get().SetSaveFlag();
}

// `row` counts within the list that `isNew` picks, latest first, not within the player's own
// order.
void NotificationPage::OnClickNotification(bool isNew, int row) {
  UIPushNotification::OnClickPushnotification((isNew ? newNotifObjectList : oldNotifObjectList).at(row).nd);
}

}  // namespace screens

#include "moc_notification_page.cpp"
