/*
 * Builds one map at a time under `MapRoot` and finds its tiles by tag. `Build` clears the previous
 * map, shifts the tiles so that the entrance lies on the origin, and fills two lookups with the
 * same tags. `_datas` points into the tiles of `CurrentMapData`, so that vector must not grow or
 * be replaced while the lookups are in use.
 */
#include "map/map_builder.h"

#include "core/global_define.h"
#include "engine/random.h"

namespace map {
namespace {

// Each chance is tried in turn, with a draw of its own.
constexpr std::pair<float, int> kViewerChances[] = {{0.5f, 10}, {0.4f, 20}, {0.3f, 23}, {0.2f, 31}, {0.1f, 42}};

// With an even draw, 10 viewers come up in 50% of cases, 20 in 0.5 × 0.4 = 20%, 23 in 0.5 × 0.6 ×
// 0.3 = 9%, and none at all in about 15%.
int DrawViewers(TileFunctionType type) {
  if (type != TileFunctionType::Battle && type != TileFunctionType::Encounter) return 0;
  for (const auto& [chance, viewers] : kViewerChances) {
    if (engine::RandomFloat(0, 1) < chance) return viewers;
  }
  return 0;
}

}  // namespace

void MapBuilder::Build(std::optional<MapData> data) {
  DestroyMap();
  if (!MapRoot || !data) return;
  CurrentMapData = std::move(data);
  // Must come before the loop, because the tags are made from the shifted coordinates.
  ShiftToOrigin();
  for (TileData& tile : CurrentMapData->tiles) {
    const int tag = core::GlobalDefine::CoordinateToTag(tile.Coordinate_X, tile.Coordinate_Y);
    tile.Viewer = DrawViewers(tile.tileFunctionType);
    _datas[tag] = &tile;
    (_tileBuilders[tag] = new TileBuilder(MapRoot, &tile))->BuildTileView();
  }
  BuildBackground();
}

void MapBuilder::ShiftToOrigin() {
  std::vector<TileData>& tiles = CurrentMapData->tiles;
  // Searched from the back, so the last of several entrances counts. Without one the tiles stay
  // where they are.
  const auto enter =
      std::ranges::find(tiles.rbegin(), tiles.rend(), TileFunctionType::Enter, &TileData::tileFunctionType);
  if (enter == tiles.rend()) return;
  // With the origin at (0, 0) and the entrance at (3, 5), the shift is (-3, -5), and a tile at (4,
  // 5) moves to (1, 0).
  const int dx = Origin_X - enter->Coordinate_X, dy = Origin_Y - enter->Coordinate_Y;
  for (TileData& tile : tiles) {
    tile.Coordinate_X += dx;
    tile.Coordinate_Y += dy;
  }
}

void MapBuilder::BuildBackground() {
  for (size_t i = 0; i < CurrentMapData->BackgoundObjectName.size(); ++i) {
    const QString& name = CurrentMapData->BackgoundObjectName[i];
    if (MapObject* object = MapObject::Load("Map/Background/" + name, MapRoot)) {
      // Background positions are relative to the origin tile, so they need no shift of their own.
      // `Parse` has made sure that each name has a position.
      object->SetLocalPosition(CurrentMapData->BackgoundPosition.at(i) + TilePosition(Origin_X, Origin_Y));
    } else {
      engine::LogWarning(name + ",Background object is missing!");
    }
  }
}

void MapBuilder::DestroyMap() {
  if (!MapRoot) return engine::LogError("MapRoot is not assigned");
  // Takes the background objects along with the tiles. The views go before the data, since the
  // tile builders point into it.
  qDeleteAll(MapRoot->childItems());
  CurrentMapData.reset();
  _tileBuilders.clear();
  _datas.clear();
}

void MapBuilder::NormalizeAll() {
  if (!MapRoot) return;
  for (QQuickItem* child : MapRoot->childItems()) {
    // The root also holds background objects, which the cast passes over. Hidden tiles keep the
    // view they have.
    auto* tile = dynamic_cast<TileBuilder*>(child);
    if (tile && tile->isVisible()) tile->BuildTileView();
  }
}

TileData* MapBuilder::GetTileData(int tag) const { return _datas.contains(tag) ? _datas.at(tag) : nullptr; }

TileBuilder* MapBuilder::GetTileBuilder(int tag) const {
  return _tileBuilders.contains(tag) ? _tileBuilders.at(tag) : nullptr;
}

TileBuilder* MapBuilder::GetEnterTile() const {
  for (const auto& [tag, tile] : _tileBuilders) {
    if (tile->tileData->tileFunctionType == TileFunctionType::Enter) return tile;
  }
  // Callers must be ready for null: a map without an entrance is built all the same.
  engine::LogError(QString("Map :%1Enter tile missing!!").arg(CurrentMapData ? CurrentMapData->MapID : 0));
  return nullptr;
}

// Takes effect with the next `Build`; tiles already placed do not move.
void MapBuilder::setOrigin(int x, int y) {
  Origin_X = x;
  Origin_Y = y;
}

}  // namespace map
