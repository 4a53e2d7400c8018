#include "world/textures/texture_upload.h"

#include "display/textures/texture.h"
#include "platform/gpu/texture.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

namespace {

// The colour key removes alpha up to this value, although the hit mask counts it as solid.
constexpr uint8_t kHighestKeyedAlpha = 128;

enum class Preference {
    OneAlphaBit, // and no channel coarser than the device's
    NoCoarser,
    Any,
};

// By how many bits each channel of the format is finer than the device's.
std::array<int, 4> Surplus(const STexFormat& format, const platform::PixelLayout& device)
{
    const STexLayout& layout = format.GetLayout();
    return {layout.red.bits - std::popcount(device.redMask), layout.green.bits - std::popcount(device.greenMask),
            layout.blue.bits - std::popcount(device.blueMask), layout.alpha.bits - std::popcount(device.alphaMask)};
}

// Among the direct-colour formats; the first of equals.
int NearestFormat(const STexture2& texture, const platform::PixelLayout& device, Preference preference)
{
    int best = -1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < texture.GetFormatCount(); ++i) {
        const STexFormat& format = *texture.GetFormat(i);
        const std::array<int, 4> surplus = Surplus(format, device);
        if (format.IsIndexed() || (preference == Preference::OneAlphaBit && format.GetLayout().alpha.bits != 1) ||
            (preference != Preference::Any && std::ranges::min(surplus) < 0))
            continue;
        int distance = 0;
        for (const int bits : surplus)
            distance += bits * bits;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int LastIndexedFormat(const STexture2& texture)
{
    int index = texture.GetFormatCount() - 1;
    while (index >= 0 && !texture.GetFormat(index)->IsIndexed())
        --index;
    return index;
}

// White and opaque.
uint32_t KeyPixel(platform::PixelFormat format)
{
    const platform::PixelLayout layout = platform::LayoutOf(format);
    return layout.redMask | layout.greenMask | layout.blueMask | layout.alphaMask;
}

// Without alpha values every texel is opaque.
void WriteLevel(std::span<const uint32_t> colours, std::span<const uint8_t> alpha, bool colourKeyed,
                const platform::PixelView& level)
{
    const int bytes = platform::BytesPerPixel(level.format);
    const uint32_t key = KeyPixel(level.format);
    size_t index = 0;
    if (level.format != platform::PixelFormat::Indexed8) {
        // A direct-colour format keeps no bit outside its key, and gives the key for white and opaque, so
        // that a row is encoded in one pass.
        std::vector<uint32_t> row(size_t(std::max(level.size.width, 0)));
        for (int y = 0; y < level.size.height; ++y) {
            for (uint32_t& argb : row) {
                const uint32_t opacity = alpha.empty() ? 0xFF : alpha[index];
                const bool clear = colourKeyed && opacity <= kHighestKeyedAlpha;
                argb = clear ? 0xFFFFFFFF : opacity << 24 | colours[index];
                ++index;
            }
            platform::FromArgbRow(row, level.Row(y), level.format);
        }
        return;
    }
    for (int y = 0; y < level.size.height; ++y) {
        uint8_t* out = level.Row(y);
        for (int x = 0; x < level.size.width; ++x, ++index, out += bytes) {
            const uint32_t opacity = alpha.empty() ? 0xFF : alpha[index];
            const bool clear = colourKeyed && opacity <= kHighestKeyedAlpha;
            // The key has every bit that means something, so it also masks those that do not.
            const uint32_t pixel = platform::FromArgb(opacity << 24 | colours[index], level.format) & key;
            platform::StorePixel(out, bytes, clear ? key : pixel);
        }
    }
}

} // namespace

int ChooseTextureFormat(const STexture2& texture, platform::PixelFormat pixelFormat, bool colourKeyed)
{
    // The device has no palette textures.
    if (pixelFormat == platform::PixelFormat::Indexed8)
        return -1;
    for (const Preference preference : {Preference::OneAlphaBit, Preference::NoCoarser, Preference::Any}) {
        if (preference == Preference::OneAlphaBit && !colourKeyed)
            continue;
        if (const int index = NearestFormat(texture, platform::LayoutOf(pixelFormat), preference); index >= 0)
            return index;
    }
    return LastIndexedFormat(texture);
}

STextureHitMask UploadTexture(const STexFormat& format, bool colourKeyed, platform::Texture& texture)
{
    const bool useAlpha = format.HasAlpha() && (colourKeyed || platform::LayoutOf(texture.Format()).alphaMask != 0);
    const int maskLevel = std::min(1, texture.LevelCount() - 1);
    STextureHitMask mask;
    for (int level = 0; level < texture.LevelCount(); ++level) {
        const std::vector<uint32_t> colours = format.ReadColours(level);
        const std::vector<uint8_t> alpha = useAlpha ? format.ReadAlpha(level) : std::vector<uint8_t>();
        if (colours.empty())
            continue;
        platform::Surface& surface = texture.Level(level);
        WriteLevel(colours, alpha, colourKeyed, surface.Lock(platform::Access::Overwrite));
        if (level == maskLevel && !alpha.empty())
            mask = STextureHitMask(alpha, surface.Width(), surface.Height());
    }
    if (colourKeyed && format.HasAlpha())
        texture.SetColorKey(KeyPixel(texture.Format()));
    return mask;
}
