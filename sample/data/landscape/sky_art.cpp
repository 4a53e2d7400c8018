/*
 * Paints the sky as the faces of a cube, and the sun, the moon and a thin cloud layer as pictures
 * of their own. Each texel of a face becomes a direction, and its colour depends on that direction
 * alone, so neighbouring faces agree along their shared edges. The stars are the exception: they
 * are strewn face by face.
 */
#include "sample/data/landscape/sky_art.h"

#include "sample/data/tools/noise.h"

#include <cmath>
#include <numbers>

namespace sample {
namespace {

constexpr int kFaceSize = 256;
constexpr Color kWhite = 0xFFFFFF;

constexpr Sky kSkies[] = {
    {"Night", 0x060B1C, 0x161F33, {}, 1, Color(0x232C42, 0.5f), true},
    {"Dawn", 0x5679AC, 0xC4B2A8, Color(0xFFCB8A, 0.75f), 1, Color(0xF2C9B4, 0.7f), false},
    {"Day", 0x4483CE, 0xB9CCD9, {}, 1, Color(0xFFFFFF, 0.85f), false},
    {"Dusk", 0x3B4A7C, 0xA58678, Color(0xFF9B52, 0.8f), -1, Color(0xE39A7C, 0.7f), false},
};

struct Direction {
    float east, up, north;
};

// The table follows the order of SkyFace. The top face's lower edge meets the upper edge of the
// front: both give (right, 1, 1) there.
Direction Toward(SkyFace face, float u, float v)
{
    const float right = 2 * u - 1, up = 1 - 2 * v;
    const Direction onCube[] = {{right, up, 1}, {-1, up, right}, {-right, up, -1}, {1, up, -right}, {right, 1, -up}};
    const Direction d = onCube[static_cast<int>(face)];
    const float length = std::hypot(d.east, d.up, d.north);
    return {d.east / length, d.up / length, d.north / length};
}

Color SkyColor(const Sky& sky, const Direction& d)
{
    if (d.up <= 0)
        return sky.haze;
    // Clouds fade out toward the horizon, so that they don't end in a hard line against the plain
    // haze below it.
    const float clear = Ease(0.02f, 0.3f, d.up);
    Color color = Mix(sky.haze, sky.zenith, Ease(0, 1, std::pow(d.up, 0.75f) * 1.15f - 0.08f));
    color = Mix(color, sky.glow.WithAlpha(1),
                sky.glow.alpha * Ease(0.2f, 1, d.east * sky.glowEastward) * Ease(0.02f, 0.2f, d.up) *
                    Ease(0.6f, 0.12f, d.up));

    // Lays the clouds on a flat ceiling, so they crowd together toward the horizon. The 0.22 keeps
    // the factor finite: it is about 1.07 overhead and 5.9 at the horizon.
    const float overhead = 1.3f / (d.up + 0.22f);
    const float cloud = Fractal(d.east * overhead, d.north * overhead, 5, 50);
    const Color shaded = sky.clouds.WithAlpha(1).Times(1 - 0.2f * Ease(0.45f, 1, cloud));
    return Mix(color, shaded, sky.clouds.alpha * Ease(0.12f, 0.6f, cloud) * clear);
}

// 0 in the middle, 1 at the middle of an edge, and about 1.41 in a corner.
float FromMiddle(float u, float v)
{
    return 2 * std::hypot(u - 0.5f, v - 0.5f);
}

} // namespace

std::span<const Sky> Skies()
{
    return kSkies;
}

authoring::Picture PaintSkyFace(const Sky& sky, SkyFace face)
{
    Painter painter(kFaceSize, kFaceSize);
    painter.Shade([&](float u, float v) { return SkyColor(sky, Toward(face, u, v)); });
    // Seeded by the face, so each has its own stars, the same on every run.
    Dice dice(static_cast<uint32_t>(face));
    for (int star = sky.stars ? 260 : 0; star > 0; --star) {
        const float u = dice.Between(0, 1), v = dice.Between(0, 1), radius = dice.Between(0.2f, 0.5f);
        painter.Ellipse({std::floor(u * kFaceSize) + 0.5f, std::floor(v * kFaceSize) + 0.5f}, radius, radius,
                        kWhite.WithAlpha(Ease(0.08f, 0.4f, Toward(face, u, v).up)));
    }
    return painter.Finish();
}

authoring::Picture PaintSun()
{
    return Painter(128, 128)
        .Shade([](float u, float v) {
            const float r = FromMiddle(u, v);
            // A bright disc within a faint halo, which is gone before the picture's edge.
            return kWhite.WithAlpha(std::max(Ease(0.62f, 0.5f, r), 0.6f * Ease(0.97f, 0.3f, r)));
        })
        .Finish();
}

authoring::Picture PaintMoon(float phase)
{
    const float sun = 2 * std::numbers::pi_v<float> * phase;
    return Painter(64, 64)
        .Shade([&](float u, float v) {
            const float r = FromMiddle(u, v) / 0.9f, bulge = std::sqrt(std::max(0.0f, 1 - r * r));
            // Treats the disc as a ball lit from the side. At phase 0.25 the sine is 1 and the
            // cosine 0, so the right half is lit; at 0.5 the whole face is.
            const float lit = Ease(-0.1f, 0.15f, (2 * u - 1) * std::sin(sun) - bulge * std::cos(sun));
            // The dark part keeps a trace of opacity, so the whole disc can still be made out.
            return kWhite.Times(0.9f + 0.12f * Fractal(u * 4, v * 4, 3, 60))
                .WithAlpha(Ease(1, 0.93f, r) * (0.08f + 0.92f * lit));
        })
        .Finish();
}

authoring::Picture PaintCloudLayer()
{
    // The renderer draws clouds white at any hour, so these are only a veil.
    return Painter(128, 128)
        .Shade(
            [](float u, float v) { return kWhite.WithAlpha(0.14f * Ease(0, 0.9f, Fractal(u * 4, v * 4, 4, 70, 4))); })
        .Finish();
}

} // namespace sample
