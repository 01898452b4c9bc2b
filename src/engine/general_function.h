// A shuffle and a timed straight move, shared by the battle and the tile map.
#pragma once

#include <utility>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/routine.h"

namespace engine {

template <class List>
List& ShuffleList(List& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) std::swap(list[i], list[RandomInt(i, count)]);
  return list;
}

// Moves an object to `TargetPosition` in about `totaltime` seconds. `gameobject` points at something with
// `LocalPosition()` and `SetLocalPosition()`; the move ends early when that pointer turns null.
template <class Pointer, class Vector>
Routine MoveTo(Pointer gameobject, Vector TargetPosition, float totaltime) {
  if (totaltime <= 0) co_return;
  const float speed = (TargetPosition - gameobject->LocalPosition()).length() / totaltime;
  for (float elapsed = 0; elapsed < totaltime; elapsed += DeltaTime()) {
    co_await EndOfFrame{};
    if (!gameobject) co_return;
    const Vector rest = TargetPosition - gameobject->LocalPosition();
    const float step = speed * DeltaTime();
    gameobject->SetLocalPosition(rest.length() <= step ? TargetPosition
                                                       : gameobject->LocalPosition() + rest * (step / rest.length()));
  }
}

}  // namespace engine
