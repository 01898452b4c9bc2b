// Lies around a scroll view and reports the drags on it, so that its page can be swiped away. A drag that starts
// sideways is taken from the scroll view and its buttons until it ends.
#pragma once

#include <functional>

#include "engine/view/pointer_area.h"

namespace ui {

class DragFallbackReciever : public view::PointerArea {
  Q_OBJECT

 public:
  DragFallbackReciever() { setFiltersChildMouseEvents(true); }

  std::function<void(QPointF delta, bool isHorizontal)> OnDragMoveCallback;
  // Gets the sideways length of the last step.
  std::function<void(float)> OnDragEndCallback;

 protected:
  bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
  void OnPointerDown(const view::PointerEvent& event) override;
  void OnBeginDrag(const view::PointerEvent& event) override;
  void OnDrag(const view::PointerEvent& event) override;
  void OnEndDrag(const view::PointerEvent& event) override;

 private:
  bool isHorizontal = false;
};

}  // namespace ui
