/*
 * Works out the height, cover and starting places of an area from its few figures and seeded
 * noise, keeping nothing between calls. The distance from the lake decides the height, and the
 * height decides the cover, along with the clearings around the starts. Start reads the lake's
 * distance alone, so CoverAt can call it without going round in circles. Bays, hills and woods
 * take seeds 100 apart, so that each has a pattern of its own.
 */
#include "sample/data/landscape/area.h"

#include "sample/data/tools/noise.h"

#include <cmath>
#include <numbers>

namespace sample {
namespace {

constexpr Area kAreas[] = {
    {"Heron_Lake", "Heron Lake", "MN",
     "Wooded hills around a wide, quiet lake. Deer come down to the meadows by the shore at dawn and dusk.", 256, 11,
     20, 0.1f, 0.5f, 0.085f},
    {"Maple_Hollow", "Maple Hollow", "OH",
     "Gentle pasture between stands of oak and maple. The long, open views make it a good place to learn.", 96, 23, 9,
     -0.15f, 0.12f, 0.045f},
    {"Spruce_Ridge", "Spruce Ridge", "MT",
     "Steep ridges under dark timber, with a tarn between them. Shots are short here, and the bucks are wary.", 128, 37,
     30, 0.25f, 0.9f, 0.032f},
};

constexpr float kLakeDepth = 6;
constexpr float kBankHeight = 2.2f;
constexpr float kBankWidth = 25;
constexpr float kStartBehindShore = 22;
constexpr float kClearingRadius = 22;

} // namespace

std::span<const Area> Areas()
{
    return kAreas;
}

float Area::LakeDistance(float x, float z) const
{
    const float radius = lakeRadius * Side();
    const float bays = 1 + 0.22f * Fractal(x / radius, z / radius, 2, seed + 100);
    return std::hypot(x - Side() / 2, z - Side() / 2) / radius * bays;
}

float Area::HeightAt(float x, float z) const
{
    const float fromLake = LakeDistance(x, z);
    if (fromLake < 1)
        return kWaterLevel - kLakeDepth * (1 - fromLake * fromLake);

    // At the shore inland is 0 and the bank adds nothing, so land and lake bed meet at the water
    // level. The bank has 1.9 of its 2.2 m after 25 m.
    const float inland = (fromLake - 1) * lakeRadius * Side();
    const float hills = std::max(0.0f, 0.9f + 0.75f * Fractal(x / 260, z / 260, 4, seed));
    return kWaterLevel + kBankHeight * (1 - std::exp(-inland / kBankWidth * 2)) +
           hilliness * hills * Ease(0, 220, inland);
}

Cover Area::CoverAt(float x, float z) const
{
    const float aboveWater = HeightAt(x, z) - kWaterLevel;
    // Less than 0.88 m above the water, which takes in the lake bed as well.
    if (aboveWater < kBankHeight * 0.4f)
        return Cover::Shore;
    for (int i = 0; i < kStartCount; ++i) {
        if (const Place start = Start(i); std::hypot(x - start.x, z - start.z) < kClearingRadius)
            return Cover::Meadow;
    }
    const bool wooded = Fractal(x / 130, z / 130, 3, seed + 200) + woodedness > 0;
    return wooded && aboveWater > kBankHeight * 0.75f ? Cover::Forest : Cover::Meadow;
}

// Behind the farthest shore on the way out from the lake's middle, which its bays make uneven.
Area::Place Area::Start(int index) const
{
    constexpr float kFarthestShore = 1.5f; // of the lake's radius
    const float heading = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / kStartCount;
    const auto at = [&](float distance) {
        return Place{Side() / 2 - std::sin(heading) * distance, Side() / 2 - std::cos(heading) * distance, heading};
    };
    // Steps inward a metre at a time and stops at the first point in the lake. Heron_Lake has a
    // side of 2048 m and a radius of 174 m, so its search begins 261 m out.
    float shore = kFarthestShore * lakeRadius * Side();
    while (shore > 0 && LakeDistance(at(shore).x, at(shore).z) >= 1)
        shore -= 1;
    return at(shore + kStartBehindShore);
}

} // namespace sample
