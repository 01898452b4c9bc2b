/*
 * Lets the first finger pick up and move a sticker while the second scales and turns it. Both
 * touch positions are kept in canvas coordinates between events, and each drag event compares the
 * new place with the stored one.
 */
#include "ui/image_gesture_control.h"

#include <QLineF>

#include "engine/view/window.h"

namespace ui {

TEMPLATE_TYPE(ImageGestureControl);

QQuickItem* ImageGestureControl::StickerAt(QPointF position) const {
  QQuickItem* topmost = nullptr;
  for (QQuickItem* child : childItems()) {
    // The test is made in the child's own coordinates, so it holds for a scaled or turned sticker.
    // The last match wins, because later siblings are painted above earlier ones of the same z.
    if (child->isVisible() && child->contains(child->mapFromItem(view::Window::Get().Canvas(), position))) {
      topmost = child;
    }
  }
  return topmost;
}

void ImageGestureControl::OnBeginDrag(const view::PointerEvent& event) {
  if (event.pointerId == 1) {
    DoubleTouch = true;
    Touch1_Position = event.position;
  }
  if (!event.IsFirst()) return;
  Touch0_Position = event.position;
  // A drag begins after some movement, so the finger may have left the sticker that it pressed.
  m_DraggingIcon = StickerAt(event.pressPosition);
  if (m_DraggingIcon) engine::Call(OnPressCallback, true, m_DraggingIcon.data());
}

void ImageGestureControl::OnDrag(const view::PointerEvent& event) {
  if (event.IsFirst() && m_DraggingIcon) {
    m_DraggingIcon->setPosition(m_DraggingIcon->position() + event.delta);
    // Must come before the new position is stored, since Pinch reads the old line from the fields.
    if (DoubleTouch) Pinch(event.position, Touch1_Position);
    Touch0_Position = event.position;
    engine::Call(OnDragCallback, event.position);
  } else if (event.pointerId == 1) {
    const bool pinches = DoubleTouch && m_DraggingIcon;
    if (pinches) Pinch(Touch0_Position, event.position);
    // Followed even without a sticker, so that a later pinch starts from where the finger really
    // is.
    Touch1_Position = event.position;
    if (!pinches) return;
    engine::Call(OnDragCallback,
                 m_DraggingIcon->mapToItem(view::Window::Get().Canvas(), m_DraggingIcon->boundingRect().center()));
  }
}

void ImageGestureControl::Pinch(QPointF first, QPointF second) {
  const QLineF before(Touch0_Position, Touch1_Position), now(first, second);
  // A zero length before would divide by zero, and one now would set the scale to 0, which no
  // later factor could undo.
  if (before.isNull() || now.isNull()) return;
  m_DraggingIcon->setScale(m_DraggingIcon->scale() * now.length() / before.length());
  // If the line turns from pointing right to pointing down and grows from 100 to 150, the scale
  // gains a factor of 1.5 and the rotation 90 degrees clockwise; from 300 degrees that gives 390,
  // kept as 30.
  m_DraggingIcon->setRotation(std::fmod(m_DraggingIcon->rotation() + now.angleTo(before), 360));
}

void ImageGestureControl::OnEndDrag(const view::PointerEvent& event) {
  // The sticker stays with the first finger when the second one lifts.
  if (event.pointerId == 1) DoubleTouch = false;
  if (!event.IsFirst()) return;
  m_DraggingIcon = nullptr;
  engine::Call(OnPressCallback, false, nullptr);
}

}  // namespace ui

#include "moc_image_gesture_control.cpp"
