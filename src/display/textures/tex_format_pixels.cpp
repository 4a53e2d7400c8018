// Packing and unpacking a format's pixels.
#include "display/textures/tex_format.h"

#include "platform/surface/pixel_format.h"

#include <algorithm>
#include <cstring>

using platform::LoadPixel;
using platform::StorePixel;

namespace {

constexpr int kCopied = 0;
constexpr int kCopyFailed = -1;

uint8_t Narrow(uint32_t value, int bits)
{
    return uint8_t((value & 0xFF) >> (8 - bits));
}

// The high bits are repeated downwards, so that the largest value becomes 255.
constexpr uint8_t WidenValue(uint32_t value, int bits)
{
    auto result = uint8_t(value << (8 - bits));
    for (uint8_t part = uint8_t(result >> bits); part != 0; part = uint8_t(part >> bits))
        result = uint8_t(result + part);
    return result;
}

// By the number of bits, then by the value.
constexpr auto kWidened = [] {
    std::array<std::array<uint8_t, 256>, 9> table{};
    for (int bits = 1; bits <= 8; ++bits) {
        for (uint32_t value = 0; value < 256; ++value)
            table[bits][value] = WidenValue(value, bits);
    }
    return table;
}();

uint32_t PackColour(const STexLayout& layout, uint32_t colour)
{
    const auto pack = [](const STexChannel& channel, uint32_t value) {
        return uint32_t(Narrow(value, channel.bits)) << channel.shift;
    };
    return pack(layout.red, colour >> 16) | pack(layout.green, colour >> 8) | pack(layout.blue, colour);
}

uint32_t UnpackColour(const STexLayout& layout, uint32_t pixel)
{
    const auto unpack = [pixel](const STexChannel& channel) {
        return uint32_t(kWidened[channel.bits][pixel >> channel.shift & channel.mask]);
    };
    return unpack(layout.red) << 16 | unpack(layout.green) << 8 | unpack(layout.blue);
}

// Red, green and blue of eight bits each where 0x00RRGGBB has them: such a pixel is its own colour.
bool IsPlainColour(const STexLayout& layout)
{
    return layout.red == STexChannel{8, 16, 0xFF} && layout.green == STexChannel{8, 8, 0xFF} &&
           layout.blue == STexChannel{8, 0, 0xFF};
}

// A level's colours, one pixel width known to the compiler: loading a pixel of a width given at run time
// costs a call for each pixel, and a library copy for three bytes.
template <int kBytes, bool kPlain>
void UnpackRows(const STexMIP& mip, const STexLayout& layout, std::byte* destination)
{
    for (int y = 0; y < mip.height; ++y) {
        const uint8_t* pixel = mip.colour.data() + size_t(y) * size_t(mip.pitch);
        for (int x = 0; x < mip.width; ++x, pixel += kBytes, destination += sizeof(uint32_t)) {
            uint32_t raw = 0;
            std::memcpy(&raw, pixel, kBytes);
            const uint32_t colour = kPlain ? raw & platform::kColorBits : UnpackColour(layout, raw);
            std::memcpy(destination, &colour, sizeof colour);
        }
    }
}

// False for a width that has no loop of its own.
bool UnpackLevel(const STexMIP& mip, const STexLayout& layout, std::byte* destination)
{
    const bool plain = IsPlainColour(layout);
    switch (layout.bytesPerPixel) {
    case 2: UnpackRows<2, false>(mip, layout, destination); return true;
    case 3:
        plain ? UnpackRows<3, true>(mip, layout, destination) : UnpackRows<3, false>(mip, layout, destination);
        return true;
    case 4:
        plain ? UnpackRows<4, true>(mip, layout, destination) : UnpackRows<4, false>(mip, layout, destination);
        return true;
    default: return false;
    }
}

// The pixel is an index or a colour, as the format's key is.
uint8_t KeyedAlpha(uint32_t pixel, const STexDescriptor& descriptor)
{
    return int32_t(pixel) == descriptor.colourKey ? 0 : 0xFF;
}

uint32_t ColourAt(std::span<const std::byte> colours, size_t index)
{
    uint32_t colour;
    std::memcpy(&colour, &colours[index * sizeof colour], sizeof colour);
    return colour;
}

// Calls visit(the pixel's bytes in the colour layer, its index in a tight picture).
template <class Level, class Visit>
void ForEachPixel(Level& mip, int bytesPerPixel, Visit visit)
{
    size_t index = 0;
    for (int y = 0; y < mip.height; ++y) {
        auto* pixel = mip.colour.data() + size_t(y) * size_t(mip.pitch);
        for (int x = 0; x < mip.width; ++x, pixel += bytesPerPixel)
            visit(pixel, index++);
    }
}

void PackLayer(STexMIP& mip, const STexLayout layout, std::span<const std::byte> source)
{
    ForEachPixel(mip, layout.bytesPerPixel, [&](uint8_t* pixel, size_t index) {
        if (layout.bytesPerPixel == 1)
            *pixel = uint8_t(source[index]);
        else
            StorePixel(pixel, layout.bytesPerPixel, PackColour(layout, ColourAt(source, index)));
    });
}

// The level, if it exists, has that layer and holds the pixel.
template <class Level>
Level* LevelHolding(std::span<Level> levels, int level, std::vector<uint8_t> STexMIP::*layer, int x, int y)
{
    if (level < 0 || size_t(level) >= levels.size())
        return nullptr;
    Level& mip = levels[level];
    return x >= 0 && x < mip.width && y >= 0 && y < mip.height && !(mip.*layer).empty() ? &mip : nullptr;
}

} // namespace

size_t STexFormat::ExchangeBytes(const STexMIP& mip) const
{
    return mip.PixelCount() * (IsIndexed() ? 1 : sizeof(uint32_t));
}

bool STexFormat::CheckSource(size_t given, size_t needed) const
{
    if (given == 0)
        return Fail("Input Buffer is NULL");
    return given >= needed || Fail("Input Buffer is too small");
}

bool STexFormat::CheckColourStore(int level) const
{
    const STexMIP* mip = GetMIP(level);
    if (!mip)
        return false;
    if (mip->flags.LockRGB == 1)
        return Fail("RGB Buffer is Locked");
    return !mip->colour.empty() || Fail("RGB Buffer is NULL");
}

bool STexFormat::CheckAlphaStore(int level) const
{
    if (!CheckAlphaLevel(level))
        return false;
    if (m_aLevels[level].flags.LockAlpha == 1)
        return Fail("Alpha Buffer is Locked");
    return !m_aLevels[level].alpha.empty() || Fail("Alpha Buffer is NULL");
}

bool STexFormat::CheckJointStore(int level) const
{
    const STexMIP* mip = GetMIP(level);
    if (!mip)
        return false;
    if (mip->flags.LockRGB == 1 && mip->flags.LockAlpha == 1)
        return Fail("RGB and Alpha Buffers Locked");
    if (HasAlpha() && mip->alpha.empty())
        return Fail("Alpha Buffer is NULL");
    return !mip->colour.empty() || Fail("RGB Buffer is NULL");
}

int STexFormat::GetRGBMIP(int level, std::span<std::byte> destination, bool force32) const
{
    const STexMIP* mip = GetMIP(level);
    if (!mip)
        return kCopyFailed;
    const size_t needed = force32 ? mip->PixelCount() * sizeof(uint32_t) : ExchangeBytes(*mip);
    if (destination.empty())
        return int(needed);
    if (mip->colour.empty() || destination.size() < needed) {
        Fail(mip->colour.empty() ? "RGB Buffer is NULL" : "Output Buffer is too small");
        return kCopyFailed;
    }

    const STexLayout layout = GetLayout();
    if (layout.bytesPerPixel > 1 && UnpackLevel(*mip, layout, destination.data()))
        return kCopied;
    ForEachPixel(*mip, layout.bytesPerPixel, [&](const uint8_t* pixel, size_t index) {
        if (layout.bytesPerPixel == 1 && !force32) {
            destination[index] = std::byte(*pixel);
            return;
        }
        const uint32_t colour = layout.bytesPerPixel == 1
                                    ? m_oDescriptor.palette[*pixel] & platform::kColorBits
                                    : UnpackColour(layout, LoadPixel(pixel, layout.bytesPerPixel));
        std::memcpy(&destination[index * sizeof colour], &colour, sizeof colour);
    });
    return kCopied;
}

int STexFormat::GetAlphaMIP(int level, std::span<uint8_t> destination) const
{
    if (!CheckAlphaLevel(level))
        return kCopyFailed;
    const STexMIP& mip = m_aLevels[level];
    if (destination.empty())
        return int(mip.PixelCount());
    if (mip.alpha.empty() || destination.size() < mip.alpha.size()) {
        Fail(mip.alpha.empty() ? "Alpha Buffer is NULL" : "Output Buffer is too small");
        return kCopyFailed;
    }
    const auto& widened = kWidened[GetLayout().alpha.bits];
    std::ranges::transform(mip.alpha, destination.begin(), [&](uint8_t value) { return widened[value]; });
    return kCopied;
}

bool STexFormat::SetRGBMIP(int level, std::span<const std::byte> source)
{
    if (!CheckColourStore(level) || !CheckSource(source.size(), ExchangeBytes(m_aLevels[level])))
        return false;
    PackLayer(m_aLevels[level], GetLayout(), source);
    return true;
}

bool STexFormat::SetAlphaMIP(int level, std::span<const uint8_t> source)
{
    if (!CheckAlphaStore(level) || !CheckSource(source.size(), m_aLevels[level].PixelCount()))
        return false;
    std::vector<uint8_t>& layer = m_aLevels[level].alpha;
    const int bits = GetLayout().alpha.bits;
    std::ranges::transform(source.first(layer.size()), layer.begin(), [bits](uint8_t a) { return Narrow(a, bits); });
    return true;
}

bool STexFormat::SetRGBAlphaMIP(int level, std::span<const std::byte> source)
{
    STexMIP* mip = GetMIP(level);
    if (!mip || !CheckSource(source.size(), ExchangeBytes(*mip)) || !CheckJointStore(level))
        return false;

    const bool storeAlpha = HasAlpha() && mip->flags.LockAlpha != 1;
    if (!storeAlpha || mip->flags.LockRGB != 1)
        PackLayer(*mip, GetLayout(), source);
    if (!storeAlpha)
        return true;

    for (size_t i = 0; i < mip->alpha.size(); ++i) {
        const uint32_t alpha = IsIndexed() ? KeyedAlpha(uint8_t(source[i]), m_oDescriptor) : ColourAt(source, i) >> 24;
        mip->alpha[i] = Narrow(alpha, GetLayout().alpha.bits);
    }
    return true;
}

bool STexFormat::AlphaFromColourKey()
{
    if (!HasAlpha())
        return Fail("Format has no Alpha");
    for (int level = 0; level < GetMIPCount(); ++level) {
        const STexMIP& mip = m_aLevels[level];
        if (mip.colour.empty() || mip.flags.LockAlpha != 0)
            continue;
        for (int y = 0; y < mip.height; ++y) {
            for (int x = 0; x < mip.width; ++x)
                SetAlphaPixel(level, x, y, KeyedAlpha(GetPixel(level, x, y), m_oDescriptor));
        }
    }
    return true;
}

std::vector<uint32_t> STexFormat::ReadColours(int level) const
{
    const STexMIP* mip = GetMIP(level);
    if (!mip || mip->colour.empty())
        return {};
    std::vector<uint32_t> colours(mip->PixelCount());
    GetRGBMIP(level, std::as_writable_bytes(std::span(colours)), true);
    return colours;
}

std::vector<uint8_t> STexFormat::ReadAlpha(int level) const
{
    if (!CheckAlphaLevel(level))
        return {};
    std::vector<uint8_t> alpha(m_aLevels[level].alpha.size());
    GetAlphaMIP(level, alpha);
    return alpha;
}

bool STexFormat::StoreColours(int level, std::span<const uint32_t> colours)
{
    if (!IsIndexed())
        return SetRGBMIP(level, std::as_bytes(colours));
    std::vector<std::byte> indices(colours.size());
    std::ranges::transform(colours, indices.begin(), [&descriptor = m_oDescriptor](uint32_t colour) {
        return std::byte(
            platform::NearestIndex(descriptor.palette, colour, descriptor.paletteFirst, descriptor.paletteLast));
    });
    return SetRGBMIP(level, indices);
}

uint32_t STexFormat::GetPixel(int level, int x, int y) const
{
    const STexMIP* mip = LevelHolding(GetLevels(), level, &STexMIP::colour, x, y);
    if (!mip)
        return 0;
    const int size = GetLayout().bytesPerPixel;
    const uint32_t pixel = LoadPixel(&mip->colour[y * mip->pitch + x * size], size);
    return IsIndexed() ? pixel : UnpackColour(GetLayout(), pixel);
}

uint8_t STexFormat::GetAlphaPixel(int level, int x, int y) const
{
    const STexMIP* mip = LevelHolding(GetLevels(), level, &STexMIP::alpha, x, y);
    return mip && HasAlpha() ? kWidened[GetLayout().alpha.bits][mip->alpha[y * mip->width + x]] : 0;
}

void STexFormat::SetPixel(int level, int x, int y, uint32_t colour)
{
    const int size = GetLayout().bytesPerPixel;
    if (STexMIP* mip = LevelHolding(GetLevels(), level, &STexMIP::colour, x, y))
        StorePixel(&mip->colour[y * mip->pitch + x * size], size,
                   IsIndexed() ? colour : PackColour(GetLayout(), colour));
}

void STexFormat::SetAlphaPixel(int level, int x, int y, uint8_t alpha)
{
    STexMIP* mip = LevelHolding(GetLevels(), level, &STexMIP::alpha, x, y);
    if (mip && HasAlpha())
        mip->alpha[y * mip->width + x] = Narrow(alpha, GetLayout().alpha.bits);
}
