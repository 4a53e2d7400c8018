#include "sample/authoring/model_builder.h"
#include "sample/authoring/zone_builder.h"
#include "sample/data/game_folder.h"
#include "sample/data/landscape/landscape.h"
#include "sample/data/landscape/plant_art.h"
#include "sample/data/texture_looks.h"
#include "sample/data/tools/noise.h"

#include <cmath>

namespace sample {
namespace {

using namespace authoring;

constexpr const char* kBoulderFile = "Scenery\\Boulder.qfm";
constexpr const char* kSnagFile = "Scenery\\Snag.qfm";
constexpr float kSnagHeight = 9;
// A sprite of the largest size measures this much for each texel.
constexpr float kMetresPerTexel = 0.125f;
// The land is planted in square patches.
constexpr float kPatch = 2 * kCellSize;

using Variant = SMapTreeArea::Variant;
using Planting = std::array<Variant, SMapTreeArea::kVariantCount>;

Variant Sprite(Plant plant)
{
    const PlantKind& kind = PlantKinds()[static_cast<size_t>(plant)];
    const auto size = [&](float metres) {
        return static_cast<uint8_t>(metres / (kMetresPerTexel * static_cast<float>(kind.height)) * 255);
    };
    return {size(kind.shortest), size(kind.tallest), static_cast<uint16_t>(plant)};
}

// The one model kind: a dead tree, turned any way.
Variant DeadTree()
{
    return {170, 255, static_cast<uint16_t>(PlantKinds().size()), static_cast<uint16_t>(Plant::Snag), 0, 6};
}

void WriteSnag(const std::string& path)
{
    Dice dice(3);
    Mesh wood = Loft({{{0, -0.6f, 0}, 0.5f, 0.5f},
                      {{0, 0.5f, 0}, 0.3f, 0.3f},
                      {{0.15f, 5, 0.1f}, 0.2f, 0.2f},
                      {{0, kSnagHeight, 0}}},
                     7);
    for (float height = 3; height < kSnagHeight - 1; height += 0.6f) {
        const float reach = dice.Between(0.6f, 1.7f), turn = height * 4;
        wood += Tube({0.1f, height, 0}, {reach * std::sin(turn), height + reach * 0.5f, reach * std::cos(turn)}, 0.07f,
                     0.015f, 4);
    }
    ModelBuilder model;
    model.AddMarker("Normal");
    model.AddGroup("Trunk", kSolidGroup, wood, "file;Deadwood.stx");
    model.SaveStream(path);
}

void WriteBoulder(const std::string& path)
{
    Mesh stone = Ellipsoid({0, 0.15f, 0}, {1, 0.7f, 0.8f}, 9);
    for (Mesh::Vertex& vertex : stone.vertices) {
        const SVector at = vertex.position;
        vertex.position = at * (1 + 0.22f * Noise(at.x * 1.7f + at.y, at.z * 1.7f - at.y, 9));
    }
    ModelBuilder model;
    model.AddMarker("Normal");
    model.AddGroup("Stone", kSolidGroup, stone, "file;Stone.stx");
    model.SaveStream(path);
}

MakePicture Mottled(Color dark, Color light, float stretch)
{
    return [=] {
        return Painter(128, 128)
            .Shade([&](float u, float v) {
                return Mix(dark, light, 0.5f + 0.4f * Fractal(u * 8, v * 8 / stretch, 5, 12, 8));
            })
            .Finish();
    };
}

// The ground of a patch lies between the heights of its cells' corners, so these tell whether any of
// it is under water.
bool IsDry(const Area& area, SMapPoint middle)
{
    for (const float x : {-kPatch / 2, 0.0f, kPatch / 2}) {
        for (const float z : {-kPatch / 2, 0.0f, kPatch / 2}) {
            if (area.HeightAt(middle.x + x, middle.z + z) <= kWaterLevel)
                return false;
        }
    }
    return true;
}

// Anywhere on the patch. One that reaches into the water is left bare, since the plants would stand in
// it and show under its surface; its seed is drawn all the same, so that the others keep theirs.
void Scatter(ZoneBuilder& zone, const Area& area, SMapPoint middle, int count, float spacing, const Planting& planting,
             Dice& dice)
{
    if (count <= 0)
        return;
    const auto seed = dice.Below(1 << 24);
    if (IsDry(area, middle))
        zone.Contents().trees.emplace_back(
            SMapTreeArea{.treeCount = static_cast<uint16_t>(count),
                         .seed = seed,
                         .variants = planting,
                         .spread = kPatch / 2 + 1,
                         .spacing = spacing,
                         .points = {{middle.x - kPatch / 2, middle.z}, {middle.x + kPatch / 2, middle.z}}});
}

void PlantPatch(ZoneBuilder& zone, const Area& area, SMapPoint middle, Dice& dice)
{
    using enum Plant;
    const Planting conifers = {Sprite(Spruce), Sprite(Spruce), Sprite(Pine), Sprite(Pine),
                               dice.Chance(0.2f) ? DeadTree() : Sprite(Spruce)};
    const Planting broadleaves = {Sprite(Oak), Sprite(Oak), Sprite(Maple), Sprite(Birch), Sprite(Birch)};
    const Planting undergrowth = {Sprite(Bush), Sprite(Bush), Sprite(Grass), Sprite(Grass), Sprite(Grass)};
    Planting grass;
    grass.fill(Sprite(Grass));

    switch (area.CoverAt(middle.x, middle.z)) {
    case Cover::Forest: {
        const bool dark = 0.5f + 0.6f * Noise(middle.x / 70, middle.z / 70, area.seed + 300) < area.coniferShare;
        Scatter(zone, area, middle, 2 + dice.Below(dark ? 3 : 2), 2.2f, dark ? conifers : broadleaves, dice);
        Scatter(zone, area, middle, dice.Below(5), 0.5f, undergrowth, dice);
        break;
    }
    case Cover::Meadow: Scatter(zone, area, middle, 9, 0.2f, dice.Chance(0.06f) ? undergrowth : grass, dice); break;
    case Cover::Shore: break;
    }
}

// On dry ground: under the water it would show through the surface. Its turn and size are drawn all the
// same, so that the plants that follow stay where they were.
void PlaceBoulder(ZoneBuilder& zone, const Area& area, SMapPoint place, Dice& dice)
{
    const float turn = dice.Between(0, 6), scale = dice.Between(0.5f, 1.5f);
    if (area.HeightAt(place.x, place.z) > kWaterLevel)
        zone.Contents().secondModelOutputs.push_back(
            {.name = kBoulderFile,
             .position = {place.x, zone.GetGroundHeight(place.x, place.z), place.z},
             .rotationY = turn,
             .scale = scale,
             .flags = SMapTQ3Model_Output::kPlaced});
}

} // namespace

void AddPlantsAndRocks(GameFolder& folder)
{
    int sway = 0;
    for (const PlantKind& kind : PlantKinds()) {
        // The game library moves the oscillators 0 to 4 like trees, 5 to 8 like low plants, and 9 not at all.
        const std::string oscillator = std::to_string(kind.sways ? sway++ : 9);
        const TextureTags own = {{"TXT-IsTree", "Yes"},
                                 {"TXT-FreezeSize", "Yes"},
                                 {"TREE-Oscillator1", oscillator},
                                 {"TREE-Oscillator2", "9"}};
        AddSeasonalTexture(folder, "Trees", kind.name, own + tags::kCutOut + tags::kTwoSided + tags::kMatte,
                           [&kind](Season season) {
                               Painter painter(kind.width, kind.height);
                               kind.paint(painter, season);
                               return painter.Finish();
                           });
    }
    folder.AddTextureFile("Scenery\\Deadwood.stx", tags::kMatte + tags::kWrapped, Mottled(0x4A4036, 0x968A78, 8));
    folder.AddTextureFile("Scenery\\Stone.stx", tags::kMatte + tags::kWrapped, Mottled(0x55574F, 0xA09D92, 1));
    folder.AddFile(kSnagFile, WriteSnag);
    folder.AddFile(kBoulderFile, WriteBoulder);
}

void PlacePlantsAndRocks(ZoneBuilder& zone, const Area& area)
{
    for (const PlantKind& kind : PlantKinds())
        zone.Contents().spriteTreeNames.push_back(GameFolder::KeyOf(SResourceKind::TextureList, "Trees", kind.name));
    zone.Contents().modelTreeNames.emplace_back(kSnagFile);

    Dice dice(area.seed);
    for (float z = kPatch / 2; z < area.Side(); z += kPatch) {
        for (float x = kPatch / 2; x < area.Side(); x += kPatch) {
            PlantPatch(zone, area, {x, z}, dice);
            if (dice.Chance(0.04f))
                PlaceBoulder(zone, area, {dice.Around(x, kPatch / 3), dice.Around(z, kPatch / 3)}, dice);
        }
    }
}

} // namespace sample
