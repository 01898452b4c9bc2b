/*
 * Sorts a release into a tap, an upward flick or neither, by a flag that Update clears after 0.4
 * seconds of frame time.
 */
#include "ui/click_reciever.h"

#include "engine/clock.h"

namespace ui {
namespace {

constexpr float kTapSeconds = 0.4f;
constexpr qreal kFlickStep = 30;

}  // namespace

TEMPLATE_TYPE(ClickReciever);

void ClickReciever::Update() {
  if (!isUpResopnse) return;
  responseTime += engine::DeltaTime();
  if (responseTime < kTapSeconds) return;
  isUpResopnse = false;
  responseTime = 0;
}

void ClickReciever::OnPointerDown(const view::PointerEvent&) {
  engine::Call(PointerDownCallback, false);
  isUpResopnse = true;
}

void ClickReciever::OnPointerUp(const view::PointerEvent& event) {
  // The flag outranks movement: while it is set, even a step of 50 upwards is a tap. Afterwards y,
  // which grows downwards, must be below -30 for SlideDownCallback.
  if (isUpResopnse) {
    OnClick();
  } else if (-event.delta.y() > kFlickStep) {
    engine::Call(SlideDownCallback);
  }
  engine::Call(PointerDownCallback, true);
}

}  // namespace ui

#include "moc_click_reciever.cpp"
