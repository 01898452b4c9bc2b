/*
 * Opens a map in place of the last one and sets up its hero, camera limits and sky before handing
 * it out. From then on Update turns the camera's distance from the map's centre into offsets,
 * which the perspective manager applies to the sky's layers. Taps come back from the camera as
 * world points, and JumpTo turns them into tile coordinates.
 */
#include "map/map_scene.h"

#include <QRectF>

#include "core/global_define.h"
#include "engine/resources.h"
#include "engine/view/window.h"

namespace map {
namespace {

constexpr float kOpeningSize = 25;
// The sky around the outermost tiles, and how much more of it two fingers may pull into view.
constexpr QVector2D kMargin{9, 14};
constexpr QVector2D kGive{6, 8};

}  // namespace

TEMPLATE_TYPE(MapScene);

MapScene* MapScene::Open(int id) {
  static QPointer<MapScene> scene;
  // The pointer clears itself when a scene is destroyed elsewhere, so this deletes a live scene or
  // nothing.
  delete scene.data();
  scene = view::Instantiate<MapScene>(engine::FindResource("Map/TileMap.qml"), view::Window::Get().Canvas());
  scene->SetOwnedByScene(true);
  scene->builder.MapRoot = scene->mapRoot;
  // FrameMap reads the map data unchecked, so a scene without any is dropped here.
  if (!engine::Guarded([&] { scene->builder.LoadFromJson(id); }) || !scene->builder.CurrentMapData) {
    delete scene.data();
    return nullptr;
  }
  scene->hero->SetHeroByCoordinate(scene->builder.Origin_X, scene->builder.Origin_Y);
  scene->camera->OnTap = [](QVector3D point) { scene->JumpTo(point); };
  scene->FrameMap();
  scene->HangSky();
  return scene;
}

void MapScene::FrameMap() {
  QRectF bounds;
  for (const TileData& tile : builder.CurrentMapData->tiles) {
    const QVector2D position = TilePosition(tile.Coordinate_X, tile.Coordinate_Y).toVector2D();
    bounds |= QRectF((position - kMargin).toPointF(), (position + kMargin).toPointF());
  }
  MoveCamera& view = *camera.value();
  // With y growing upward, the rectangle's top left, its least x and y, is the lower-left corner.
  // A lone tile at position (0, 0) gives origin (-9, -14) and size 18 by 28.
  view.origin = QVector2D(bounds.topLeft());
  view.visibleSize = QVector2D(bounds.width(), bounds.height());
  view.BounceOrigin = view.origin - kGive;
  view.BounceVisibleSize = view.visibleSize + 2 * kGive;
  view.cameraMinSize = 10;
  view.cameraMaxSize = 28;
  view.BounceCameraMinSize = 7;
  view.BounceCameraMaxSize = 34;
  centre_ = QVector3D(QVector2D(bounds.center()), view.cameraPosition.z());
  view.Place(centre_, kOpeningSize);
}

void MapScene::HangSky() {
  perspective_.Front0 = sky->Find("Front0");
  perspective_.Front1 = sky->Find("Front1");
  perspective_.Main = sky->Find("Main");
  perspective_.Back0 = sky->Find("Back0");
  perspective_.Back1 = sky->Find("Back1");
  perspective_.cameraToFront0 = 10;
  perspective_.cameraToFront1 = 14;
  perspective_.cameraToMain = 20;
  perspective_.cameraToBack0 = 32;
  perspective_.cameraToBack1 = 60;
}

void MapScene::Update() {
  const QVector3D offset = (centre_ - camera->cameraPosition) * 0.6f;
  perspective_.xOffset = offset.x();
  perspective_.yOffset = offset.y();
  // Zooming in from 25 to 10 gives 3, which enlarges the layers; beyond 25 the offset turns
  // negative and they shrink.
  perspective_.zOffset = (kOpeningSize - camera->orthographicSize) / 5;
}

void MapScene::JumpTo(QVector3D point) {
  // The top of a tile lies one unit above its position.
  const QVector3D step = TilePosition(1, 0);
  const float across = point.x() / step.x(), along = (point.y() - 1) / step.y();
  // Half the sum and half the difference undo the slanted grid: across 1 and along 3 give tile (2,
  // 1).
  const int x = qRound((along + across) / 2), y = qRound((along - across) / 2);
  const TileBuilder* tile = builder.GetTileBuilder(core::GlobalDefine::CoordinateToTag(x, y));
  if (!tile || !tile->groundView || tile->tileData->tileFunctionType == TileFunctionType::Block) return;
  hero->MoveHeroToCoordinate(x, y, tile->GetHeroPoint());
}

}  // namespace map

#include "moc_map_scene.cpp"
