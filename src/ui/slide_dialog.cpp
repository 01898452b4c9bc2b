/*
 * Lets the player answer a story question once by sliding along a bar, then stores the answer. An
 * answered dialog shows its stored value and no longer drags, but a press and a release still
 * reach TimelineCallback.
 */
#include "ui/slide_dialog.h"

#include <algorithm>

#include "core/player/player_controller.h"
#include "engine/numbers.h"
#include "engine/view/window.h"

namespace ui {

TEMPLATE_TYPE(SlideDialog);

void SlideDialog::Init(int content, bool isInteract, int averagePercentage, int dataIndex, float selectedPercentage) {
  this->isInteract = isInteract;
  this->averagePercentage = averagePercentage;
  this->dataIndex = dataIndex;
  Content = tables::Tables().GetStoryContent(content);
  // Expects a fraction from 0 to 1, like the one that OnDrag sets, not the stored 0 to 100.
  if (isInteract) valuePercentage = selectedPercentage;
  SlideIcon = valuePercentage.value();
}

void SlideDialog::OnPointerDown(const view::PointerEvent& event) {
  dragBar = !isInteract;
  // A press without movement already sets the value.
  OnDrag(event);
  engine::Call(TimelineCallback, false);
}

void SlideDialog::OnDrag(const view::PointerEvent& event) {
  if (!dragBar) return;
  const QQuickItem* bar = slideBarBack;
  const auto along =
      static_cast<float>(bar->mapFromItem(view::Window::Get().Canvas(), event.position).x() / bar->width());
  valuePercentage = std::clamp(along, 0.0f, 1.0f);
  // Past an end the value is clamped, while the icon keeps its last place inside the bar.
  if (along > 0 && along < 1) SlideIcon = along;
}

void SlideDialog::OnPointerUp(const view::PointerEvent&) {
  if (!isInteract) {
    dragBar = false;
    core::Player().SetStoryAsInteract(dataIndex);
    isInteract = true;
    // A fraction of 0.758 is stored as 75.
    core::Player().SetStoryValue(dataIndex, engine::Truncate(valuePercentage * 100));
  }
  engine::Call(TimelineCallback, true);
}

}  // namespace ui

#include "moc_slide_dialog.cpp"
