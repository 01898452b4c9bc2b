// The two ways in which a page writes the time left.
#pragma once

#include <algorithm>

#include "engine/format.h"

namespace screens {

// "07:04:05". Whole days are not shown, and a time that has passed shows "00:00:00".
inline QString CountdownText(qint64 milliseconds) {
  const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
  return engine::Format("{0:00}:{1:00}:{2:00}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

// "4:5".
inline QString CooldownText(qint64 seconds) { return engine::Format("{0}:{1}", seconds / 60, seconds % 60); }

}  // namespace screens
