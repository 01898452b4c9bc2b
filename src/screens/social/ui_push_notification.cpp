/*
 * Shows queued notifications one at a time as banners and lets the player tap or swipe them away.
 * Update drives it: PrepareMessage takes the delay of the front message, PopMessage shows it once
 * the delay is over, and isSetDelay falls when the banner's time is up, so that the next message
 * starts its own delay. NotificationBanner turns pointer events into OnClick and OnPointerExit.
 */
#include "screens/social/ui_push_notification.h"

#include "core/global_define.h"
#include "engine/clock.h"
#include "engine/enum_names.h"
#include "engine/view/window.h"
#include "flow/game_controller.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

constexpr float kBannerSeconds = 2.5f;
constexpr qreal kSwipeStep = 30;
constexpr qreal kLongestTap = 60;

bool HasBackArrow(const ui::UIControllerBasic* page) {
  return page->uiType == ui::UIControllerBasic::StackedNormal || page->uiTag == ui::UITAG::AudienceProfile;
}

}  // namespace

TEMPLATE_TYPE(UIPushNotification);
TEMPLATE_TYPE(NotificationBanner);

void UIPushNotification::PushMessage(core::NotificationPtr pData, float delayTime) {
  // PrepareMessage closes the page when the queue runs out, so a new message has to open it again.
  if (!IsShow()) Show();
  NotificationMessage.emplace_back(std::move(pData), delayTime);
}

bool UIPushNotification::IsInLevel() {
  const flow::GameState state = flow::Game().gamestate;
  return state == flow::GameState::Battle || state == flow::GameState::Level;
}

// A level covers the app: the banner on screen goes, and the others wait for home.
void UIPushNotification::Update() {
  if (IsInLevel()) return SetBool("End", true);
  CoversTopBar = std::ranges::none_of(ui::Screens().ShownPages(), HasBackArrow);
  if (!isSetDelay) PrepareMessage();
  // With a delay of 1 second, the banner comes after 1 second and the next message's delay begins
  // about 2.5 seconds later.
  DelayTimer -= engine::DeltaTime();
  if (DelayTimer <= 0 && WaitForAnimation <= 0) PopMessage();
  WaitForAnimation -= engine::DeltaTime();
  if (DelayTimer <= 0 && WaitForAnimation <= 0) isSetDelay = false;
}

void UIPushNotification::PrepareMessage() {
  if (NotificationMessage.empty()) return Close();
  DelayTimer = NotificationMessage.front().second;
  isSetDelay = true;
}

void UIPushNotification::PopMessage() {
  // Update gets here with an empty queue too, since closing the page in PrepareMessage does not
  // end that Update.
  if (NotificationMessage.empty()) return;
  shown_ = NotificationMessage.front().first;
  NotificationMessage.pop_front();
  WaitForAnimation = kBannerSeconds;
  MessageText = core::GlobalDefine::GetPushnotificationText(*shown_->Data());
  avatar = GetPushNotificationAvatar(*shown_);
  Kind = engine::EnumName(shown_->Data()->Type);
  PlayNotificationAnimation();
}

void UIPushNotification::PlayNotificationAnimation() {
  SetBool("End", false);
  SetTrigger("Push");
}

void UIPushNotification::OnClick() {
  // Its page would open over the level and outlive it.
  if (IsInLevel()) return;
  SetBool("End", true);
  if (shown_) OnClickPushnotification(shown_);
}

void UIPushNotification::OnPointerExit(QPointF delta) {
  // Upward movement is negative, and delta is the step of a single event: -35 dismisses the
  // banner, -20 does not.
  if (-delta.y() >= kSwipeStep) SetBool("End", true);
}

bool NotificationBanner::Covers(QPointF canvasPoint) const {
  return contains(mapFromItem(view::Window::Get().Canvas(), canvasPoint));
}

void NotificationBanner::OnDrag(const view::PointerEvent& event) {
  if (Covers(event.position - event.delta) && !Covers(event.position)) page->OnPointerExit(event.delta);
}

void NotificationBanner::OnPointerUp(const view::PointerEvent& event) {
  // The length adds both directions: 40 across and 30 down make 70, which is no tap.
  if ((event.position - event.pressPosition).manhattanLength() < kLongestTap) return page->OnClick();
  // At the top of the screen a finger is lifted before it has left the banner.
  page->OnPointerExit(event.delta);
}

}  // namespace screens

#include "moc_ui_push_notification.cpp"
