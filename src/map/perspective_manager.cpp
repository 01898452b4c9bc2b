/*
 * Shifts and enlarges the parallax layers on each fixed step, from offsets that its owner sets
 * beforehand; layers left null are skipped.
 */
#include "map/perspective_manager.h"

#include <QtMath>

namespace map {

void PerspectiveManager::FixedUpdate() {
  const auto tilt = [&](float angle) {
    return cameraToFront0 / 0.15425146f * std::sin(qDegreesToRadians(angle)) / 0.8660254f;
  };
  const std::pair<MapObject*, float> layers[] = {{Front0, cameraToFront0},
                                                 {Front1, cameraToFront1},
                                                 {Main, cameraToMain},
                                                 {Back0, cameraToBack0},
                                                 {Back1, cameraToBack1}};
  for (const auto& [layer, distance] : layers) {
    if (!layer) continue;
    // The nearest layer moves by the full offset; one at 60 against 10 moves by a sixth of it.
    const float share = cameraToFront0 / distance;
    layer->SetLocalPosition(
        {share * (xOffset + tilt(xRotate)), share * (yOffset + tilt(yRotate)), layer->LocalPosition().z()});
    // An offset of 3 enlarges a layer at 10 to 1.43 but one at 60 only to 1.05. The tiny divisor
    // avoids zero and negative scales.
    const float scale = distance / (distance > zOffset ? distance - zOffset : 0.0001f);
    layer->SetLocalScale({scale, scale, layer->LocalScale().z()});
  }
}

}  // namespace map
