// Which item a press on the window goes to, as the window delivers it.
#pragma once

#include <QPointF>

class QQuickItem;

namespace view {

// Whether a press of the left button is taken there. A MouseArea has an `enabled` of its own, which the item knows
// nothing of.
bool TakesTaps(const QQuickItem& item);

// The item under `root` that a press at `point` of the scene goes to, with `skipped` and its children left out.
// `target` counts as taking the press, so that a point of it finds it or an item over it, never one beneath.
QQuickItem* ItemAt(QQuickItem& root, QPointF point, const QQuickItem* skipped = nullptr,
                   const QQuickItem* target = nullptr);

}  // namespace view
