// Counts that only ever grow stop at the 32-bit bound, where they would otherwise turn negative and be saved so.
#pragma once

#include "engine/numbers.h"

namespace core {

inline int SaturatingSum(int count, int amount) { return engine::Truncate(static_cast<double>(count) + amount); }

}  // namespace core
