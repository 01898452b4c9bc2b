// Brings a child of a scroll view to the middle of what can be seen of it.
#pragma once

#include <QQuickItem>

#include "engine/view/page_state.h"

namespace ui {

class ScrollRectEnsureVisible : public QObject {
  Q_OBJECT
  PAGE_STATE(QQuickItem*, mScrollRect)
  // The visible area; the scroll view itself unless the template names another item.
  PAGE_STATE(QQuickItem*, maskTransform)

 public:
  void CenterOnItem(const QQuickItem* target);
};

}  // namespace ui
