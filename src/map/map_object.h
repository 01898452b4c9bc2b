// Anything that stands in the tile map's world. Positions are in world units, with y growing upward and z away from
// the viewer; the object draws in front of its farther siblings.
#pragma once

#include <QVector3D>

#include "engine/view/element.h"

namespace map {

// Canvas units to one world unit, before the camera's zoom.
inline constexpr float kUnit = 60;

class MapObject : public view::Element {
  Q_OBJECT
  Q_PROPERTY(QVector3D localPosition READ LocalPosition WRITE SetLocalPosition)
  Q_PROPERTY(float unit READ Unit CONSTANT)

 public:
  MapObject();
  // An empty object under `parent`, which owns it.
  explicit MapObject(QQuickItem* parent);

  // A copy of the template at `path` (without its ending) under `parent`; none when there is no such template.
  static MapObject* Load(const QString& path, QQuickItem* parent, const QVariantMap& properties = {});
  static bool Exists(const QString& path);

  QVector3D LocalPosition() const { return localPosition_; }
  void SetLocalPosition(QVector3D position);
  QVector3D WorldPosition() const { return ParentPosition() + localPosition_; }
  void SetWorldPosition(QVector3D position) { SetLocalPosition(position - ParentPosition()); }
  QVector3D LocalScale() const;
  void SetLocalScale(QVector3D scale);

  // The first active object of that name, this one included.
  MapObject* Find(const QString& name);

 private:
  class Stretch;

  static float Unit() { return kUnit; }
  QVector3D ParentPosition() const;

  QVector3D localPosition_;
  Stretch* stretch_;
};

}  // namespace map
