#include "ui/map_resize.h"

#include <QLineF>

namespace ui {

TEMPLATE_TYPE(MapResize);

// A button keeps its finger until a second one joins it.
bool MapResize::childMouseEventFilter(QQuickItem*, QEvent* event) {
  if (event->type() == QEvent::UngrabMouse && !DoubleTouch) touchUngrabEvent();
  if (event->type() != QEvent::TouchBegin && event->type() != QEvent::TouchUpdate && event->type() != QEvent::TouchEnd)
    return false;
  auto& touch = static_cast<QTouchEvent&>(*event);
  const bool wasPinching = DoubleTouch;
  Follow(touch);
  if (!wasPinching && !DoubleTouch) return false;
  for (const QEventPoint& point : touch.points()) touch.setExclusiveGrabber(point, this);
  return true;
}

// Fingers count from their press, because one that rests while the other moves never begins a drag.
void MapResize::OnPointerDown(const view::PointerEvent& event) {
  if (event.pointerId == 0) Touch0_Position = event.position;
  if (event.pointerId != 1) return;
  Touch1_Position = event.position;
  DoubleTouch = true;
  setKeepTouchGrab(true);  // or the scroll view around the map would take the fingers
}

void MapResize::OnPointerUp(const view::PointerEvent& event) {
  if (event.pointerId > 1) return;
  DoubleTouch = false;
  setKeepTouchGrab(false);
}

void MapResize::OnDrag(const view::PointerEvent& event) {
  if (event.pointerId != 0 && event.pointerId != 1) return;
  const qreal before = QLineF(Touch0_Position, Touch1_Position).length();
  (event.pointerId == 0 ? Touch0_Position : Touch1_Position) = event.position;
  if (!DoubleTouch || before == 0) return;
  const qreal factor = QLineF(Touch0_Position, Touch1_Position).length() / before;
  Zoom = (Zoom.value() * factor).expandedTo(minSize).boundedTo(maxSize);
  zoomed(Zoom);
}

}  // namespace ui

#include "moc_map_resize.cpp"
