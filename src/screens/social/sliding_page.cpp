#include "screens/social/sliding_page.h"

#include <algorithm>

#include "engine/clock.h"

namespace screens {
namespace {

constexpr int kSlideFrames = 20;
constexpr float kRollBackSpeed = 1000;

}  // namespace

void SlidingPage::Show() {
  dragListener->OnDragMoveCallback = [this](QPointF delta, bool isHorizontal) { OnDragMove(delta, isHorizontal); };
  dragListener->OnDragEndCallback = [this](float length) { OnDragEnd(length); };
  // It slides in over the page that it is going to replace.
  if (QQuickItem* front = parentItem()->childItems().constLast(); front != this) stackAfter(front);
  UIControllerBasic::Show();
}

void SlidingPage::PlayUIAnimation(bool isShow) {
  if (!IsActive()) return UIControllerBasic::PlayUIAnimation(isShow);
  if (std::exchange(isPlayingAnimation, true)) return;
  isRollBack = false;
  StartRoutine(Slide(isShow));
}

engine::Routine SlidingPage::Slide(bool isShow) {
  const qreal away = 2 * width();
  if (isShow) setX(away);
  for (int frame = 0; frame < kSlideFrames; ++frame) {
    setX(x() + (isShow ? -away : away) / kSlideFrames);
    co_await engine::EndOfFrame{};
  }
  setX(isShow ? 0 : away);
  isPlayingAnimation = false;
  UIControllerBasic::PlayUIAnimation(isShow);
}

void SlidingPage::OnDragMove(QPointF delta, bool isHorizontal) {
  if (!isHorizontal) return;
  isRollBack = false;
  setX(std::max(0.0, x() + delta.x()));
}

void SlidingPage::OnDragEnd(float length) {
  if (!IsActive()) return;
  if (length >= closingStep_ || x() >= 2 * width() / 5) return Close();
  isRollBack = true;
}

void SlidingPage::Update() {
  if (!isRollBack) return;
  setX(std::max(0.0, x() - kRollBackSpeed * engine::DeltaTime()));
  isRollBack = x() > 0;
}

}  // namespace screens

#include "moc_sliding_page.cpp"
