/*
 * Paints the valley, the board wall and the emblem from shapes, noise and gradients. The valley
 * starts with the sky and then lays its ridges from far to near, so that each covers the foot of
 * the one behind. The noise and the dice take fixed seeds, or seeds counted from the ridge's
 * number.
 */
#include "sample/data/interface/scenery.h"

#include "sample/data/interface/look.h"
#include "sample/data/tools/noise.h"

#include <cmath>

namespace sample {
namespace {

constexpr int kRidgeCount = 5;

void PaintFir(Painter& painter, Spot foot, float height, const Color& color, Dice& dice)
{
    constexpr int kTiers = 9;
    std::vector<Spot> outline;
    // Walks from the lower left over the top to the lower right. On the left each notch comes
    // before its tip and on the right after it, which gives the saw-tooth edge on both sides. At a
    // height of 100 the lowest tips lie about 20 to either side.
    for (int step = -kTiers; step <= kTiers; ++step) {
        const float down = std::abs(static_cast<float>(step)) / kTiers;
        const float out = static_cast<float>(step) / kTiers * height * dice.Around(0.2f, 0.035f);
        const Spot tip{foot.x + out, foot.y - height * (1 - down)}, notch{foot.x + out * 0.45f, tip.y - height * 0.02f};
        outline.insert(outline.end(), {step < 0 ? notch : tip, step < 0 ? tip : notch});
    }
    painter.Polygon(outline, color);
}

// `nearness` runs from 0, the farthest, to 1.
void PaintRidge(Painter& painter, float nearness, const Color& haze, uint32_t seed)
{
    const Color color = Mix(Mix(haze, 0x4E6A6A, 0.35f), 0x101C12, std::pow(nearness, 0.8f));
    // Before the noise, the crest sinks from y 232 at a nearness of 0 to 422 at 1.
    const auto crest = [&](float x) {
        return 232 + 190 * nearness + (34 - 20 * nearness) * Fractal(x / 230, 0.5f, 4, seed);
    };
    Dice dice(seed);
    // The farthest ridge gets no firs. Each foot lies 5 pixels below the crest, so the ridge,
    // painted afterwards, hides it.
    for (float x = 0; nearness > 0 && x < kScreenWidth; x += dice.Between(2, 4 + 34 * nearness * nearness))
        PaintFir(painter, {x, crest(x) + 5}, dice.Between(0.55f, 1) * (8 + 95 * nearness * nearness), color, dice);

    // Starts with the two lower corners, right then left, so that the crest can follow from left
    // to right without the outline crossing itself.
    std::vector<Spot> outline = {{kScreenWidth, kScreenHeight}, {0, kScreenHeight}};
    for (float x = 0; x <= kScreenWidth; x += 2)
        outline.push_back({x, crest(x)});
    painter.Polygon(outline, {color, Mix(color, haze, 0.75f * (1 - nearness))});
}

void PaintAntler(Painter& painter, float side)
{
    const std::vector<std::vector<Spot>> limbs = {
        {{4, -6}, {14, -11}, {25, -18}, {33, -28}, {35, -40}, {31, -50}, {25, -56}},
        {{12, -10}, {11, -18}, {8, -24}},
        {{23, -17}, {21, -29}, {17, -39}},
        {{31, -26}, {27, -37}, {24, -45}},
        {{34, -34}, {42, -42}, {44, -50}},
    };
    for (const std::vector<Spot>& limb : limbs) {
        // Compares addresses to find the main beam, so `limb` must stay a reference. The beam's
        // six strokes thin from about 4.6 to 1.3.
        const float thickest = &limb == &limbs.front() ? 4.6f : 3.0f;
        for (size_t i = 1; i < limb.size(); ++i)
            painter.Line({{side * limb[i - 1].x, limb[i - 1].y}, {side * limb[i].x, limb[i].y}}, look::kCream,
                         thickest * (1.15f - static_cast<float>(i) / static_cast<float>(limb.size())));
    }
}

} // namespace

void PaintValley(Painter& painter, float sunrise)
{
    const Color haze = Mix(0x6A5560, 0xE8BC84, sunrise);
    // The sun climbs from y 264 to about 182, while the farthest crest lies around 232.
    const Spot sun{0.8f, 0.55f - 0.17f * sunrise};
    painter.Shade([&](float u, float v) {
        // Widths are scaled by 640 / 480, or the sun would come out as an ellipse.
        const float fromSun = std::hypot((u - sun.x) * kScreenWidth / kScreenHeight, v - sun.y);
        const Color sky = Mix(Mix(0x121A2E, 0x2F4F66, sunrise), haze, Ease(-0.1f, 0.55f, v));
        const Color streaked =
            Mix(sky, haze, 0.35f * Ease(0.1f, 0.8f, Fractal(u * 3, v * 16, 3, 5)) * Ease(0, 0.3f, v));
        return Mix(streaked, 0xFFF3D0, Ease(0.046f, 0.04f, fromSun) + 0.6f * std::exp(-fromSun * 7));
    });
    for (int ridge = 0; ridge < kRidgeCount; ++ridge)
        PaintRidge(painter, static_cast<float>(ridge) / (kRidgeCount - 1), haze, 80 + ridge);
}

void PaintLodgeWall(Painter& painter)
{
    constexpr float kBoards = 10;
    painter.Shade([](float u, float v) {
        const float board = std::floor(u * kBoards), across = u * kBoards - board;
        // The board's number shifts the grain, so that it does not run on across a seam, and the
        // second noise gives each board one tone of its own.
        const float grain = Fractal(u * 150, v * 3 + board * 7, 3, 90) * 0.09f + Noise(board + 0.5f, 0.5f, 91) * 0.15f;
        const float seam = 0.45f + 0.55f * Ease(0, 0.05f, std::min(across, 1 - across));
        const float lamp = 1.1f - 0.85f * std::hypot(u - 0.62f, v - 0.35f);
        return Color(0x6B4729).Times((1 + grain) * seam * lamp);
    });
}

void PaintEmblem(Painter& painter, Spot middle, float scale)
{
    constexpr Typeface kName{21, true, look::kSerif, 0.84f};
    painter.Place(middle, scale);
    PaintAntler(painter, 1);
    PaintAntler(painter, -1);
    // The dark copy, one unit right and down, must come first to lie under the gold as a shadow.
    painter.Text({1, 21}, "TOLVAREN", kName, look::kNight, Align::Center)
        .Text({0, 20}, "TOLVAREN", kName, {look::kGold, look::kGold.Times(0.8f)}, Align::Center)
        .Text({0, 39}, "5", {17, true, look::kSerif}, look::kCream, Align::Center)
        .Fill({-54, 32, -12, 33}, look::kBrass)
        .Fill({12, 32, 54, 33}, look::kBrass)
        .Place();
}

} // namespace sample
