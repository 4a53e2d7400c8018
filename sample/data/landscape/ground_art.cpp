/*
 * Paints the ground tiles, the relief, the water and the map by working out a colour for each
 * pixel from its place on the picture. A ground tile blends the colours of its corner covers,
 * where the winter colour is the autumn one with snow laid over it. The map reads the area's real
 * heights and covers instead. Grain's fixed seeds make a cover look the same on each tile, which
 * the joins between tiles depend on.
 */
#include "sample/data/landscape/ground_art.h"

#include "sample/data/tools/noise.h"

#include <cmath>

namespace sample {
namespace {

constexpr int kTileSize = 256;
constexpr int kCoverCount = 3;

// Noise that repeats from cell to cell, with `across` features on a cell.
float Grain(float u, float v, int across, uint32_t seed, int octaves = 2)
{
    // The last argument makes the noise repeat after as many features as fit on the cell, so the
    // right edge runs on into the left.
    return Fractal(u * static_cast<float>(across), v * static_cast<float>(across), octaves, seed, across);
}

Color AutumnCover(Cover cover, float u, float v)
{
    const float grit = 1 + 0.2f * Grain(u, v, 96, 1);
    switch (cover) {
    case Cover::Shore: return Mix(0x8F8163, 0xB0A382, 0.5f + 0.5f * Grain(u, v, 20, 2)).Times(0.5f + grit / 2);
    case Cover::Meadow: return Mix(0x66803A, 0xA09E52, 0.45f + 0.32f * Grain(u, v, 9, 3, 4)).Times(grit);
    case Cover::Forest: break;
    }
    const Color litter = Mix(0x7D673E, 0x6F7A3C, 0.45f + 0.5f * Grain(u, v, 8, 4, 3));
    const Color leaf = Mix(0xA5602A, 0xB8913C, 0.5f + Grain(u, v, 40, 5, 1));
    return Mix(litter, leaf, Ease(0.25f, 0.5f, Grain(u, v, 64, 6, 1))).Times(grit);
}

Color CoverColor(Cover cover, Season season, float u, float v)
{
    const Color bare = AutumnCover(cover, u, v);
    if (season == Season::Autumn)
        return bare;
    // Bare ground shows where the noise climbs past this, so the higher figure leaves meadows more
    // evenly white.
    const float thinness = cover == Cover::Meadow ? 0.75f : 0.45f;
    const Color snow = Mix(0xD3DCE8, 0xF2F5FA, 0.6f + 0.4f * Grain(u, v, 10, 7, 3));
    return Mix(snow, bare, Ease(thinness, thinness + 0.4f, Grain(u, v, 28, 8, 3)));
}

// Each cover claims the pixels near its corners, along a ragged line.
Color Blended(const CornerCovers& corners, Season season, float u, float v)
{
    // In the order of CornerCovers, with v = 0 in the south. On an edge the two far corners weigh
    // nothing, so neighbours that share the near two agree there.
    const float nearness[] = {(1 - u) * (1 - v), u * (1 - v), (1 - u) * v, u * v};
    std::array<float, kCoverCount> claims{};
    for (size_t corner = 0; corner < corners.size(); ++corner)
        claims[static_cast<size_t>(corners[corner])] += nearness[corner];

    Color color;
    float total = 0;
    for (int cover = 0; cover < kCoverCount; ++cover) {
        if (claims[cover] <= 0)
            continue;
        // The cube narrows the seam: with equal noise, claims of 0.6 and 0.4 become 0.216 and
        // 0.064, or shares of 77 and 23 percent.
        const float weight = std::pow(claims[cover] * std::exp(0.7f * Grain(u, v, 5, 20 + cover, 4)), 3.0f);
        total += weight;
        // A running average, which needs no second pass: weights of 2, 1 and 1 mix in at 1, 1/3
        // and 1/4, and end as a half and two quarters.
        color = Mix(color, CoverColor(static_cast<Cover>(cover), season, u, v), total > 0 ? weight / total : 1);
    }
    return color;
}

Color MapColor(const Area& area, Season season, float x, float z)
{
    constexpr Color kCovers[][kCoverCount] = {{0xC9BD96, 0xA9B36E, 0x5F7D45}, {0xC8CCD0, 0xE8EDF2, 0x8FA39A}};
    const float height = area.HeightAt(x, z);
    if (height < kWaterLevel)
        return Mix(0x7FB0C4, 0x40749A, (kWaterLevel - height) / 5);
    // Compared with the land a cell to the north-west, as if lit from there. Flat ground gets
    // 0.95, and a rise of 2 m gives 1.1.
    const float slope = (height - area.HeightAt(x - kCellSize, z + kCellSize)) / kCellSize;
    return kCovers[static_cast<int>(season)][static_cast<int>(area.CoverAt(x, z))].Times(0.95f + 0.6f * slope);
}

} // namespace

authoring::Picture PaintGround(const CornerCovers& corners, Season season)
{
    return Painter(kTileSize, kTileSize)
        .Shade([&](float u, float v) { return Blended(corners, season, u, v); })
        .Finish();
}

authoring::Picture PaintGroundRelief(Season season)
{
    const int octaves = season == Season::Winter ? 2 : 4;
    return Painter(kTileSize, kTileSize)
        .Shade([&](float u, float v) { return Color(0xFFFFFF).Times(0.5f + 0.25f * Grain(u, v, 12, 30, octaves)); })
        .Finish();
}

// The colour of the day's haze. Trees that have melted into that are still mirrored, and would show on any other.
authoring::Picture PaintWater()
{
    return Painter(kTileSize / 2, kTileSize / 2)
        .Shade([](float u, float v) { return Mix(0xAAC1D2, 0xC8D7E0, 0.45f + 0.3f * Grain(u, v, 8, 40, 3)); })
        .Finish();
}

Painter PaintMap(const Area& area, Season season, int size, float span)
{
    Painter painter(size, size);
    painter.Shade([&](float u, float v) {
        // z falls as v grows, which puts north at the top, the other way up from a ground tile.
        return MapColor(area, season, area.Side() / 2 + (u - 0.5f) * span, area.Side() / 2 + (0.5f - v) * span);
    });
    return painter;
}

} // namespace sample
