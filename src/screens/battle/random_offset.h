// Starts a looping clip at a random point, so that two of a kind do not move in step.
#pragma once

#include <QObject>

#include "engine/random.h"
#include "engine/view/page_state.h"

namespace screens {

class RandomOffset : public QObject {
  Q_OBJECT
  // The share of the loop to skip.
  PAGE_STATE(float, Offset, engine::RandomFloat(0, 1))
};

}  // namespace screens
