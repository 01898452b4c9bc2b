// The game's only source of chance. A seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace engine {

void SeedRandom(uint64_t seed);

// From `min` up to, but not including, `maxExcluded`; `min` when that range is empty.
int RandomInt(int min, int maxExcluded);

// Both bounds included.
float RandomFloat(float min, float max);

}  // namespace engine
