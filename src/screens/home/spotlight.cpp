#include "screens/home/spotlight.h"

#include "engine/view/window.h"

namespace screens {

TEMPLATE_TYPE(Spotlight);

void Spotlight::Update() {
  QRectF area;
  Gather(*view::Window::Get().Canvas(), target.value().split(',', Qt::SkipEmptyParts), area);
  Area = area & boundingRect();
}

void Spotlight::Gather(const QQuickItem& item, const QStringList& names, QRectF& area) const {
  if (!item.isVisible() || (firstOnly && !area.isEmpty())) return;
  if (names.contains(item.objectName())) {
    const QRectF box = mapRectFromItem(&item, {QPointF(), item.size()});
    if (contains(box.center())) area |= box;
    return;
  }
  for (const QQuickItem* child : item.childItems()) Gather(*child, names, area);
}

}  // namespace screens

#include "moc_spotlight.cpp"
