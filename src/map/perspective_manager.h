// Parallax: shifts and scales five layers by how far each lies from the viewer.
#pragma once

#include "map/map_object.h"

namespace map {

class PerspectiveManager : public engine::Component {
 public:
  MapObject *Front0 = nullptr, *Front1 = nullptr, *Main = nullptr, *Back0 = nullptr, *Back1 = nullptr;
  float cameraToFront0 = 1, cameraToFront1 = 1, cameraToMain = 1, cameraToBack0 = 1, cameraToBack1 = 1;
  float xOffset = 0, yOffset = 0, zOffset = 0;
  float xRotate = 0, yRotate = 0;  // degrees
  float cameraAngle = 60;

 protected:
  void FixedUpdate() override;
};

}  // namespace map
