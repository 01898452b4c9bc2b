/*
 * Watches the pointer events of its children and decides from the start of a drag whether it runs
 * sideways. The filter passes events to Follow and lets the children keep them unless isHorizontal
 * is set. The drag handlers keep that flag and report to the owner, heeding the first pointer
 * alone.
 */
#include "ui/drag_fallback_reciever.h"

namespace ui {

TEMPLATE_TYPE(DragFallbackReciever);

bool DragFallbackReciever::childMouseEventFilter(QQuickItem*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      // A finger comes by twice: as itself, and dressed up as the mouse.
      if (static_cast<QMouseEvent*>(event)->source() != Qt::MouseEventNotSynthesized) return false;
      break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: break;
    default: return false;
  }
  // Mouse and touch events both derive from QPointerEvent, so this cast holds for the types let
  // through by the switch and for no others.
  auto& pointer = static_cast<QPointerEvent&>(*event);
  Follow(pointer);
  // Tested after Follow, so that a direction found while following counts for this same event.
  if (!isHorizontal) return false;
  // The grab sends the later events of these points here, and returning true keeps this one from
  // the child.
  for (const QEventPoint& point : pointer.points()) pointer.setExclusiveGrabber(point, this);
  return true;
}

void DragFallbackReciever::OnPointerDown(const view::PointerEvent& event) {
  if (event.IsFirst()) isHorizontal = false;
}

void DragFallbackReciever::OnBeginDrag(const view::PointerEvent& event) {
  // A step of (12, 5) is sideways; a tie such as (5, 5) is left to the scroll view.
  if (event.IsFirst()) isHorizontal = std::abs(event.delta.x()) > std::abs(event.delta.y());
}

void DragFallbackReciever::OnDrag(const view::PointerEvent& event) {
  if (event.IsFirst()) engine::Call(OnDragMoveCallback, event.delta, isHorizontal);
}

void DragFallbackReciever::OnEndDrag(const view::PointerEvent& event) {
  if (!event.IsFirst()) return;
  isHorizontal = false;
  engine::Call(OnDragEndCallback, static_cast<float>(event.delta.x()));
}

}  // namespace ui

#include "moc_drag_fallback_reciever.cpp"
