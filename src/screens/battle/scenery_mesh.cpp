/*
 * Builds one vertex buffer from a layer of the scenery file, with sunlight already worked into the
 * colours. Build places each prop of the layer, AddSolid places each solid within its prop, and
 * Shape supplies the unit solids, which Lathe makes by turning outlines. Light is computed per
 * triangle after all transforms, so a turned prop is still lit from the same side.
 */
#include "screens/battle/scenery_mesh.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMatrix4x4>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "engine/resources.h"
#include "engine/view/page_state.h"

namespace screens {
namespace {

using Triangle = std::array<QVector3D, 3>;

// Uploaded byte for byte as seven floats, 28 bytes in all, with the colour at byte 12. A change
// here must be matched by the attributes in Build.
struct Vertex {
  QVector3D position;
  QVector4D color;  // its fourth part says how much the vertex glows
};

const QVector3D kTowardSun = QVector3D(-0.5f, 0.75f, 0.45f).normalized();
constexpr float kReach = 1000;

// Turns an outline of (radius, height) pairs, given from the bottom up, around the upright axis.
std::vector<Triangle> Lathe(int sides, const std::vector<QVector2D>& outline) {
  // The half step puts the corners of a four-sided ring at 45, 135, 225 and 315 degrees, so boxes
  // stand square to the axes. A side equal to the number of sides comes round to the first corner,
  // which closes the ring.
  const auto corner = [sides](QVector2D ring, int side) {
    const float angle = std::numbers::pi_v<float> * static_cast<float>(2 * side + 1) / static_cast<float>(sides);
    return QVector3D(ring.x() * std::sin(angle), ring.y(), ring.x() * std::cos(angle));
  };
  std::vector<Triangle> triangles;
  for (size_t ring = 1; ring < outline.size(); ++ring) {
    const QVector2D low = outline[ring - 1], high = outline[ring];
    for (int side = 0; side < sides; ++side) {
      // Two rings are joined by two triangles per side. Where a ring has radius 0, one of them
      // would have no area and is left out. The corners run counter-clockwise seen from outside,
      // which gives AddSolid outward normals. The order of an outline therefore matters: "tile"
      // goes from rim to centre and so faces up.
      if (low.x() > 0) triangles.push_back({corner(low, side), corner(low, side + 1), corner(high, side + 1)});
      if (high.x() > 0) triangles.push_back({corner(low, side), corner(high, side + 1), corner(high, side)});
    }
  }
  return triangles;
}

// Each fits a cube of one unit.
const std::vector<Triangle>& Shape(const QString& name) {
  // The radius to a corner of a unit square: 0.7071 times the sine of 45 degrees is 0.5, so the
  // sides lie half a unit from the axis.
  constexpr float kCorner = std::numbers::sqrt2_v<float> / 2;
  static const std::map<QString, std::vector<Triangle>> shapes = {
      {"box", Lathe(4, {{0, 0}, {kCorner, 0}, {kCorner, 1}, {0, 1}})},
      {"pyramid", Lathe(4, {{kCorner, 0}, {0, 1}})},
      {"tile", Lathe(4, {{kCorner, 0}, {0, 0}})},
      {"disc", Lathe(12, {{0.5f, 0}, {0, 0}})},
      {"circle", Lathe(48, {{0.5f, 0}, {0, 0}})},
      {"cone", Lathe(7, {{0, 0}, {0.5f, 0}, {0, 1}})},
      {"drum", Lathe(8, {{0.5f, 0}, {0.5f, 1}, {0, 1}})},
      {"stem", Lathe(5, {{0.5f, 0}, {0.33f, 1}, {0, 1}})},
      {"dome", Lathe(7, {{0, 0}, {0.5f, 0}, {0.37f, 0.68f}, {0, 1}})},
      {"ball", Lathe(7, {{0, 0}, {0.37f, 0.15f}, {0.5f, 0.5f}, {0.37f, 0.85f}, {0, 1}})},
      {"gem", Lathe(5, {{0, 0}, {0.5f, 0.62f}, {0, 1}})},
  };
  const auto shape = shapes.find(name);
  if (shape == shapes.end()) throw engine::Error("The scenery has no shape " + name);
  return shape->second;
}

// An index past the end of the row reads as 0, which is why a solid may leave out its angles.
float Number(const QJsonArray& row, int index) { return static_cast<float>(row.at(index).toDouble()); }
QVector3D Triple(const QJsonArray& row, int first) {
  return {Number(row, first), Number(row, first + 1), Number(row, first + 2)};
}
// The track's depth grows away from the camera, the renderer's toward it.
QVector3D Place(const QJsonArray& row, int first) { return Triple(row, first) * QVector3D(1, 1, -1); }

// Seven characters hold "#rrggbb"; the cut drops the "!" of a glowing colour before it is parsed.
QVector3D Color(const QString& text) {
  const QColor color(text.left(7));
  return {color.redF(), color.greenF(), color.blueF()};
}

// The transform is taken by value, so each solid starts from its prop's placement and not from the
// solid before it. Points are scaled first, then rotated, then moved, the reverse of the order of
// the calls.
void AddSolid(const QJsonArray& solid, QMatrix4x4 transform, QVector3D shade, std::vector<Vertex>& vertices) {
  transform.translate(Place(solid, 2));
  transform.rotate(QQuaternion::fromEulerAngles(Triple(solid, 8)));
  transform.scale(Triple(solid, 5));
  const QString paint = solid.at(1).toString();
  const QVector3D color = Color(paint);
  const bool glows = paint.endsWith('!');
  for (Triangle triangle : Shape(solid.at(0).toString())) {
    for (QVector3D& corner : triangle) corner = transform.map(corner);
    const float facing = QVector3D::dotProduct(QVector3D::normal(triangle[0], triangle[1], triangle[2]), kTowardSun);
    // A plain face square to the sun gets 0.36 + 0.85 = 1.21, cut to 1.1; one edge-on gets 0.36,
    // one turned away 0. A glowing face stays between 0.68 and 1.08. Light 0 yields the shade
    // colour times the paint, light 1 the bare paint.
    const float light = std::clamp(glows ? 0.88f + 0.2f * facing : 0.36f + 0.85f * facing, 0.0f, 1.1f);
    const QVector4D lit(color * (shade * (1 - light) + QVector3D(light, light, light)), glows ? 1 : 0);
    for (const QVector3D& corner : triangle) vertices.push_back({corner, lit});
  }
}

}  // namespace

TEMPLATE_TYPE(SceneryMesh);

void SceneryMesh::componentComplete() {
  QQuick3DGeometry::componentComplete();
  // QML has set source and layer by now. Build runs only from here, so a later change of either
  // property does not rebuild the mesh.
  engine::Guarded([this] { Build(); });
}

void SceneryMesh::Build() {
  // A file that cannot be read or parsed becomes an empty object and so ends in the error about
  // the missing layer.
  const QJsonObject scenery = QJsonDocument::fromJson(engine::ReadAsset(source_).value_or(QByteArray())).object();
  if (!scenery.contains(layer_)) throw engine::Error(source_.fileName() + " has no layer " + layer_);
  const QJsonObject props = scenery["props"].toObject();
  const QVector3D shade = Color(scenery["shade"].toString());

  std::vector<Vertex> vertices;
  for (const QJsonValue entry : scenery[layer_].toArray()) {
    const QJsonArray placed = entry.toArray();
    QMatrix4x4 transform;
    transform.translate(Place(placed, 1));
    transform.rotate(Number(placed, 4), 0, 1, 0);
    transform.scale(Number(placed, 5));
    // A placed name that "props" lacks gives an empty list and adds nothing, whereas an unknown
    // shape throws.
    for (const QJsonValue solid : props[placed.at(0).toString()].toArray()) {
      AddSolid(solid.toArray(), transform, shade, vertices);
    }
  }

  setStride(sizeof(Vertex));
  addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
  addAttribute(Attribute::ColorSemantic, sizeof(QVector3D), Attribute::F32Type);
  // The byte array copies the vertices, so the local vector may go. There is no index buffer: each
  // three vertices in a row are a triangle.
  setVertexData({reinterpret_cast<const char*>(vertices.data()), std::ssize(vertices) * qsizetype{sizeof(Vertex)}});
  // The bounds are fixed, not measured; scenery beyond 1000 units could be culled while in view.
  setBounds({-kReach, -kReach, -kReach}, {kReach, kReach, kReach});
}

}  // namespace screens

#include "moc_scenery_mesh.cpp"
