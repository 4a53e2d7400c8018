/*
 * Steps a 32-bit linear congruential state, wrapping on overflow, and returns its bits 16 to 30.
 */
#include "platform/system/random.h"

namespace platform {
namespace {

uint32_t g_state = 1;

} // namespace

void SeedRandom(uint32_t seed)
{
    g_state = seed;
}

int Random()
{
    // From seed 1 the state becomes 2745024, and the draw is 41.
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>(g_state >> 16) & kRandomMax;
}

} // namespace platform
