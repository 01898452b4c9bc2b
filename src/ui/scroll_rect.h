// A template's scroll view as the pages see it: by its position from 0 to 1 rather than by units.
#pragma once

#include <QQuickItem>

namespace ui {

class ScrollRect {
 public:
  explicit ScrollRect(QQuickItem* flickable) : view_(flickable) {}

  // 1 at the top and 0 at the bottom; beyond them while the view is pulled past an end.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);
  qreal ContentHeight() const { return Read("contentHeight"); }
  // Moves the view along the axes on which it scrolls, no further than its ends.
  void ScrollBy(QPointF distance);

 private:
  qreal Read(const char* property) const { return view_->property(property).toReal(); }
  qreal VerticalRoom() const { return std::max(0.0, ContentHeight() - view_->height()); }

  QQuickItem* view_;
};

// Lets a list load its next page once for each pull past its bottom.
class BottomPull {
 public:
  // Asked every frame.
  bool WantsMore(const ScrollRect& scroll, bool hasMore) {
    if (scroll.VerticalPosition() >= 0) return IsScrollButtom = false;
    return hasMore && !std::exchange(IsScrollButtom, true);
  }

 private:
  bool IsScrollButtom = false;
};

}  // namespace ui
