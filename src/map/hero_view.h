// The hero's figure on the tile map. Its template answers the trigger "Jump".
#pragma once

#include "map/move_camera.h"

namespace map {

class HeroView : public MapObject {
  Q_OBJECT
  PAGE_STATE(map::MoveCamera*, camera)

 public:
  void SetHeroByCoordinate(int x, int y);
  // Jumps to a tile, landing at `position`, while the camera glides along.
  void MoveHeroToCoordinate(int x, int y, QVector3D position);

  engine::Routine MoveTo(MapObject* MoveTarget, QVector3D position, float deltaTiem);
  // An idle wobble, which goes on until the figure's routines are stopped.
  engine::Routine Wave(MapObject* target, float Delaytime);

  int Coor_x = 0;
  int Coor_y = 0;

 private:
  engine::RoutineId jump_ = 0;
};

}  // namespace map
