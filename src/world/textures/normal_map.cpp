/*
 * Turns the height levels of a 32-bit texture into normals in place, and fills the later levels by
 * averaging normals. BuildNormalChain goes from level 0 on, because an averaged level reads the
 * one before it, which must have been converted by then. HeightsToNormals looks its method up by
 * number and hands it to WriteNormals, or rewrites the pixels without taking heights. InByteOrder
 * brings pixels to 0xAARRGGBB before a method reads them.
 */
#include "world/textures/normal_map.h"

#include "display/textures/tex_tags.h"
#include "platform/gpu/texture.h"
#include "world/textures/normal_maths.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kPixelBytes = 4;
constexpr uint32_t kSolidBluePixel = 0xFF0000FF;

uint32_t InByteOrder(uint32_t pixel, NormalMapByteOrder order)
{
    switch (order) {
    case NormalMapByteOrder::Rgba: return std::rotr(pixel, 8);
    // From 0xBBGGRRAA, the first half turns 00GG00AA into AA00GG00 and the second turns BB00RR00
    // into 00RR00BB.
    case NormalMapByteOrder::Bgra: return std::rotr(pixel & 0x00FF00FF, 8) | std::rotl(pixel & 0xFF00FF00, 8);
    default: return pixel;
    }
}

// The remainder wraps only coordinates from 0 up, so callers may step right and down but not left
// or up.
uint32_t WrappedPixel(const platform::ConstPixelView& view, int x, int y)
{
    return platform::LoadPixel(view.At(x % view.size.width, y % view.size.height), kPixelBytes);
}

template <class PixelAt>
void WritePixels(const platform::PixelView& view, PixelAt pixelAt)
{
    for (int y = 0; y < view.size.height; ++y) {
        for (int x = 0; x < view.size.width; ++x)
            platform::StorePixel(view.At(x, y), kPixelBytes, pixelAt(x, y));
    }
}

void WriteNormals(const platform::PixelView& level, cNMapCalcMethods::Method method, const SNormalMapKeys& keys)
{
    const int width = level.size.width;
    const int height = level.size.height;
    // The normals overwrite the pixels that the heights come from, and the last column and row
    // wrap to the first, so every height is taken before the first normal is written.
    std::vector<float> heights;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            heights.push_back(method(InByteOrder(WrappedPixel(level.AsConst(), x, y), keys.byteOrder)));
    }

    const auto heightAt = [&](int x, int y) { return heights[y % height * width + x % width]; };
    WritePixels(level, [&](int x, int y) {
        // With dx and dy as the height steps, the cross product is spacing * (-scale * dx, -scale
        // * dy, spacing). Flat ground at spacing 0.5 gives (0, 0, 0.25), hence a magnitude of
        // 0.25; at spacing 1 the length is at least 1, and the magnitude stays at 1.
        const SVector across{keys.spacing, 0.0f, keys.scale * (heightAt(x + 1, y) - heightAt(x, y))};
        const SVector down{0.0f, keys.spacing, keys.scale * (heightAt(x, y + 1) - heightAt(x, y))};
        const SVector normal = across.Cross(down);
        return PackNormal(normal.Normalized(), std::min(normal.Length(), 1.0f));
    });
}

} // namespace

float cNMapCalcMethods::GrayScale(uint32_t pixel)
{
    return 0.3f * Red(pixel) + 0.59f * Green(pixel) + 0.11f * Blue(pixel);
}

float cNMapCalcMethods::Average(uint32_t pixel)
{
    return (Red(pixel) + Green(pixel) + Blue(pixel)) / 3.0f;
}

float cNMapCalcMethods::Alpha(uint32_t pixel)
{
    return UnpackColour(pixel).alpha;
}

float cNMapCalcMethods::Red(uint32_t pixel)
{
    return UnpackColour(pixel).colour.z;
}

float cNMapCalcMethods::Blue(uint32_t pixel)
{
    return UnpackColour(pixel).colour.x;
}

float cNMapCalcMethods::Green(uint32_t pixel)
{
    return UnpackColour(pixel).colour.y;
}

float cNMapCalcMethods::Maximum(uint32_t pixel)
{
    return std::max({Red(pixel), Green(pixel), Blue(pixel)});
}

// Stays within 0 to 1: red and green at 0.5 with no blue give 1 - 0.5 * 0.5 = 0.75.
float cNMapCalcMethods::ColorSpace(uint32_t pixel)
{
    return 1.0f - (1.0f - Red(pixel)) * (1.0f - Green(pixel)) * (1.0f - Blue(pixel));
}

cNMapCalcMethods::Method cNMapCalcMethods::Find(int number)
{
    // The position is the number that textures name, so the order must stay; the null keeps
    // ColorSpace at 8.
    static constexpr Method kMethods[] = {GrayScale, Average, Alpha, Red, Blue, Green, Maximum, nullptr, ColorSpace};
    return number >= 0 && number < int(std::size(kMethods)) ? kMethods[number] : nullptr;
}

SNormalMapKeys ReadNormalMapKeys(const STexTagList& tags)
{
    const SNormalMapKeys defaults;
    return {
        .scale = tags.GetTagFloat("NMap-Scale", defaults.scale),
        .method = tags.GetTagInt("NMap-Method", defaults.method),
        .byteOrder = NormalMapByteOrder(tags.GetTagInt("NMap-PFmt", int(defaults.byteOrder))),
        .spacing = tags.GetTagFloat("NMap-TexDim", defaults.spacing),
        .minimumMagnitude = tags.GetTagFloat("NMap-MinMagn", defaults.minimumMagnitude),
        .lastHeightLevel = tags.GetTagInt("NMap-MinLevel", defaults.lastHeightLevel),
    };
}

void HeightsToNormals(const platform::PixelView& level, const SNormalMapKeys& keys)
{
    if (const auto method = cNMapCalcMethods::Find(keys.method))
        WriteNormals(level, method, keys);
    else if (keys.method == cNMapCalcMethods::kReorderOnly)
        WritePixels(level,
                    [&](int x, int y) { return InByteOrder(WrappedPixel(level.AsConst(), x, y), keys.byteOrder); });
    else if (keys.method == cNMapCalcMethods::kSolidBlue)
        WritePixels(level, [](int, int) { return kSolidBluePixel; });
}

void DownsampleNormals(const platform::PixelView& destination, const platform::ConstPixelView& source,
                       float minimumMagnitude)
{
    WritePixels(destination, [&](int x, int y) {
        const auto at = [&](int right, int down) {
            // A source one texel high yields its only row twice through the wrap.
            return UnpackNormal(WrappedPixel(source, 2 * x + right, 2 * y + down));
        };
        const SWeightedNormal a = at(0, 0), b = at(1, 0), c = at(0, 1), d = at(1, 1);
        // The sum is normalised, so only the magnitude needs dividing: 1, 1, 0 and 0 give 0.5, and
        // four zeros give the minimum.
        const SVector sum = (a.Scaled() + b.Scaled()) + (c.Scaled() + d.Scaled());
        const float magnitude = (a.magnitude + b.magnitude + c.magnitude + d.magnitude) * 0.25f;
        return PackNormal(sum.Normalized(), std::max(magnitude, minimumMagnitude));
    });
}

void BuildNormalChain(platform::Texture& texture, const SNormalMapKeys& keys)
{
    const bool lacksMethod = keys.method < cNMapCalcMethods::kReorderOnly && !cNMapCalcMethods::Find(keys.method);
    if (lacksMethod || platform::BytesPerPixel(texture.Format()) != kPixelBytes)
        return;
    for (int level = 0; level < texture.LevelCount(); ++level) {
        const platform::PixelView pixels = texture.Level(level).Lock();
        // Level 0 has nothing before it to average, whatever lastHeightLevel says. With the
        // default of 1, level 1 still uses its own heights and level 2 averages level 1's normals.
        if (level == 0 || level <= keys.lastHeightLevel)
            HeightsToNormals(pixels, keys);
        else
            DownsampleNormals(pixels, texture.Level(level - 1).Read(), keys.minimumMagnitude);
    }
}
