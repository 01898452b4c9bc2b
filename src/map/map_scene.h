// A map with its camera, sky and hero, laid over whatever is on screen so that its author can look at it. A tap on a
// tile sends the hero there.
#pragma once

#include "map/hero_view.h"
#include "map/map_builder.h"
#include "map/perspective_manager.h"

namespace map {

class MapScene : public view::Element {
  Q_OBJECT
  PAGE_STATE(map::MapObject*, mapRoot)
  PAGE_STATE(map::MapObject*, sky)
  PAGE_STATE(map::MoveCamera*, camera)
  PAGE_STATE(map::HeroView*, hero)

 public:
  // In place of the map that is open. None, with an error logged, when the map cannot be read.
  static MapScene* Open(int id);

  Q_INVOKABLE void OnClickClose() { Destroy(); }

  MapBuilder builder;

 protected:
  void Update() override;

 private:
  void FrameMap();
  void HangSky();
  void JumpTo(QVector3D point);

  PerspectiveManager perspective_;
  QVector3D centre_;
};

}  // namespace map
