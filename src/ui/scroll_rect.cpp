#include "ui/scroll_rect.h"

#include <algorithm>

namespace ui {

float ScrollRect::VerticalPosition() const {
  const qreal fromTop = Read("contentY") - Read("originY");
  const qreal room = VerticalRoom();
  // A view comes to rest on whole units, which may lie a fraction past its end.
  if (std::abs(fromTop) < 1) return 1;
  if (std::abs(fromTop - room) < 1) return 0;
  return static_cast<float>(1 - fromTop / std::max(room, 1.0));
}

void ScrollRect::SetVerticalPosition(float position) {
  view_->setProperty("contentY", Read("originY") + (1 - position) * VerticalRoom());
}

void ScrollRect::ScrollBy(QPointF distance) {
  const auto move = [this](const char* offset, qreal origin, qreal room, qreal by) {
    if (room > 0) view_->setProperty(offset, std::clamp(Read(offset) + by, origin, origin + room));
  };
  move("contentX", Read("originX"), Read("contentWidth") - view_->width(), distance.x());
  move("contentY", Read("originY"), VerticalRoom(), distance.y());
}

}  // namespace ui
