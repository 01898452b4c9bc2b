// A panel whose direct children are stickers: one finger moves a sticker, a second one scales and turns it.
#pragma once

#include <QPointer>
#include <functional>

#include "engine/view/pointer_area.h"

namespace ui {

class ImageGestureControl : public view::PointerArea {
  Q_OBJECT

 public:
  // A sticker is picked up; or, with none, the first finger's drag ends.
  std::function<void(bool press, QQuickItem* sticker)> OnPressCallback;
  // A place on the canvas.
  std::function<void(QPointF position)> OnDragCallback;

 protected:
  void OnBeginDrag(const view::PointerEvent& event) override;
  void OnDrag(const view::PointerEvent& event) override;
  void OnEndDrag(const view::PointerEvent& event) override;

 private:
  QQuickItem* StickerAt(QPointF position) const;
  // Follows the change of the line from the first finger to the second.
  void Pinch(QPointF first, QPointF second);

  QPointer<QQuickItem> m_DraggingIcon;
  QPointF Touch0_Position;
  QPointF Touch1_Position;
  bool DoubleTouch = false;
};

}  // namespace ui
