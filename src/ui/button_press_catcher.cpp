/*
 * Keeps Pressed in step with the pointer, setting it before the callback so that its owner reads
 * the new state.
 */
#include "ui/button_press_catcher.h"

namespace ui {

void ButtonPressCatcher::OnPointerDown(const view::PointerEvent&) {
  Pressed = true;
  engine::Call(OnPointerDownCallback);
}

void ButtonPressCatcher::OnPointerUp(const view::PointerEvent&) {
  Pressed = false;
  engine::Call(OnPointerUpCallback);
}

}  // namespace ui

#include "moc_button_press_catcher.cpp"
