// Finds a control of another page by its name, so that a tutorial points at it wherever the layout has put it.
#pragma once

#include <QRectF>

#include "engine/view/element.h"

namespace screens {

class Spotlight : public view::Element {
  Q_OBJECT
  // An objectName, or several with commas between them.
  PAGE_STATE(QString, target)
  // Only the first item of that name, in place of all of them.
  PAGE_STATE(bool, firstOnly)
  // The box round the part of the target that the player sees; empty while none is on screen.
  PAGE_STATE(QRectF, Area)
  // Whether the step may show: its target has come to rest, or none has come into sight within a moment. A page that
  // slides in brings its controls with it.
  PAGE_STATE(bool, Ready)
  // Whether the player sees the step: once ready, its words and ring have come in. Until then a tap does not go on.
  PAGE_STATE(bool, Shown)

 public:
  // The end of the step's entry.
  Q_INVOKABLE void OnEntered() { Shown = Ready.value(); }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Gather(const QQuickItem& item, const QStringList& names, QRectF& area) const;
  // What of `item` its scroll views and the screen leave in sight, in this item's coordinates.
  QRectF VisiblePart(const QQuickItem& item) const;
  // Whether a page other than the target's own lies over that point of it.
  bool IsCovered(const QQuickItem& item, QPointF point) const;

  QRectF lastArea_;
  float stillSeconds_ = 0;
  float shownSeconds_ = 0;
};

}  // namespace screens
