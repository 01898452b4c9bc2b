// A region's scenery as one mesh with its light painted in, so that a whole stage costs a single draw.
//
// The source is a JSON object. "props" gives each prop as a list of solids,
//   [shape, colour, x, y, z, width, height, depth, pitch, yaw, roll]   (the angles may be left out)
// where a solid stands on (x, y, z) and a colour that ends in "!" glows: it takes no shade and little fog. Every other
// list is a layer of placed props, [name, x, y, z, yaw, scale]. "shade" is the colour of what faces away from the sun.
#pragma once

#include <QQuick3DGeometry>
#include <QUrl>

namespace screens {

class SceneryMesh : public QQuick3DGeometry {
  Q_OBJECT
  Q_PROPERTY(QUrl source MEMBER source_)
  Q_PROPERTY(QString layer MEMBER layer_)

 protected:
  void componentComplete() override;

 private:
  void Build();

  QUrl source_;
  QString layer_;
};

}  // namespace screens
