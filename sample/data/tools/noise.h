// Randomness for generated art. All of it follows from a seed, so that every run gives the same bytes
// on whatever thread it is made.
#pragma once

#include <algorithm>
#include <cstdint>

namespace sample {

class Dice {
public:
    explicit Dice(uint32_t seed) : m_uSeed(seed) {}

    // From `low` up to but not including `high`.
    float Between(float low, float high);
    float Around(float middle, float spread) { return Between(middle - spread, middle + spread); }
    int Below(int count) { return std::min(count - 1, static_cast<int>(Between(0, static_cast<float>(count)))); }
    bool Chance(float share) { return Between(0, 1) < share; }

private:
    uint32_t m_uSeed;
    int m_iThrows = 0;
};

// 0 to 1, unrelated from each lattice point to the next.
float Speckle(int x, int y, uint32_t seed);

// Smooth, about -1 to 1, with features one unit apart. With a period it repeats after that many units.
float Noise(float x, float y, uint32_t seed, int period = 0);

// Layers of Noise, each twice as fine and half as strong as the one before.
float Fractal(float x, float y, int octaves, uint32_t seed, int period = 0);

// 0 at `from`, 1 at `to`, and an S-curve between them. `from` may be the greater.
inline float Ease(float from, float to, float value)
{
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

} // namespace sample
