/*
 * Derives all its randomness from one integer hash of a position and a seed. Speckle turns the
 * hash into a number, Dice reads Speckle at a running count of throws, and Noise blends slopes
 * hashed at the four lattice points around a position. Only Dice keeps any state.
 */
#include "sample/data/tools/noise.h"

#include <cmath>

namespace sample {
namespace {

uint32_t Hash(int x, int y, uint32_t seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h = (h ^ h >> 16) * 0x7FEB352Du;
    h = (h ^ h >> 15) * 0x846CA68Bu;
    return h ^ h >> 16;
}

int Wrapped(int index, int period)
{
    // The remainder of a negative number is negative in C++: with a period of 4, index -1 gives
    // -1, then 3.
    return period > 0 ? (index % period + period) % period : index;
}

} // namespace

float Dice::Between(float low, float high)
{
    return std::lerp(low, high, Speckle(++m_iThrows, 0, m_uSeed));
}

float Speckle(int x, int y, uint32_t seed)
{
    // A float holds 24 bits exactly, so the result never rounds up to 1.
    return static_cast<float>(Hash(x, y, seed) >> 8) / (1 << 24);
}

float Noise(float x, float y, uint32_t seed, int period)
{
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
    const float u = x - static_cast<float>(column), v = y - static_cast<float>(row);
    // Each lattice point has a slope of its own, taken from two bytes of its hash.
    const auto rise = [&](int across, int down) {
        const uint32_t h = Hash(Wrapped(column + across, period), Wrapped(row + down, period), seed);
        // The slope's height is 0 at its own lattice point, so Noise is 0 at all whole
        // coordinates.
        return (static_cast<int8_t>(h) * (u - across) + static_cast<int8_t>(h >> 8) * (v - down)) / 80.0f;
    };
    const float su = Ease(0, 1, u);
    return std::lerp(std::lerp(rise(0, 0), rise(1, 0), su), std::lerp(rise(0, 1), rise(1, 1), su), Ease(0, 1, v));
}

float Fractal(float x, float y, int octaves, uint32_t seed, int period)
{
    float sum = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const auto fineness = static_cast<float>(1 << octave);
        // The period grows with the fineness, so each layer repeats after the same stretch of x
        // and y.
        sum += Noise(x * fineness, y * fineness, seed + octave, period << octave) / fineness;
    }
    return sum;
}

} // namespace sample
