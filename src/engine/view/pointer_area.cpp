/*
 * Turns mouse and touch events into hooks for each pointer. `Follow` splits an event into its
 * points and hands them to `Press`, `Move` and `Release`, which share `pointers_`. A pointer that
 * is not in that map, say after a cancel, is ignored until it is pressed again.
 */
#include "engine/view/pointer_area.h"

#include <algorithm>

#include "engine/view/window.h"

namespace view {
namespace {

constexpr qreal kDragThreshold = 14;

}  // namespace

PointerArea::PointerArea() {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptTouchEvents(true);
}

void PointerArea::touchEvent(QTouchEvent* event) {
  if (event->type() == QEvent::TouchCancel) return CancelAll();
  Follow(*event);
}

void PointerArea::Follow(const QPointerEvent& event) {
  for (const QEventPoint& point : event.points()) {
    const int key = event.isSinglePointEvent() ? kMousePointer : point.id();
    const QPointF position = Window::Get().Canvas()->mapFromScene(point.scenePosition());
    engine::Guarded([&] {
      if (point.state() == QEventPoint::Pressed) return Press(key, position);
      Move(key, position);
      if (point.state() == QEventPoint::Released) Release(key, false);
    });
  }
}

void PointerArea::Press(int key, QPointF position) {
  pointers_.erase(key);
  // Takes the lowest free number: when finger 0 lifts while 1 stays down, the next finger is 0
  // again.
  int id = key == kMousePointer ? kMousePointer : 0;
  while (std::ranges::any_of(pointers_, [&](const auto& other) { return other.second.last.pointerId == id; })) ++id;
  const PointerEvent event{id, position, {}, position};
  pointers_[key] = {event};
  OnPointerDown(event);
}

void PointerArea::Move(int key, QPointF position) {
  const auto found = pointers_.find(key);
  if (found == pointers_.end()) return;
  Pointer& pointer = found->second;
  const QPointF delta = position - pointer.last.position;
  // Below the threshold the stored position stays at the press, so slow movement adds up: 8 across
  // and 5 down is no drag yet, 8 and 6 is one.
  if (delta.isNull() || (!pointer.dragging && delta.manhattanLength() < kDragThreshold)) return;
  pointer.last.position = position;
  pointer.last.delta = delta;
  const PointerEvent event = pointer.last;
  if (!std::exchange(pointer.dragging, true)) OnBeginDrag(event);
  OnDrag(event);
}

void PointerArea::Release(int key, bool cancelled) {
  // Taken out before the hooks run, so a hook that leads to a cancel cannot release the same
  // pointer twice.
  const auto taken = pointers_.extract(key);
  if (!taken) return;
  const Pointer& pointer = taken.mapped();
  cancelled ? OnPointerCancel(pointer.last) : OnPointerUp(pointer.last);
  if (pointer.dragging) OnEndDrag(pointer.last);
}

void PointerArea::CancelAll() {
  if (!window()) return pointers_.clear();
  while (!pointers_.empty()) engine::Guarded([this] { Release(pointers_.begin()->first, true); });
}

}  // namespace view

#include "moc_pointer_area.cpp"
