/*
 * Scrolls a view until an item's centre meets that of the visible area, as far as the view's ends
 * allow.
 */
#include "ui/scroll_rect_ensure_visible.h"

#include "ui/scroll_rect.h"

namespace ui {

TEMPLATE_TYPE(ScrollRectEnsureVisible);

void ScrollRectEnsureVisible::CenterOnItem(const QQuickItem* target) {
  const auto centre = [this](const QQuickItem* item) {
    return item->mapToItem(mScrollRect, item->boundingRect().center());
  };
  const QQuickItem* mask = maskTransform.value() ? maskTransform.value() : mScrollRect.value();
  // Both centres are in the scroll view's coordinates: with the target at 500 and the mask at 200,
  // the content moves on by 300.
  ScrollRect(mScrollRect).ScrollBy(centre(target) - centre(mask));
}

}  // namespace ui

#include "moc_scroll_rect_ensure_visible.cpp"
