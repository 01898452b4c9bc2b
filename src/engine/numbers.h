// The two ways in which the game turns a fraction into a whole number.
#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Toward zero. A value beyond 32 bits stops at the nearest bound, and "not a number" gives 0.
inline int Truncate(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  if (value >= Limits::max()) return Limits::max();
  if (value <= Limits::min()) return Limits::min();
  return static_cast<int>(value);
}

// To the nearest whole number, halves to the even neighbour.
inline int RoundToEven(double value) { return Truncate(std::nearbyint(value)); }

}  // namespace engine
