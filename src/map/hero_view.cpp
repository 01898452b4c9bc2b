/*
 * Places the hero's figure on a tile, either at once or with a jump, and lets it wobble when idle.
 * `Coor_x` and `Coor_y` hold the tile the figure belongs to, and during a jump they already name
 * the target. Movement and wobble are routines that run over several frames, so each new placement
 * must first stop those that would work against it.
 */
#include "map/hero_view.h"

#include "engine/clock.h"
#include "map/map_data.h"

namespace map {
namespace {

constexpr QVector3D kUnscaled{1, 1, 1};
constexpr QVector3D kWobbleStep{-0.02f, 0.03f, 0};
// The running sum goes up to 4, down to 1, up to 4 and ends at 2. At 4 steps the scale is 0.92 by
// 1.12.
constexpr float kWobble[] = {1, 1, 1, 1, -1, -1, -1, 1, 1, 1, -1, -1};

}  // namespace

TEMPLATE_TYPE(HeroView);

void HeroView::SetHeroByCoordinate(int x, int y) {
  Coor_x = x;
  Coor_y = y;
  const QVector3D tile = TilePosition(x, y);
  SetWorldPosition({tile.x(), tile.y() + 1, -5});
  // Ends a jump still under way, which would otherwise overwrite this position, and the idle
  // wobble too.
  StopAllRoutines();
}

void HeroView::MoveHeroToCoordinate(int x, int y, QVector3D position) {
  // Compared before the coordinates are overwritten. From (2, 3), a move to (3, 3) or (2, 2)
  // mirrors the figure, and one to (1, 3) does not.
  SetLocalScale({x > Coor_x || y < Coor_y ? -1.f : 1.f, 1, 1});
  Coor_x = x;
  Coor_y = y;
  SetTrigger("Jump");
  // A jump that is still under way would pull the figure off its new course.
  StopRoutine(jump_);
  jump_ = StartRoutine(MoveTo(this, position, 0.4f));
  const QVector3D tile = TilePosition(x, y);
  camera->CameraFocus(tile.x(), tile.y() + 3, 15, 0.5f);
}

engine::Routine HeroView::MoveTo(MapObject* MoveTarget, QVector3D position, float deltaTiem) {
  co_await engine::Seconds{0.2f};
  // Measured after the wait, from where the target stands by then.
  const QVector3D offset = position - MoveTarget->WorldPosition();
  // A tiny distance or a duration of 0 gives no velocity, which avoids dividing by 0; the last
  // line still sets the position.
  const QVector3D velocity = offset.length() > 0.00001f && deltaTiem > 0 ? offset / deltaTiem : QVector3D();
  for (float elapsed = 0; elapsed < deltaTiem; elapsed += engine::DeltaTime()) {
    co_await engine::NextFrame{};
    MoveTarget->SetWorldPosition(MoveTarget->WorldPosition() + velocity * engine::DeltaTime());
  }
  // The frame times rarely add up to the exact duration, so the end point is set outright.
  MoveTarget->SetWorldPosition(position);
}

engine::Routine HeroView::Wave(MapObject* target, float Delaytime) {
  target->SetLocalScale(kUnscaled);
  co_await engine::Seconds{Delaytime};
  QVector3D scale = kUnscaled;
  for (const float direction : kWobble) {
    target->SetLocalScale(scale += kWobbleStep * direction);
    co_await engine::Seconds{0.03f};
  }
  target->SetLocalScale(kUnscaled);
  StartRoutine(Wave(this, 2));
}

}  // namespace map

#include "moc_hero_view.cpp"
