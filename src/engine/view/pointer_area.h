// An element that hears fingers and the mouse one by one. The base of the gesture components.
#pragma once

#include <QPointF>
#include <map>

#include "engine/view/element.h"

namespace view {

inline constexpr int kMousePointer = -1;

// In canvas units, with y growing downward.
struct PointerEvent {
  int pointerId = kMousePointer;  // or 0 for the first finger, 1 for the second
  QPointF position;
  QPointF delta;  // the last movement
  QPointF pressPosition;

  bool IsFirst() const { return pointerId <= 0; }
};

class PointerArea : public Element {
  Q_OBJECT

 public:
  PointerArea();

 protected:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // A press becomes a drag once it has moved a little; that movement is also its first step.
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // A scroll view took the pointer, or the element was hidden under it.
  virtual void OnPointerCancel(const PointerEvent& event) { OnPointerUp(event); }

  // For a subclass that overhears the events of other items.
  void Follow(const QPointerEvent& event);

  void mousePressEvent(QMouseEvent* event) override { Follow(*event); }
  void mouseMoveEvent(QMouseEvent* event) override { Follow(*event); }
  void mouseReleaseEvent(QMouseEvent* event) override { Follow(*event); }
  void touchEvent(QTouchEvent* event) override;
  void mouseUngrabEvent() override { CancelAll(); }
  void touchUngrabEvent() override { CancelAll(); }

 private:
  struct Pointer {
    PointerEvent last;
    bool dragging = false;
  };

  void Press(int key, QPointF position);
  void Move(int key, QPointF position);
  void Release(int key, bool cancelled);
  void CancelAll();

  std::map<int, Pointer> pointers_;  // by the system's number of the finger
};

}  // namespace view
