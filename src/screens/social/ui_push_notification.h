// The banners that announce notifications, one after another. They wait while a level runs.
#pragma once

#include <deque>

#include "core/record/content_records.h"
#include "engine/view/pointer_area.h"
#include "ui/ui_controller_basic.h"

namespace screens {

class UIPushNotification : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(QUrl, avatar)
  PAGE_STATE(QString, MessageText)
  // The name of the notification's type.
  PAGE_STATE(QString, Kind)
  // Otherwise it rests below the bar, which then holds the way back from the page on top.
  PAGE_STATE(bool, CoversTopBar)

 public:
  void PushMessage(core::NotificationPtr pData, float delayTime);
  void OnClick();
  void OnPointerExit(QPointF delta);

  // Empty for a post that the feed lacks.
  static QUrl GetPushNotificationAvatar(const core::NotificationData& notification);
  // Marks the notification as read and opens what it is about.
  static void OnClickPushnotification(core::NotificationPtr notification);

 protected:
  void Update() override;

 private:
  static bool IsInLevel();
  void PrepareMessage();
  void PopMessage();
  void PlayNotificationAnimation();

  std::deque<std::pair<core::NotificationPtr, float>> NotificationMessage;
  core::NotificationPtr shown_;
  float DelayTimer = 0;
  bool isSetDelay = false;
  float WaitForAnimation = 0;
};

// The banner itself, which is tapped or swiped away.
class NotificationBanner : public view::PointerArea {
  Q_OBJECT
  PAGE_STATE(screens::UIPushNotification*, page)

 protected:
  void OnDrag(const view::PointerEvent& event) override;
  void OnPointerUp(const view::PointerEvent& event) override;
  void OnPointerCancel(const view::PointerEvent&) override {}

 private:
  bool Covers(QPointF canvasPoint) const;
};

}  // namespace screens
