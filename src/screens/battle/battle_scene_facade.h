// One stage of a level's track: the places where its enemies stand, and the canvas for their widgets. Both are flat
// items, pinned to points of the 3-D world as the camera sees them.
#pragma once

#include <QVector3D>
#include <vector>

#include "engine/view/element.h"

namespace screens {

// A point on the ground. Its children stand on its origin, and shrink and fade with its distance.
class StageAnchor : public QQuickItem {
  Q_OBJECT
  // In world units from the stage's waypoint: x to the right, y up, z away from the camera.
  PAGE_STATE(QVector3D, place)
  // The scale of what stands here once the camera has arrived.
  PAGE_STATE(qreal, size, 1)
  // The most canvas units that a figure here may be wide.
  PAGE_STATE(qreal, room, 640)

 public:
  void Project(float stageDistance);
  // Where a point of this anchor will lie on the stage's canvas once the camera has arrived.
  QPointF OnCanvas(QPointF local = {}) const { return Seen(0) + local * size.value(); }

 private:
  QPointF Seen(float stageDistance) const;
};

class BattleSceneFacade : public view::Element {
  Q_OBJECT
  // The region's 3-D scenery, and the colour that stands in for its ground where nothing 3-D can be drawn.
  PAGE_STATE(QUrl, scenery)
  PAGE_STATE(QColor, ground)
  // Lies over the anchors, unscaled, with its origin at the vanishing point. It shows only when the camera is close.
  PAGE_STATE(QQuickItem*, canvasWorldSpaceRoot)
  // How many stand on this stage; the template spreads the anchors so that none hides another.
  PAGE_STATE(int, Occupants, 1)
  // From the camera to the waypoint, which is the stage's origin.
  PAGE_STATE(float, Distance)

 public:
  static BattleSceneFacade* CreateByPrefabName(const QString& name, QQuickItem* parent);

  // L0 to L3.
  std::vector<QQuickItem*> StageObjectList() const;
  void Project(float distance);

  // The waypoint's depth on the track.
  float Waypoint = 0;
};

}  // namespace screens
