/*
 * Walks the item tree from the topmost child down and returns the first visible, enabled item that
 * takes a left press.
 */
#include "engine/view/hit_test.h"

#include <private/qquickitem_p.h>

namespace view {

bool TakesTaps(const QQuickItem& item) {
  return item.acceptedMouseButtons() & Qt::LeftButton && item.property("enabled").toBool();
}

QQuickItem* ItemAt(QQuickItem& root, QPointF point, const QQuickItem* skipped, const QQuickItem* target) {
  if (&root == skipped || !root.isVisible() || !root.isEnabled()) return nullptr;
  const bool inside = root.contains(root.mapFromScene(point));
  if (root.clip() && !inside) return nullptr;
  const QList<QQuickItem*> children = QQuickItemPrivate::get(&root)->paintOrderChildItems();
  // Children come in paint order, so counting down asks the one drawn last, which lies on top,
  // first.
  for (qsizetype i = children.size(); i-- > 0;) {
    if (QQuickItem* picked = ItemAt(*children[i], point, skipped, target)) return picked;
  }
  return inside && (&root == target || TakesTaps(root)) ? &root : nullptr;
}

}  // namespace view
