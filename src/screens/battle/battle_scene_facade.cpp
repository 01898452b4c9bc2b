/*
 * Projects a stage's anchors from world space onto the flat picture, as a camera at kEyeHeight
 * would see them. BattleSceneFacade::Project stores the camera's distance, passes it to each
 * StageAnchor child and fades the canvas. Anchors are listed in the order of childItems, and
 * callers pick them by that index.
 */
#include "screens/battle/battle_scene_facade.h"

#include <algorithm>

#include "screens/battle/battle_camera.h"
#include "services/resource_loader.h"

namespace screens {
namespace {

// What the camera walks up to fades between these depths, before it would fill the picture.
constexpr float kNearGone = 7;
constexpr float kNearClear = 14;
// The canvas fades in over the walk's last steps.
constexpr float kCanvasReach = 3;

// 0 at `from`, 1 at `to` and beyond.
float Ramp(float value, float from, float to) { return std::clamp((value - from) / (to - from), 0.0f, 1.0f); }

}  // namespace

TEMPLATE_TYPE(StageAnchor);
TEMPLATE_TYPE(BattleSceneFacade);

QPointF StageAnchor::Seen(float stageDistance) const {
  const QVector3D point = place;
  return QPointF(point.x(), kEyeHeight - point.y()) * kFocalLength / (point.z() + stageDistance);
}

void StageAnchor::Project(float stageDistance) {
  const float ownDepth = place.value().z();
  // Depth stops at kNearGone, so the divisions here and in Seen stay finite as the camera passes.
  // An anchor 20 deep on a stage 20 away has depth 40 and half its size.
  const float depth = std::max(ownDepth + stageDistance, kNearGone);
  setPosition(Seen(depth - ownDepth));
  setScale(size * ownDepth / depth);
  setZ(-ownDepth);
  // The second ramp runs backwards: full up to half of kFogEnd, nothing from kFogEnd on.
  setOpacity(Ramp(depth, kNearGone, kNearClear) * Ramp(depth, kFogEnd, kFogEnd / 2));
}

BattleSceneFacade* BattleSceneFacade::CreateByPrefabName(const QString& name, QQuickItem* parent) {
  return view::Instantiate<BattleSceneFacade>(services::ResourceLoader::LoadBattleScene(name), parent);
}

std::vector<QQuickItem*> BattleSceneFacade::StageObjectList() const {
  std::vector<QQuickItem*> anchors;
  for (QQuickItem* child : childItems()) {
    if (qobject_cast<StageAnchor*>(child)) anchors.push_back(child);
  }
  return anchors;
}

void BattleSceneFacade::Project(float distance) {
  Distance = distance;
  for (QQuickItem* anchor : StageObjectList()) static_cast<StageAnchor*>(anchor)->Project(distance);
  // Also backwards: 0 from 3 units away, 0.5 at 1.5, and 1 at the waypoint.
  canvasWorldSpaceRoot.value()->setOpacity(Ramp(std::abs(distance), kCanvasReach, 0));
}

}  // namespace screens

#include "moc_battle_scene_facade.cpp"
