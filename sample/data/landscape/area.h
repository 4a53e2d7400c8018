// The hunting areas: what each is called, and the lie of its land. Places are in metres from the
// south-west corner, x to the east and z to the north. Zone, map and preview all read the land here.
#pragma once

#include <cstdint>
#include <span>

namespace sample {

inline constexpr float kCellSize = 8;
inline constexpr float kWaterLevel = 12;

enum class Cover { Shore, Meadow, Forest };
enum class Season { Autumn, Winter };
inline constexpr Season kSeasons[] = {Season::Autumn, Season::Winter};

// Of the files that differ by season.
constexpr const char* SuffixOf(Season season)
{
    return season == Season::Winter ? "_winter" : "_autumn";
}

struct Area {
    const char* file; // without its extension
    const char* name;
    const char* state;
    const char* description;
    int cells; // along each side
    uint32_t seed;
    float hilliness;  // metres
    float woodedness; // from -1, open, to 1
    float coniferShare;
    float lakeRadius; // a share of the side

    float Side() const { return static_cast<float>(cells) * kCellSize; }
    float HeightAt(float x, float z) const;
    Cover CoverAt(float x, float z) const;

    struct Place {
        float x, z;
        float heading; // radians from north, toward the lake
    };
    // On open ground around the lake.
    static constexpr int kStartCount = 4;
    Place Start(int index) const;

private:
    // 0 in the lake's middle, 1 at its shore.
    float LakeDistance(float x, float z) const;
};

std::span<const Area> Areas();

} // namespace sample
