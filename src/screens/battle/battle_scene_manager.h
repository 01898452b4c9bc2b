// The world of a level: a straight track of stages, and the walk that brings one after the other to the camera.
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "engine/singleton.h"
#include "screens/battle/battle_camera.h"
#include "screens/battle/battle_scene_facade.h"

namespace core {
class LevelData;
}

namespace screens {

class BattleSceneManager : public engine::Singleton<BattleSceneManager> {
 public:
  void CreateBattleScene(const core::LevelData& data);
  // The `StageAnchor`s for that many enemies, in the battle's order; none beyond the last stage.
  std::vector<QQuickItem*> GetStageObjectRoot(int StageIndex, int count);
  QQuickItem* GetStageCanvas(int StageIndex) const;
  void MoveToWaypoint(int StageIndex);
  // Destroys the stages with all that stands on them, so hold such things by `QPointer`.
  void Clean();

  // Made on first use; lives as long as the manager.
  BattleCamera& MainCamera();

  std::vector<BattleSceneFacade*> SceneFacade;
  engine::Callback ReachWaypoint;

 private:
  bool HasStage(int StageIndex) const { return StageIndex >= 0 && StageIndex < std::ssize(SceneFacade); }
  engine::Routine Walk(float target);
  void PlaceTrack(float travelled);

  std::unique_ptr<QQuickItem> layer_;
  BattleCamera* camera_ = nullptr;
  QPointer<QQuickItem> CameraObject;
};

}  // namespace screens
