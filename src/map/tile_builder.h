// One tile of the map: its ground, the object of its function, and the banner of the viewers who wait there.
#pragma once

#include <QPointer>

#include "map/map_data.h"
#include "map/map_object.h"

namespace map {

class TileBuilder : public MapObject {
 public:
  TileBuilder(QQuickItem* parent, TileData* tile) : MapObject(parent), tileData(tile) {}

  void BuildTileView();
  void DestroyView();
  void DestroyGroundView() { delete groundView.data(); }
  void DestroyObjectView() { delete objectView.data(); }

  QVector3D GetHeroPoint() const;

  // Rises into place, the later the farther it lies from the given tile.
  void PlayEnter(int originX, int originY);
  void PlayExit();

  TileData* tileData;
  QPointer<MapObject> groundView;
  QPointer<MapObject> objectView;
  QPointer<MapObject> ViewerBannerView;

 private:
  QVector3D Home() const { return TilePosition(tileData->Coordinate_X, tileData->Coordinate_Y); }
  MapObject* Marker(const QString& name) const { return groundView ? groundView->Find(name) : nullptr; }
  void BuildObject();
  void BuildViewerBanner();
};

}  // namespace map
