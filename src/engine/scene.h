// Scenes. Loading one ends the components of the current scene and spawns its own.
#pragma once

#include <QString>
#include <memory>

#include "engine/callback.h"

namespace engine {

struct SceneLoad {
  // Stands at this until the scene may activate.
  static constexpr float kReady = 0.9f;

  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

// `path` is as in "Scenes/Main"; `build` spawns the scene's components.
void RegisterScene(const QString& path, Callback build);

// Both throw for a scene that is not registered. The first is for the program's first scene, outside any frame.
void LoadScene(const QString& path);
std::shared_ptr<SceneLoad> LoadSceneAsync(const QString& path);

// For the frame loop and the runtime.
void AdvanceSceneLoad();
void ResetScenes();

}  // namespace engine
