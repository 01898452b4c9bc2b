// The records of a tile map, and the JSON file that holds them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector3D>
#include <optional>
#include <vector>

#include "core/record/action_card.h"
#include "tables/level_rows.h"

namespace map {

// The file keeps both by number.
enum class TileFunctionType {
  None,
  Enter,
  Exit,
  Store,
  Battle,
  Mission,
  Talk,
  Newsfeed,
  Block,
  Chest,
  Heal,
  Encounter
};
enum class GroundViewType { FileName, Forest_Green, Grass_Green, Bush_Green };

// Where a tile lies in the world.
QVector3D TilePosition(int x, int y);

struct TileData {
  static TileData CreateWithID(int /*tableID*/, int /*x*/, int /*y*/) { return {}; }
  bool operator==(const TileData&) const = default;

  int Coordinate_X = 0;
  int Coordinate_Y = 0;
  TileFunctionType tileFunctionType = TileFunctionType::None;
  GroundViewType groundViewType = GroundViewType::Grass_Green;
  QString GroundViewName;  // for the type `FileName`
  QString ObjectName;      // follows the function whenever the tile's view is built
  int Parameter = 0;
  int Viewer = 0;  // drawn anew whenever the map is built
  bool isTileFunctionDone = false;
};

struct SkillShopData {
  std::vector<core::CardPtr> ActionCardProducts;
};

struct MapData {
  // The built-in map of that id. None, with an error logged, when its file is missing or malformed.
  static std::optional<MapData> LoadMapDataFromJson(int id);
  // Writes the map into the data folder, from where its author copies it to the built-in ones. False, with an error
  // logged, when it cannot.
  static bool SaveMapDataToJson(const MapData& md);
  // None for a text that is not a map.
  static std::optional<MapData> Parse(const QByteArray& text);

  int MapID = 0;
  std::vector<TileData> tiles;
  std::vector<QString> BackgoundObjectName;
  std::vector<QVector3D> BackgoundPosition;  // of the name with the same index
  std::vector<SkillShopData> SkillShops;     // not in the file
};

// A rectangle of tiles, bounds included, with a pool of tile ids.
struct TileAreaCache {
  static TileAreaCache CreateWithMapData(const tables::MapTableData& data) {
    return {data.x1, data.x2, data.y1, data.y2};
  }
  bool InArea(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
  // Takes a random id out of the pool; 0 when it is empty.
  int PopTileID();

  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  std::vector<int> TileID;
};

}  // namespace map
