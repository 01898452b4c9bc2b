// The two ways in which a page writes the time left.
#pragma once

#include "engine/format.h"

namespace screens {

// "07:04:05". Neither whole days nor the sign are shown.
inline QString CountdownText(qint64 milliseconds) {
  const qint64 seconds = qAbs(milliseconds) / 1000;
  return engine::Format("{0:00}:{1:00}:{2:00}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

// "4:5".
inline QString CooldownText(qint64 seconds) { return engine::Format("{0}:{1}", seconds / 60, seconds % 60); }

}  // namespace screens
