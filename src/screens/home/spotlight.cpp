#include "screens/home/spotlight.h"

#include <QLineF>

#include "engine/clock.h"
#include "engine/view/hit_test.h"
#include "engine/view/window.h"
#include "ui/ui_controller_basic.h"

namespace screens {
namespace {

// A target that moves less than this in a frame, for this long, has arrived.
constexpr qreal kStillUnits = 1;
constexpr float kRestSeconds = 0.05f;
// How long a step waits for a target to come into sight, or to stop moving.
constexpr float kPatienceSeconds = 0.5f;

const QQuickItem* PageOf(const QQuickItem* item) {
  while (item && !qobject_cast<const ui::UIControllerBasic*>(item)) item = item->parentItem();
  return item;
}

bool IsNear(const QRectF& a, const QRectF& b) {
  return a.isEmpty() == b.isEmpty() && QLineF(a.topLeft(), b.topLeft()).length() < kStillUnits &&
         QLineF(a.bottomRight(), b.bottomRight()).length() < kStillUnits;
}

}  // namespace

TEMPLATE_TYPE(Spotlight);

void Spotlight::OnEnable() {
  Area = QRectF();
  Ready = false;
  Shown = false;
  lastArea_ = QRectF();
  stillSeconds_ = shownSeconds_ = 0;
}

void Spotlight::Update() {
  QRectF area;
  Gather(*view::Window::Get().Canvas(), target.value().split(',', Qt::SkipEmptyParts), area);
  stillSeconds_ = IsNear(area, lastArea_) ? stillSeconds_ + engine::DeltaTime() : 0;
  shownSeconds_ += engine::DeltaTime();
  lastArea_ = area;
  if (!Ready.value()) Ready = (!area.isEmpty() && stillSeconds_ >= kRestSeconds) || shownSeconds_ >= kPatienceSeconds;
  Area = Ready.value() ? area : QRectF();
}

// A target counts when the player can see and reach its middle; the ring goes round what of it is in sight.
void Spotlight::Gather(const QQuickItem& item, const QStringList& names, QRectF& area) const {
  if (!item.isVisible() || (firstOnly && !area.isEmpty())) return;
  if (names.contains(item.objectName())) {
    const QRectF seen = VisiblePart(item);
    const QPointF middle = mapRectFromItem(&item, item.boundingRect()).center();
    if (seen.contains(middle) && !IsCovered(item, middle)) area |= seen;
    return;
  }
  for (const QQuickItem* child : item.childItems()) Gather(*child, names, area);
}

QRectF Spotlight::VisiblePart(const QQuickItem& item) const {
  QRectF seen = mapRectFromItem(&item, item.boundingRect()) & boundingRect();
  for (const QQuickItem* outer = item.parentItem(); outer && !seen.isEmpty(); outer = outer->parentItem()) {
    if (outer->clip()) seen &= mapRectFromItem(outer, outer->boundingRect());
  }
  return seen;
}

// Only what lies over the target can cover it: under a bar that takes no taps, a press would go on to the page below.
bool Spotlight::IsCovered(const QQuickItem& item, QPointF point) const {
  const QQuickItem* top = view::ItemAt(*view::Window::Get().Canvas(), mapToScene(point), PageOf(this), &item);
  return top && PageOf(top) != PageOf(&item);
}

}  // namespace screens

#include "moc_spotlight.cpp"
