// The program's one sequence of random numbers. Trees, sway and idle poses depend on its exact draws.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int kRandomMax = 0x7FFF;

// The seed is 1 at start.
void SeedRandom(uint32_t seed);
// 0 to kRandomMax.
int Random();

} // namespace platform
