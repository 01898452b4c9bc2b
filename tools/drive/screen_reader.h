// Reads the window as a player would: which controls can be tapped, and which texts are on screen.
#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QStringList>
#include <optional>
#include <vector>

namespace drive {

// Visible items in the order of their templates; the rows of a list view from first to last.
std::vector<QQuickItem*> VisibleItems();

// Named, enabled and not covered, though perhaps scrolled out of view.
bool IsControl(const QQuickItem* item);
std::vector<QQuickItem*> Controls();

// Scrolls the control into view and gives a point of the canvas at which a tap reaches it.
std::optional<QPointF> Reach(QQuickItem* control);

QStringList Texts();
// The visible texts that are cut off or spill over their boxes. One line that may not shrink is a preview, and is
// meant to be cut off.
QStringList ClippedTexts();

}  // namespace drive
