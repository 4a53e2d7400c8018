/*
 * Paints the plants stroke by stroke, with later strokes covering earlier ones. Each painter
 * starts its own Dice from a fixed seed, so a plant comes out alike each time, and one more or one
 * fewer draw changes what is painted after it. Trees are built from a trunk and either boughs of
 * needles or forking limbs, whose ends are gathered as twigs for the leaves. The table at the end
 * ties each painter to its plant's name and sizes.
 */
#include "sample/data/landscape/plant_art.h"

#include "sample/data/tools/noise.h"

#include <cmath>

namespace sample {
namespace {

constexpr Color kSnow = 0xE9EEF5;

// An angle of 0 is straight up.
Spot Along(Spot from, float angle, float length)
{
    // y grows downward, hence the minus. An angle of pi / 2 leads to the right.
    return {from.x + std::sin(angle) * length, from.y - std::cos(angle) * length};
}

Spot Foot(const Painter& painter)
{
    // The middle of the lower edge. The painters also use its x as half the picture's width and
    // its y as the full height.
    return {painter.Bounds().right / 2, painter.Bounds().bottom};
}

void PaintTrunk(Painter& painter, float top, float halfWidth, const Color& bark, const Color& marks, Dice& dice)
{
    const Spot foot = Foot(painter);
    // Three layers share the left edge while the right one moves in, each brighter than the last.
    // With a half width of 8 the right edges lie at 8, 0.8 and -4 from the middle, so the light
    // comes from the left.
    for (const float lit : {0.0f, 0.45f, 0.75f}) {
        const float left = foot.x - halfWidth, right = foot.x + halfWidth * (1 - 2 * lit);
        painter.Polygon(
            {{left - 2, foot.y}, {left, foot.y - 14}, {foot.x, top}, {right, foot.y - 14}, {right + 2, foot.y}},
            bark.Times(0.6f + lit * 0.55f));
    }
    for (int mark = 0; mark < 160; ++mark) {
        const float up = dice.Between(0, 0.9f);
        // The spread shrinks toward the top, which keeps the marks on the tapering trunk.
        painter.Ellipse({dice.Around(foot.x, halfWidth * (1 - up) * 0.7f), std::lerp(foot.y, top, up)}, 0.9f,
                        dice.Between(0.6f, 3), marks);
    }
}

struct Conifer {
    float bareShare; // of the trunk, from the ground
    // Below 0 the boughs rise.
    float droop;
    float roundness; // 1 is a cone
    Color needles;
    uint32_t seed;
};

void PaintBough(Painter& painter, const Conifer& tree, Spot root, float reach, float light, Season season, Dice& dice)
{
    for (int needle = static_cast<int>(std::abs(reach) * 3) + 10; needle > 0; --needle) {
        const float out = dice.Between(0.05f, 1);
        // The bough sags most at three quarters of its reach and lifts again at the tip. With a
        // reach of 100 and a droop of 0.55 it hangs 31 there and 27.5 at the end.
        const Spot at{root.x + reach * out, root.y + std::abs(reach) * tree.droop * out * (1.5f - out)};
        const float angle = std::copysign(dice.Between(1.2f, 3.1f), reach);
        // Needles point sideways to almost straight down, and snow lies on the flatter ones.
        const bool snowy = season == Season::Winter && std::abs(angle) < 1.9f;
        painter.Line({at, Along(at, angle, dice.Between(3, 15 - 8 * out))},
                     snowy ? kSnow.Times(0.55f + 0.4f * light)
                           : tree.needles.Times(light * dice.Around(0.75f + 0.45f * out, 0.2f)),
                     1.7f);
    }
}

void PaintConifer(Painter& painter, Season season, const Conifer& tree)
{
    Dice dice(tree.seed);
    const Spot foot = Foot(painter);
    constexpr float kTop = 10;
    PaintTrunk(painter, kTop, 8, 0x6B5138, Color(0x2E2218, 0.6f), dice);
    const float lowest = foot.y * (1 - tree.bareShare);
    // A dim layer first, then a bright one over it, which gives the crown depth.
    for (const float light : {0.6f, 1.0f}) {
        for (float y = lowest; y > kTop; y -= dice.Between(5, 13)) {
            // A roundness below 1 fills out the top: halfway up, the pine's 0.55 still gives 68
            // percent of the width, where a cone has 50. The 16 keeps a margin at the sides.
            const float span = (foot.x - 16) * std::pow((y - kTop) / (lowest - kTop), tree.roundness) + 2;
            for (const float side : {-1.0f, 1.0f})
                PaintBough(painter, tree, {foot.x, dice.Around(y, 3)}, side * span * dice.Between(0.4f, 1),
                           light * (1 - 0.13f * side), season, dice);
        }
    }
}

struct Broadleaf {
    Color bark, marks, leaves, otherLeaves;
    float trunkHalfWidth;
    float bareShare;
    uint32_t seed;
};

// Forks until the twigs are thin, and notes where leaves grow.
void PaintLimb(Painter& painter, const Color& bark, Spot from, float angle, float length, float width, Dice& dice,
               std::vector<Spot>& twigs)
{
    const Spot to = Along(from, angle, length);
    painter.Line({from, to}, bark, std::max(width, 1.2f));
    // Forks on the way also count as twigs, not just the ends. A limb of width 4.6 goes on as
    // 2.85, 1.77, 1.1 and 0.68, where it stops, and leaves 2 + 4 + 8 + 16 = 30 twigs.
    if (width < 3)
        twigs.push_back(to);
    if (width < 1)
        return;
    // The 0.85 turns each fork a little more upright, as 0 is straight up.
    for (const float side : {-1.0f, 1.0f})
        PaintLimb(painter, bark, to, angle * 0.85f + side * dice.Between(0.15f, 0.65f),
                  length * dice.Between(0.5f, 0.72f), width * 0.62f, dice, twigs);
}

// Clumps are lit from the upper left, and the dark ones behind are painted first.
void PaintLeaves(Painter& painter, const Broadleaf& tree, const std::vector<Spot>& twigs, float radius, Dice& dice)
{
    for (const float depth : {0.55f, 0.8f, 1.0f}) {
        for (const Spot& twig : twigs) {
            // The dark layer gets 80 percent of the clumps, the middle one 55 and the bright one
            // 35, so the shade behind still shows through.
            if (!dice.Chance(1.35f - depth))
                continue;
            // Taken from the twig's place, so clumps close together have similar colours.
            const Color hue = Mix(tree.leaves, tree.otherLeaves, 0.5f + Noise(twig.x / 45, twig.y / 45, tree.seed));
            for (int leaf = 0; leaf < 48; ++leaf) {
                // The square root spreads the leaves evenly over the disc; without it they would
                // crowd around the twig.
                const Spot at = Along(twig, dice.Around(0, 3.15f), radius * std::sqrt(dice.Between(0, 1)));
                // A leaf at the top of the clump gets 1.22, one at the far left 1.11 and one at
                // the bottom 0.78.
                const float light = 1 + (twig.x - at.x + 2 * (twig.y - at.y)) / radius * 0.11f;
                painter.Ellipse(at, dice.Between(1.3f, 2.6f), dice.Between(1, 1.9f),
                                hue.Times(depth * dice.Around(light, 0.12f)));
            }
        }
    }
}

void PaintBroadleaf(Painter& painter, Season season, const Broadleaf& tree)
{
    Dice dice(tree.seed);
    const Spot foot = Foot(painter);
    const float top = foot.y * 0.07f + foot.x * 0.42f, lowest = foot.y * (1 - tree.bareShare);
    std::vector<Spot> twigs;
    float side = 1;
    for (float y = lowest; y > top; y -= dice.Between(8, 15), side = -side) {
        const float up = (lowest - y) / (lowest - top);
        // The same point goes in three times, so each layer has three chances to put a clump there
        // and cover the trunk.
        if (up > 0.15f)
            twigs.insert(twigs.end(), 3, {dice.Around(foot.x, foot.x * 0.2f), y});
        // Low limbs reach out long and almost level, at 1.15 from upright, and the highest are
        // short and steep, at 0.2.
        PaintLimb(painter, tree.bark.Times(0.65f), {foot.x, y}, side * dice.Around(1.15f - 0.95f * up, 0.15f),
                  foot.x * dice.Around(0.37f - 0.17f * up, 0.04f), 4.6f - 2 * up, dice, twigs);
    }
    // The trunk hides the roots of the limbs. Leaves come last and use the dice last, so the bare
    // winter tree has the same limbs as the autumn one.
    PaintTrunk(painter, top, tree.trunkHalfWidth, tree.bark, tree.marks, dice);
    if (season == Season::Autumn)
        PaintLeaves(painter, tree, twigs, 15, dice);
}

void PaintBush(Painter& painter, Season season)
{
    constexpr Broadleaf kBush{0x54402C, {}, 0x5E7A34, 0x9A8236, 0, 0, 6};
    Dice dice(kBush.seed);
    std::vector<Spot> twigs;
    // Eleven limbs fan out from -1.3 to 1.3, and the bound of 1.35 leaves room for rounding. The
    // middle one is about 44 long, the outer ones about 22.
    for (float angle = -1.3f; angle < 1.35f; angle += 0.26f)
        PaintLimb(painter, kBush.bark, Foot(painter), angle, dice.Around(44 - 17 * std::abs(angle), 4), 2.4f, dice,
                  twigs);
    if (season == Season::Autumn)
        PaintLeaves(painter, kBush, twigs, 9, dice);
}

void PaintGrass(Painter& painter, Season season)
{
    Dice dice(7);
    const Spot foot = Foot(painter);
    for (int blade = season == Season::Winter ? 25 : 110; blade > 0; --blade) {
        // Blades farther from the middle have a lower greatest length, which rounds off the tuft.
        const float aside = dice.Around(0, 1), length = foot.y * dice.Between(0.3f, 0.95f - 0.4f * std::abs(aside));
        const Spot root{foot.x + aside * foot.x * 0.55f, foot.y};
        const Spot knee = Along(root, dice.Around(aside * 0.25f, 0.15f), length * 0.6f);
        const Color tip = Mix(0x8FA04A, 0xCDBB78, dice.Between(season == Season::Winter ? 0.8f : 0, 1));
        painter.Line({root, knee, Along(knee, dice.Around(aside * 0.7f, 0.4f), length * 0.4f)}, {tip, tip.Times(0.62f)},
                     1.3f);
    }
}

// It stands for the model at a distance.
void PaintSnag(Painter& painter, Season)
{
    // The season plays no part here, but the table's painters have to take one.
    constexpr Color kDeadwood = 0x7D7262;
    Dice dice(8);
    const Spot foot = Foot(painter);
    PaintTrunk(painter, 0, 8, kDeadwood, kDeadwood.Times(0.6f), dice);
    // The sine of y serves as a fixed but uneven choice of side: 30 goes left, 47 and 64 go right.
    for (float y = 30; y < foot.y * 0.66f; y += 17)
        painter.Line({{foot.x, y}, Along({foot.x, y}, std::copysign(1.1f, std::sin(y)), dice.Between(14, 32))},
                     kDeadwood, 2);
}

constexpr PlantKind kPlants[] = {
    {"Spruce", 256, 512, 11, 19,
     [](Painter& p, Season s) {
         PaintConifer(p, s, {0.16f, 0.55f, 0.95f, 0x35603A, 1});
     }},
    {"Pine", 256, 512, 14, 21,
     [](Painter& p, Season s) {
         // Bare for the lower 42 percent, with boughs that rise because the droop is negative.
         PaintConifer(p, s, {0.42f, -0.2f, 0.55f, 0x4A7040, 2});
     }},
    {"Oak", 512, 512, 10, 16,
     [](Painter& p, Season s) {
         PaintBroadleaf(p, s, {0x66523E, Color(0x2A2018, 0.6f), 0x7D8A34, 0xB98A32, 14, 0.27f, 3});
     }},
    {"Maple", 512, 512, 9, 14,
     [](Painter& p, Season s) {
         PaintBroadleaf(p, s, {0x6E5F50, Color(0x2A2018, 0.5f), 0xB4472A, 0xDB8E30, 11, 0.3f, 4});
     }},
    {"Birch", 256, 512, 10, 16,
     [](Painter& p, Season s) {
         PaintBroadleaf(p, s, {0xE2DDD0, 0x35302A, 0xD9B73E, 0xA9AE42, 6, 0.33f, 5});
     }},
    {"Bush", 128, 128, 1.2f, 2.2f, PaintBush},
    {"Grass", 128, 64, 0.45f, 0.8f, PaintGrass},
    {"Snag", 64, 256, 6, 9, PaintSnag, false},
};

} // namespace

std::span<const PlantKind> PlantKinds()
{
    return kPlants;
}

} // namespace sample
