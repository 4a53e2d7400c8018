/*
 * Checks that the numbers in a sound's and a listener's placement can be used. Both checks are
 * built from the same small predicates, and one failed test makes the whole placement invalid.
 */
#include "platform/sound/sound_types.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kLargestFactor = 10.0f;

bool IsFinite(const SoundVector& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A vector of zeros points nowhere, so it is refused; -0 compares equal to 0 and is caught too.
bool IsDirection(const SoundVector& v)
{
    return IsFinite(v) && v != SoundVector{};
}

bool IsDistance(float distance)
{
    return std::isfinite(distance) && distance >= 0.0f;
}

// NaN fails both comparisons, so it needs no test of its own.
bool IsFactor(float factor)
{
    return factor >= 0.0f && factor <= kLargestFactor;
}

} // namespace

bool SoundPlacement::IsValid() const
{
    const bool coneIsValid = insideConeAngle <= kFullCircle && outsideConeAngle <= kFullCircle &&
                             IsDirection(coneOrientation) && coneOutsideVolume >= kVolumeSilent &&
                             coneOutsideVolume <= kVolumeFull;
    return coneIsValid && IsFinite(position) && IsFinite(velocity) && IsDistance(minDistance) &&
           IsDistance(maxDistance);
}

bool ListenerPlacement::IsValid() const
{
    return IsFinite(position) && IsFinite(velocity) && IsDirection(front) && IsDirection(top) &&
           std::isfinite(distanceFactor) && distanceFactor > 0.0f && IsFactor(rolloffFactor) && IsFactor(dopplerFactor);
}

} // namespace platform
