/*
 * Builds a level's stages along a straight line, shows them through one camera and walks from
 * stage to stage. CreateBattleScene cleans up, spawns a stage every kStageLength and puts the
 * camera before the first; MoveToWaypoint then starts a walk that ends by calling ReachWaypoint.
 * Movement goes through PlaceTrack, which sets the camera's travel and projects each stage from
 * it. The scene must exist before a walk, because Walk uses the camera without making it.
 */
#include "screens/battle/battle_scene_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "core/record/level_data.h"
#include "engine/clock.h"
#include "engine/enum_names.h"
#include "engine/view/raster_item.h"
#include "engine/view/window.h"
#include "services/asset_bundle_loader.h"
#include "tables/level_rows.h"

namespace screens {
namespace {

using tables::BattleRegionType;

constexpr float kWalkSeconds = 3;
// Where the camera stands before the first walk.
constexpr float kTrackStart = -80;
constexpr qreal kLayerBelowPages = -1;

const std::map<BattleRegionType, std::array<float, 3>> kFogColors = {
    {BattleRegionType::Forest, {0.89f, 0.933f, 0.909f}},   {BattleRegionType::Starlake, {0.07f, 0.305f, 0.427f}},
    {BattleRegionType::Mountain, {0.941f, 0.82f, 0.64f}},  {BattleRegionType::Labyrinth, {0.26f, 0.254f, 0.341f}},
    {BattleRegionType::OhfBlvd, {0.925f, 0.952f, 0.819f}},
};

QUrl BuiltInScene(const QString& name) {
  return services::LoadBuiltIn("Prefabs/BattleScene/" + name, services::AssetKind::Template);
}

}  // namespace

// The layer starts hidden, and CreateBattleScene shows it once the stages are placed. With the
// software backend Draws3D is false.
BattleCamera& BattleSceneManager::MainCamera() {
  if (!camera_) {
    layer_ = view::Window::Get().NewLayer(kLayerBelowPages);
    layer_->setVisible(false);
    camera_ = view::Instantiate<BattleCamera>(BuiltInScene("MainCamera"), layer_.get());
    camera_->Draws3D = QQuickWindow::sceneGraphBackend() != "software";
  }
  return *camera_;
}

void BattleSceneManager::CreateBattleScene(const core::LevelData& data) {
  Clean();
  // The scenery needs the memory more than the pages at home.
  view::RasterItem::TrimHidden(0);
  BattleCamera& camera = MainCamera();
  const BattleRegionType region = data.LevelDataCache()->RegionType;
  const QString name = "BattleScene_" + engine::EnumName(region);
  if (const auto fog = kFogColors.find(region); fog != kFogColors.end()) {
    camera.FogColor = QColor::fromRgbF(fog->second[0], fog->second[1], fog->second[2]);
    camera.Fog = true;
  }
  for (int i = 0; i < data.TotalStageCount; ++i) {
    BattleSceneFacade* stage = BattleSceneFacade::CreateByPrefabName(name, camera.sceneObjectParent);
    stage->Waypoint = kStageLength * static_cast<float>(i);
    // Later stages lie farther away, so they are drawn behind the nearer ones.
    stage->setZ(-i);
    SceneFacade.push_back(stage);
    camera.Scenery = stage->scenery.value();
    camera.Ground = stage->ground.value();
  }
  if (const QUrl object = BuiltInScene(name + "_Camera"); !object.isEmpty()) {
    CameraObject = view::Instantiate(object, camera.fixedObjectParent);
  }
  // Gives the first stage, whose waypoint is 0, a distance of 80 before the layer becomes visible.
  PlaceTrack(kTrackStart);
  layer_->setVisible(true);
  view::Window::Get().Preload({"Prefabs/Comment", "Prefabs/BattleCommentIcon", "Prefabs/BattleEffect"});
}

std::vector<QQuickItem*> BattleSceneManager::GetStageObjectRoot(int StageIndex, int count) {
  if (!HasStage(StageIndex)) return {};
  BattleSceneFacade& stage = *SceneFacade[StageIndex];
  stage.Occupants = count;
  // The anchors may have moved with Occupants, so they are projected again at the unchanged
  // distance.
  stage.Project(stage.Distance);
  const std::vector<QQuickItem*> L = stage.StageObjectList();
  // Three enemies stand on L3, L2 and L1 in that order, a lone one on L0. A count outside 1 to 3
  // gets the whole list.
  switch (count) {
    case 1: return {L.at(0)};
    case 2: return {L.at(2), L.at(1)};
    case 3: return {L.at(3), L.at(2), L.at(1)};
    default: return L;
  }
}

QQuickItem* BattleSceneManager::GetStageCanvas(int StageIndex) const {
  return HasStage(StageIndex) ? SceneFacade[StageIndex]->canvasWorldSpaceRoot.value() : nullptr;
}

void BattleSceneManager::MoveToWaypoint(int StageIndex) { StartRoutine(Walk(SceneFacade.at(StageIndex)->Waypoint)); }

engine::Routine BattleSceneManager::Walk(float target) {
  const float start = camera_->Travelled;
  camera_->SetBool("Walk", true);
  for (float walked = 0; walked < kWalkSeconds;) {
    co_await engine::NextFrame{};
    walked += engine::DeltaTime();
    // The share is capped, so a late frame at 3.1 seconds still lands exactly on the target.
    PlaceTrack(std::lerp(start, target, std::min(walked / kWalkSeconds, 1.0f)));
  }
  // Lowered before the arrival is reported, so that it cannot undo the flag of a walk started from
  // there.
  camera_->SetBool("Walk", false);
  // A copy, because the arrival may start the next walk and replace the callback.
  engine::Call(engine::Callback(ReachWaypoint));
}

void BattleSceneManager::PlaceTrack(float travelled) {
  camera_->Travelled = travelled;
  for (BattleSceneFacade* stage : SceneFacade) stage->Project(stage->Waypoint - travelled);
}

void BattleSceneManager::Clean() {
  if (!camera_) return;
  StopAllRoutines();
  // The list is emptied first, so the PlaceTrack below resets only the camera.
  for (BattleSceneFacade* stage : std::exchange(SceneFacade, {})) {
    stage->setVisible(false);
    stage->Destroy();
  }
  delete CameraObject;
  camera_->Scenery = QUrl();
  // A walk stopped halfway does not get to lower its own flag.
  camera_->SetBool("Walk", false);
  camera_->SetTrigger("Rest");
  PlaceTrack(kTrackStart);
  layer_->setVisible(false);
}

}  // namespace screens
