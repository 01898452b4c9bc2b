/*
 * Holds the scene builders and at most one pending load, which `AdvanceSceneLoad` brings to
 * `kReady` in one call and activates in a later one.
 */
#include "engine/scene.h"

#include "engine/loop.h"
#include "engine/ordered_map.h"

namespace engine {
namespace {

OrderedMap<QString, Callback> scenes;
std::shared_ptr<SceneLoad> load;
QString loadingPath;

}  // namespace

void RegisterScene(const QString& path, Callback build) {
  scenes.setName("The list of scenes");
  scenes[path] = std::move(build);
}

void LoadScene(const QString& path) {
  // Looked up before anything is destroyed, so an unknown path throws while the current scene
  // still stands.
  const Callback build = scenes.at(path);
  DestroySceneComponents();
  build();
}

std::shared_ptr<SceneLoad> LoadSceneAsync(const QString& path) {
  // Called just for its throw.
  scenes.at(path);
  loadingPath = path;
  return load = std::make_shared<SceneLoad>();
}

void AdvanceSceneLoad() {
  if (!load) return;
  if (load->progress < SceneLoad::kReady) {
    load->progress = SceneLoad::kReady;
  } else if (load->allowSceneActivation) {
    *std::exchange(load, nullptr) = {.progress = 1, .isDone = true};
    // `load` is already empty here, so a load that the new scene starts while it is built is kept.
    LoadScene(loadingPath);
  }
}

void ResetScenes() {
  scenes.clear();
  load.reset();
}

}  // namespace engine
