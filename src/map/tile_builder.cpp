/*
 * Builds the view of one tile from templates chosen by its data. The ground comes first, because
 * its markers say where the object and the hero stand; the viewers' banner comes last and hangs on
 * the object if there is one. The enter and exit animations only move the finished tile.
 */
#include "map/tile_builder.h"

#include "core/global_define.h"
#include "engine/format.h"
#include "engine/general_function.h"
#include "engine/resources.h"

namespace map {
namespace {

const QString kGrounds = "Map/Tile/";
const QString kObjects = "Map/TileObject/";
const QString kObjectPoint = "ObjectPoint";

// By `GroundViewType`.
constexpr const char* kGroundStems[] = {"", "Forest_Green", "Grass_Green", "Bush_Green"};

const std::map<TileFunctionType, QString> kObjectNames = {
    {TileFunctionType::Exit, "Guideboard_001"},   {TileFunctionType::Store, "House_001"},
    {TileFunctionType::Battle, "Dragon_002"},     {TileFunctionType::Newsfeed, "Message_001"},
    {TileFunctionType::Encounter, "Message_001"}, {TileFunctionType::Chest, "Chest_001"},
    {TileFunctionType::Heal, "Food_001"},
};

const std::map<int, QString> kBanners = {
    {10, "Viewer001"}, {20, "Viewer002"}, {23, "Viewer003"}, {31, "Viewer004"}, {42, "Viewer005"}};

QString PickGround(const TileData& tile) {
  // A tile that names its own ground never reaches the table of stems.
  if (tile.groundViewType == GroundViewType::FileName) return kGrounds + tile.GroundViewName;
  const QString stem = kGrounds + kGroundStems[static_cast<int>(tile.groundViewType)];
  const auto variant = [&](int number) { return stem + engine::Format("_{0:000}", number); };
  // Counting stops at the first gap, so variants must be numbered from 001 without one: with 001,
  // 002 and 004 present, 004 is never picked.
  int variants = 0;
  while (MapObject::Exists(variant(variants + 1))) ++variants;
  return variant(engine::RandomInt(1, variants + 1));
}

}  // namespace

void TileBuilder::BuildTileView() {
  // Lets a tile be built again without keeping two grounds. The pointers clear themselves on
  // deletion, so a first build passes through unharmed.
  DestroyView();
  groundView = Load(PickGround(*tileData), this);
  BuildObject();
  BuildViewerBanner();
  SetWorldPosition(Home());
  setObjectName(engine::Format("Tile_{0:000}{1:000}", tileData->Coordinate_X, tileData->Coordinate_Y));
}

void TileBuilder::DestroyView() {
  DestroyObjectView();
  DestroyGroundView();
}

void TileBuilder::BuildObject() {
  const auto name = kObjectNames.find(tileData->tileFunctionType);
  // The name is written back into the tile's data, and emptied for functions that have no object.
  tileData->ObjectName = name == kObjectNames.end() ? QString() : name->second;
  if (tileData->ObjectName.isEmpty()) return;
  const QString path = kObjects + tileData->ObjectName;
  if (!Exists(path)) return engine::LogError("The map object " + tileData->ObjectName + " is missing");
  if (MapObject* point = Marker(kObjectPoint)) objectView = Load(path, point);
}

void TileBuilder::BuildViewerBanner() {
  MapObject* point = Marker(kObjectPoint);
  if (tileData->Viewer <= 0 || !point) return;
  const auto image = kBanners.find(tileData->Viewer);
  // A viewer number outside the table still gets a banner, with an empty image address.
  const QUrl sprite = image == kBanners.end() ? QUrl() : engine::FindResource(kObjects + image->second, {".svg"});
  ViewerBannerView = Load(kObjects + "ViewerBanner", objectView ? objectView.data() : point,
                          {{"source", sprite}, {"localPosition", QVector3D(0, 2, -0.01f)}});
}

QVector3D TileBuilder::GetHeroPoint() const {
  if (!tileData || !groundView) {
    engine::LogError("TileBuilder : Data not exist!");
    return {};
  }
  const MapObject* point = Marker("HeroPoint");
  // Without a marker the hero stands 1.2 above the tile's position and 1.2 deeper.
  return point ? point->WorldPosition() : Home() + QVector3D(0, 1.2f, 1.2f);
}

void TileBuilder::PlayEnter(int originX, int originY) {
  const int steps = core::GlobalDefine::Distance(originX, originY, tileData->Coordinate_X, tileData->Coordinate_Y);
  SetLocalPosition(Home() - QVector3D(0, 20, 0));
  // A tile 3 steps away gets 0.35, the origin itself 0.05, so the map rises outwards like a wave.
  StartRoutine(engine::MoveTo(this, Home(), 0.1f * static_cast<float>(steps) + 0.05f));
}

void TileBuilder::PlayExit() { StartRoutine(engine::MoveTo(this, LocalPosition() - QVector3D(0, 30, 0), 0.3f)); }

}  // namespace map
