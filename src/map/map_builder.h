// Turns a map file into tiles and background objects.
#pragma once

#include <optional>

#include "engine/ordered_map.h"
#include "map/tile_builder.h"

namespace map {

class MapBuilder {
 public:
  // A map that cannot be read leaves no map at all.
  void LoadFromJson(int ID) { Build(MapData::LoadMapDataFromJson(ID)); }
  void Build(std::optional<MapData> data);
  void DestroyMap();
  bool SaveToJson() const { return CurrentMapData && MapData::SaveMapDataToJson(*CurrentMapData); }
  // Builds every tile's view anew.
  void NormalizeAll();

  // By `CoordinateToTag`; none where there is no tile.
  TileData* GetTileData(int tag) const;
  TileBuilder* GetTileBuilder(int tag) const;
  TileBuilder* GetEnterTile() const;

  void setOrigin(int x, int y);

  MapObject* MapRoot = nullptr;
  std::optional<MapData> CurrentMapData;
  // Where the entrance is put.
  int Origin_X = 0;
  int Origin_Y = 0;

 private:
  void ShiftToOrigin();
  void BuildBackground();

  engine::OrderedMap<int, TileBuilder*> _tileBuilders;
  engine::OrderedMap<int, TileData*> _datas;
};

}  // namespace map
