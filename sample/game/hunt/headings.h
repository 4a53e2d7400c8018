// Directions over the ground. A heading is in degrees, clockwise from north, which is +z.
#pragma once

#include "core/math/vector.h"

namespace game {

inline SVector Toward(float heading)
{
    return SVector{0, heading, 0}.AnglesToDirection();
}

inline float HeadingFrom(const SVector& from, const SVector& to)
{
    return NormalizeDegrees(RadiansToDegrees(std::atan2(to.x - from.x, to.z - from.z)));
}

inline float LevelDistance(const SVector& a, const SVector& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The shorter way round, from -180 to 180.
inline float TurnBetween(float from, float to)
{
    return NormalizeDegrees(to - from + 180) - 180;
}

// The share of the way that something goes in this step, when it closes in on its goal at that rate.
inline float Approach(float rate, float seconds)
{
    return 1 - std::exp(-rate * seconds);
}

} // namespace game
