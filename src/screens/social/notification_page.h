// The list of the stored notifications: the new ones, then the earlier ones, the latest first in each.
#pragma once

#include "core/record/content_records.h"
#include "ui/ui_controller_basic.h"

namespace screens {

struct NotificationContentItem {
  Q_GADGET
  VALUE_FIELD(QString, content)
  VALUE_FIELD(QUrl, accountImage)
  // The name of the notification's type.
  VALUE_FIELD(QString, kind)
  VALUE_FIELD(bool, isRead)
  core::NotificationPtr nd;
};

class NotificationPage : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_LIST(screens::NotificationContentItem, newNotifObjectList)
  PAGE_LIST(screens::NotificationContentItem, oldNotifObjectList)

 public:
  void Show() override;
  void UpdatePage() override { Init(); }
  Q_INVOKABLE void OnClickNotification(bool isNew, int row);

 private:
  void Init();
};

}  // namespace screens
