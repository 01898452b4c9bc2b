/*
 * Draws repeatable numbers from one shared 64-bit state that every draw advances, so the order of
 * calls decides which caller gets which number.
 */
#include "engine/random.h"

namespace engine {
namespace {

uint64_t state = 0;

// SplitMix64. The standard library's distributions differ between implementations.
uint32_t Next() {
  uint64_t mixed = state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return (mixed ^ (mixed >> 31)) >> 32;
}

}  // namespace

void SeedRandom(uint64_t seed) { state = seed; }

int RandomInt(int min, int maxExcluded) {
  // An empty range uses up no draw.
  if (maxExcluded <= min) return min;
  const uint64_t span = int64_t{maxExcluded} - min;
  // Scales 32 random bits to the span: for 0 to 6, a draw of 2^31 gives 3. The span is below 2^32,
  // so the product fits 64 bits.
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

float RandomFloat(float min, float max) { return static_cast<float>(min + (double{max} - min) * Next() / UINT32_MAX); }

}  // namespace engine
