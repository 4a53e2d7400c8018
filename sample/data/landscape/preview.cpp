/*
 * Builds the menu's round model of an area and paints its picture for each season. Mesh and
 * picture both take their extent from SpanOf, and the ground and the feet of the trees both come
 * from OnLand, so relief, colours and woods line up. Plain swatches in the picture's corners
 * colour the rim and the trees, so one texture serves the whole model. AddPreview registers the
 * makers of these files with the folder.
 */
#include "sample/authoring/model_builder.h"
#include "sample/data/game_folder.h"
#include "sample/data/landscape/landscape.h"
#include "sample/data/texture_looks.h"
#include "sample/data/tools/noise.h"

#include <cmath>

namespace sample {
namespace {

using namespace authoring;

// The model is a round piece of the land. It lies in the x-y plane, since the menu turns it about z.
constexpr float kRadius = 3.4f, kUnderside = -0.3f;
// Metres across: at least this, and wide enough that a large lake leaves its shores in view.
constexpr float kLeastSpan = 380, kSpanPerLakeRadius = 5;
constexpr int kRings = 11, kSpokes = 28;
constexpr size_t kTreeCount = 190; // a group has room for no more corners
constexpr int kTextureSize = 256;

// The corners of the texture lie outside the disc, and hold plain colours.
struct Swatch {
    QFMTexCoord place;
    Color autumn, winter;
};
constexpr Swatch kSoil{{0.04f, 0.04f}, 0x6B5236, 0x6B5236};
constexpr Swatch kCrowns[] = {
    {{0.96f, 0.04f}, 0x3C6B42, 0x547A62}, {{0.04f, 0.96f}, 0xC9A23A, 0xA89C8C}, {{0.96f, 0.96f}, 0xB8602E, 0x8C8074}};

// The lake's radius is given as a share of the area's side. One of 100 metres gives a span of 500,
// and below 76 metres the least span holds.
float SpanOf(const Area& area)
{
    return std::max(kLeastSpan, kSpanPerLakeRadius * area.lakeRadius * area.Side());
}

// Model units a metre.
float ScaleOf(const Area& area)
{
    return 2 * kRadius / SpanOf(area);
}

Picture PaintSkin(const Area& area, Season season)
{
    Painter painter = PaintMap(area, season, kTextureSize, SpanOf(area));
    // A swatch's middle lies about 166 texels from the picture's middle, so with its radius of 20
    // it stays clear of the disc, whose radius is 128.
    for (const Swatch& swatch : {kSoil, kCrowns[0], kCrowns[1], kCrowns[2]})
        painter.Ellipse({swatch.place.u * kTextureSize, swatch.place.v * kTextureSize}, 20, 20,
                        season == Season::Winter ? swatch.winter : swatch.autumn);
    return painter.Finish();
}

// In metres.
Spot PlaceOf(const Area& area, const SVector& at)
{
    // The model's x runs against the map's, as do the texture coordinates in Land.
    return {area.Side() / 2 - at.x / ScaleOf(area), area.Side() / 2 + at.y / ScaleOf(area)};
}

// Ground under water is lifted to height 0, which makes the lake a flat sheet.
SVector OnLand(const Area& area, float out, float turn)
{
    const SVector at{out * std::cos(turn), out * std::sin(turn), 0};
    const Spot place = PlaceOf(area, at);
    return {at.x, at.y, ScaleOf(area) * std::max(0.0f, area.HeightAt(place.x, place.y) - kWaterLevel)};
}

Mesh Land(const Area& area)
{
    Mesh land;
    // Ring 0 is the middle, repeated for each spoke. The extra last ring repeats the rim at the
    // underside's height, which makes the side wall.
    for (int ring = 0; ring <= kRings + 1; ++ring) {
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            const SVector at = OnLand(area, kRadius * static_cast<float>(std::min(ring, kRings)) / kRings,
                                      kTwoPi * static_cast<float>(spoke) / kSpokes);
            land.vertices.push_back({{at.x, at.y, ring > kRings ? kUnderside : at.z}});
        }
    }
    for (int inner = 0; inner < (kRings + 1) * kSpokes; ++inner) {
        const auto onMap = [&](int vertex) {
            const SVector& at = land.vertices[vertex].position;
            return inner >= kRings * kSpokes ? kSoil.place
                                             : QFMTexCoord{0.5f - at.x / kRadius / 2, 0.5f - at.y / kRadius / 2};
        };
        const auto addTriangle = [&](int a, int b, int c) {
            land.triangles.push_back({{a, b, c}, {onMap(a), onMap(b), onMap(c)}});
        };
        // The last spoke joins the first again: after vertex 55 comes 28, not 56.
        const int next = inner - inner % kSpokes + (inner + 1) % kSpokes;
        addTriangle(inner, inner + kSpokes, next + kSpokes);
        // Around the middle this triangle would have no area.
        if (inner >= kSpokes)
            addTriangle(inner, next + kSpokes, next);
    }
    return land;
}

Mesh Woods(const Area& area)
{
    Mesh woods;
    Dice dice(area.seed);
    for (size_t planted = 0; planted < kTreeCount;) {
        // The square root spreads the trees evenly over the disc; without it they would crowd the
        // middle.
        const SVector foot = OnLand(area, 0.95f * kRadius * std::sqrt(dice.Between(0, 1)), dice.Between(0, kTwoPi));
        if (const Spot place = PlaceOf(area, foot); area.CoverAt(place.x, place.y) != Cover::Forest)
            continue;
        const bool conifer = dice.Chance(area.coniferShare);
        // In model units: at the least span these are trees of about 17 to 25 metres.
        const float height = dice.Between(0.3f, 0.45f), width = conifer ? 0.12f : 0.17f;
        const QFMTexCoord color = kCrowns[conifer ? 0 : 1 + dice.Below(2)].place;
        woods += Loft({{foot},
                       {foot + SVector{0, 0, height * (conifer ? 0.1f : 0.55f)}, width, width},
                       {foot + SVector{0, 0, height}}},
                      5)
                     .MappedTo(color, color);
        ++planted;
    }
    return woods;
}

} // namespace

void AddPreview(GameFolder& folder, const Area& area)
{
    const auto skin = [&area](Season season) { return FormatText("%s%s.stx", area.file, SuffixOf(season)); };
    for (const Season season : kSeasons)
        folder.AddTextureFile("Maps\\" + skin(season), tags::kMatte,
                              [&area, season] { return PaintSkin(area, season); });
    // The makers refer to the area, so it must outlive their last call.
    folder.AddFile(FormatText("Maps\\%s.qfm", area.file), [&area, skin](const std::string& path) {
        ModelBuilder model;
        model.AddMarker("Normal");
        const int group =
            model.AddGroup("Terrain", kSolidGroup, Land(area) + Woods(area), "file;" + skin(Season::Autumn));
        model.AddSkin(group, "winter", "file;" + skin(Season::Winter));
        model.SaveStream(path);
    });
}

} // namespace sample
