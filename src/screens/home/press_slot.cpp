/*
 * Times a press from pointer down: a click or half a second, whichever comes first, clears
 * isClick, so one press sends tapped or held, never both.
 */
#include "screens/home/press_slot.h"

#include <utility>

#include "engine/clock.h"

namespace screens {

TEMPLATE_TYPE(PressSlot);

void PressSlot::OnPointerDown() {
  isClick = true;
  clickTime = 0;
}

void PressSlot::OnClickSlot() {
  if (std::exchange(isClick, false)) tapped();
}

void PressSlot::Update() {
  constexpr float kHoldSeconds = 0.5f;
  if (!isClick) return;
  clickTime += engine::DeltaTime();
  if (clickTime <= kHoldSeconds) return;
  isClick = false;
  held();
}

}  // namespace screens

#include "moc_press_slot.cpp"
