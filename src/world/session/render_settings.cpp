/*
 * Derives the view range, the bump settings and the reflection distance from a hunt's settings.
 */
#include "world/session/render_settings.h"

#include <algorithm>

void SRenderSettings::TakeHuntSettings(const SEngineSettings& settings)
{
    constexpr int64_t kShortestViewRange = 10, kLongestViewRange = 100;

    hunt = settings;
    // A landPop of 25 gives 50 cells, 3 is raised to 10 and 80 is cut to 100; doubling in 64 bits
    // keeps a huge setting from overflowing.
    viewRange = static_cast<int32_t>(std::clamp(2 * int64_t{hunt.landPop}, kShortestViewRange, kLongestViewRange));
    terrainBump = hunt.terrainBumpType > 0;
}

float SRenderSettings::GetReflectionDistance() const
{
    const auto distance = static_cast<float>(hunt.alphaMirrorPerc);
    switch (hunt.reflection) {
    case 2: return distance * 1.25f;
    case 3: return distance * 1.5f;
    case 4: return distance * 2.0f;
    default: return distance;
    }
}

SBumpLight SRenderSettings::GetBumpLight() const
{
    switch (hunt.terrainBumpType) {
    case 2: return SBumpLight::Position;
    case 3: return SBumpLight::HalfVector;
    default: return SBumpLight::Direction;
    }
}
