// The ways in which the game turns a fraction into a whole number.
//
// Game arithmetic is single precision, so a figure that the tables' own steps make whole or half arrives a few float
// steps off: 2.3 + 0.1 × 7 comes to 2.9999993, 30 % of 100 to 30.000002. Truncated or rounded as it stands, it would
// lose or gain a point that no table asked for. So each of them first reads the figure at four decimals: the tables
// write three at most, and the float noise at the game's sizes stays far below the fourth.
#pragma once

#include <cmath>
#include <limits>

namespace engine {

// The figure at four decimals.
inline double Settled(double value) { return std::round(value * 1e4) / 1e4; }

// Toward zero. A value beyond 32 bits stops at the nearest bound, and "not a number" gives 0.
inline int Truncate(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  if (value >= Limits::max()) return Limits::max();
  if (value <= Limits::min()) return Limits::min();
  return static_cast<int>(Settled(value));
}

// Up to the next whole number.
inline int RoundUp(double value) { return Truncate(std::ceil(Settled(value))); }

// To the nearest whole number, halves to the even neighbour.
inline int RoundToEven(double value) { return Truncate(std::nearbyint(Settled(value))); }

}  // namespace engine
