/*
 * Lets a Qt Quick item be placed in world units, with y pointing up and a smaller z lying nearer
 * the front. Position goes to the item itself, while scale goes through a transform of its own
 * that can differ by axis and mirror. Objects come from QML templates found by path and form a
 * tree that `Find` searches by name.
 */
#include "map/map_object.h"

#include <QMatrix4x4>

#include "engine/resources.h"

namespace map {

TEMPLATE_TYPE(MapObject);

// An item's own scale is the same on both axes, and cannot mirror.
class MapObject::Stretch : public QQuickTransform {
 public:
  using QQuickTransform::QQuickTransform;
  using QQuickTransform::update;
  void applyTo(QMatrix4x4* matrix) const override { matrix->scale(factors.x(), factors.y()); }

  QVector3D factors{1, 1, 1};
};

MapObject::MapObject() : stretch_(new Stretch(this)) { stretch_->appendToItem(this); }

MapObject::MapObject(QQuickItem* parent) : MapObject() {
  // The two parents do different work: this one owns the object and deletes it, the next makes it
  // appear in the scene.
  setParent(parent);
  setParentItem(parent);
}

MapObject* MapObject::Load(const QString& path, QQuickItem* parent, const QVariantMap& properties) {
  const QUrl source = engine::FindResource(path, {".qml"});
  return source.isEmpty() ? nullptr : view::Instantiate<MapObject>(source, parent, properties);
}

bool MapObject::Exists(const QString& path) { return !engine::FindResource(path, {".qml"}).isEmpty(); }

void MapObject::SetLocalPosition(QVector3D position) {
  localPosition_ = position;
  // Qt Quick's y axis points down and a higher z is drawn on top, so both are negated: a z of -5
  // becomes 5.
  setPosition({position.x() * kUnit, -position.y() * kUnit});
  setZ(-position.z());
}

QVector3D MapObject::LocalScale() const { return stretch_->factors; }

void MapObject::SetLocalScale(QVector3D scale) {
  stretch_->factors = scale;
  // Without this the item would not learn that its transform has changed.
  stretch_->update();
}

MapObject* MapObject::Find(const QString& name) {
  // A hidden object hides everything beneath it from the search as well.
  if (!isVisible()) return nullptr;
  if (objectName() == name) return this;
  for (QQuickItem* child : childItems()) {
    // Children of another type are skipped together with all they contain.
    auto* object = qobject_cast<MapObject*>(child);
    if (MapObject* found = object ? object->Find(name) : nullptr) return found;
  }
  return nullptr;
}

QVector3D MapObject::ParentPosition() const {
  const auto* parent = qobject_cast<MapObject*>(parentItem());
  return parent ? parent->WorldPosition() : QVector3D();
}

}  // namespace map

#include "moc_map_object.cpp"
