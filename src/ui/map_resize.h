// Zooms a map by the pinch of two fingers, between limits for each axis. It lies around the map, so that a finger may
// also start on one of the map's buttons.
#pragma once

#include <QSizeF>

#include "engine/view/pointer_area.h"

namespace ui {

class MapResize : public view::PointerArea {
  Q_OBJECT
  PAGE_STATE(QSizeF, minSize, QSizeF(1, 1))
  PAGE_STATE(QSizeF, maxSize, QSizeF(1, 1))
  // The scale that the template gives the map.
  PAGE_STATE(QSizeF, Zoom, QSizeF(1, 1))

 public:
  MapResize() { setFiltersChildMouseEvents(true); }

  Q_SIGNAL void zoomed(QSizeF size);

 protected:
  bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
  void OnPointerDown(const view::PointerEvent& event) override;
  void OnPointerUp(const view::PointerEvent& event) override;
  void OnDrag(const view::PointerEvent& event) override;

 private:
  QPointF Touch0_Position;
  QPointF Touch1_Position;
  bool DoubleTouch = false;
};

}  // namespace ui
