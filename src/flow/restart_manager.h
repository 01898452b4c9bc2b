// The only component of the restart scene, an empty stop that leads back to the loading scene.
#pragma once

#include "engine/component.h"
#include "engine/scene.h"

namespace flow {

class RestartManager : public engine::Component {
 protected:
  void Start() override { engine::LoadSceneAsync("Scenes/Loading"); }
};

}  // namespace flow
