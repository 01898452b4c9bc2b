/*
 * Finds what is visible by walking the item tree below the canvas after a fresh layout, and
 * decides what can be tapped by hit-testing sample points. IsControl only asks whether a tap could
 * get to an item, perhaps after scrolling; Reach does the scrolling and returns the point. The
 * item pointers are borrowed from the scene, so a later layout may leave them dangling.
 */
#include "drive/screen_reader.h"

#include <algorithm>
#include <functional>

#include "engine/view/hit_test.h"
#include "engine/view/styled_text.h"
#include "engine/view/window.h"

namespace drive {
namespace {

QQuickItem* Canvas() { return view::Window::Get().Canvas(); }

bool IsScrollView(const QQuickItem* item) { return item && item->inherits("QQuickFlickable"); }

QQuickItem* ScrollViewOf(const QQuickItem* item) {
  QQuickItem* parent = item->parentItem();
  while (parent && !IsScrollView(parent)) parent = parent->parentItem();
  return parent;
}

// A list view makes its rows in the order in which they scroll into view.
QList<QQuickItem*> ChildrenInOrder(const QQuickItem* item) {
  QList<QQuickItem*> children = item->childItems();
  // The rows are children of the view's content item, hence the test on the parent. Sorting by y
  // and then x reads a grid row by row.
  if (item->parentItem() && item->parentItem()->inherits("QQuickItemView")) {
    std::ranges::stable_sort(children, {}, [](const QQuickItem* child) { return std::pair(child->y(), child->x()); });
  }
  return children;
}

void Collect(QQuickItem* item, std::vector<QQuickItem*>& items) {
  // Opacity multiplies down the tree, so a fully transparent item hides its whole subtree and the
  // walk can stop here.
  if (!item->isVisible() || item->opacity() == 0) return;
  items.push_back(item);
  const QList<QQuickItem*> children = ChildrenInOrder(item);
  for (QQuickItem* child : children) Collect(child, items);
}

// The item that a press at `point` of the canvas goes to.
QQuickItem* Pick(QPointF point) { return view::ItemAt(*Canvas(), Canvas()->mapToScene(point)); }

// The centre if it is free. A shade, say, can be tapped only beside its dialog.
std::optional<QPointF> FreePoint(const QQuickItem* item, auto reaches) {
  // In an item of 200 by 100 the points tried are (100, 50), (40, 50), (160, 50) and (6, 50), then
  // the same four columns at heights 25, 75, 4 and 96.
  for (const qreal y : {0.5, 0.25, 0.75, 0.04, 0.96}) {
    for (const qreal x : {0.5, 0.2, 0.8, 0.03}) {
      const QPointF point = item->mapToItem(Canvas(), {item->width() * x, item->height() * y});
      if (Canvas()->contains(point) && reaches(Pick(point))) return point;
    }
  }
  return std::nullopt;
}

// How far `scrollView` has to scroll to bring the middle of `item` well inside it.
QPointF ScrollNeeded(const QQuickItem* item, const QQuickItem* scrollView) {
  const QPointF centre = item->mapToItem(scrollView, item->boundingRect().center());
  const auto needed = [&](qreal position, qreal size, const char* offset, const char* origin, const char* content) {
    const qreal room = scrollView->property(content).toReal() - size;
    // Nothing moves if the content fits or the centre already lies in the middle 70 percent of the
    // view.
    if (room <= 0 || (position > size * 0.15 && position < size * 0.85)) return 0.0;
    const qreal now = scrollView->property(offset).toReal(), first = scrollView->property(origin).toReal();
    // With a size of 400, content of 1000 and both offsets 0, a centre at 700 needs 500, while one
    // at 900 would need 700 and is held to 600. Including `now` in both bounds keeps a view that
    // stands past its end from being pulled back.
    return std::clamp(now + position - size / 2, std::min(first, now), std::max(first + room, now)) - now;
  };
  return {needed(centre.x(), scrollView->width(), "contentX", "originX", "contentWidth"),
          needed(centre.y(), scrollView->height(), "contentY", "originY", "contentHeight")};
}

std::optional<QPointF> TapPoint(const QQuickItem* control) {
  // The press must land on the control itself; a child that takes it instead does not count.
  return FreePoint(control, [&](const QQuickItem* picked) { return picked == control; });
}

bool CanBeReached(const QQuickItem* control) {
  if (TapPoint(control)) return true;
  bool scrolledAway = false;
  for (QQuickItem* scrollView = ScrollViewOf(control); scrollView; scrollView = ScrollViewOf(scrollView)) {
    // Stays true for the outer views once an inner one has to scroll. A control that needs no
    // scrolling and has no free point is covered, and so gives false.
    scrolledAway = scrolledAway || !ScrollNeeded(control, scrollView).isNull();
    const auto inView = [&](QQuickItem* picked) { return picked == scrollView || scrollView->isAncestorOf(picked); };
    if (scrolledAway && FreePoint(scrollView, inView)) return true;
  }
  return false;
}

QStringList TextsWhere(auto condition) {
  QStringList texts;
  for (QQuickItem* item : VisibleItems()) {
    const auto* text = qobject_cast<view::StyledText*>(item);
    if (text && !text->PlainText().isEmpty() && condition(*text)) texts << text->PlainText();
  }
  return texts;
}

}  // namespace

std::vector<QQuickItem*> VisibleItems() {
  view::Window::Get().LayOut();
  std::vector<QQuickItem*> items;
  Collect(Canvas(), items);
  return items;
}

bool IsControl(const QQuickItem* item) {
  return !item->objectName().isEmpty() && view::TakesTaps(*item) && item->isEnabled() && CanBeReached(item);
}

std::vector<QQuickItem*> Controls() {
  std::vector<QQuickItem*> controls = VisibleItems();
  std::erase_if(controls, std::not_fn(IsControl));
  return controls;
}

std::optional<QPointF> Reach(QQuickItem* control) {
  // Scrolling a list view may destroy the row, and this pointer then turns null instead of
  // dangling.
  const QPointer<QQuickItem> target = control;
  // Goes from the innermost view outwards, because moving an inner view changes where the control
  // lies in the outer ones.
  for (QQuickItem* scrollView = ScrollViewOf(control); scrollView; scrollView = ScrollViewOf(scrollView)) {
    // A press on a moving view would only stop it.
    QMetaObject::invokeMethod(scrollView, "cancelFlick");
    const bool inView = scrollView->contains(target->mapToItem(scrollView, target->boundingRect().center()));
    if (inView && TapPoint(target)) continue;
    const QPointF needed = ScrollNeeded(target, scrollView);
    scrollView->setProperty("contentX", scrollView->property("contentX").toReal() + needed.x());
    scrollView->setProperty("contentY", scrollView->property("contentY").toReal() + needed.y());
    view::Window::Get().LayOut();
    if (!target) return std::nullopt;
  }
  return TapPoint(target);
}

QStringList Texts() {
  return TextsWhere([](const view::StyledText&) { return true; });
}

QStringList ClippedTexts() {
  return TextsWhere([](const view::StyledText& text) {
    const bool isPreview = text.property("maxLines") == 1 && text.property("minSize") == 0;
    return text.Overflows() && !isPreview;
  });
}

}  // namespace drive
