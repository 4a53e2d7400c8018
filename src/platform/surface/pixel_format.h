// How pixels lie in memory, and conversions between the formats. The common form is the word 0xAARRGGBB.
#pragma once

#include "platform/geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

enum class PixelFormat {
    Indexed8,
    Rgb555,
    Rgb565,
    Argb1555,
    Argb4444,
    Rgb888,   // bytes blue, green, red, as image files have them
    Xrgb8888, // the top byte means nothing
    Argb8888,
};

inline constexpr PixelFormat kDisplayFormat = PixelFormat::Xrgb8888;

struct PixelLayout {
    int bits = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
    uint32_t alphaMask = 0;
};

constexpr PixelLayout LayoutOf(PixelFormat format)
{
    switch (format) {
    case PixelFormat::Indexed8: return {8};
    case PixelFormat::Rgb555: return {16, 0x7C00, 0x03E0, 0x001F};
    case PixelFormat::Rgb565: return {16, 0xF800, 0x07E0, 0x001F};
    case PixelFormat::Argb1555: return {16, 0x7C00, 0x03E0, 0x001F, 0x8000};
    case PixelFormat::Argb4444: return {16, 0x0F00, 0x00F0, 0x000F, 0xF000};
    case PixelFormat::Rgb888: return {24, 0xFF0000, 0xFF00, 0xFF};
    case PixelFormat::Xrgb8888: return {32, 0xFF0000, 0xFF00, 0xFF};
    case PixelFormat::Argb8888: return {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    }
    return {};
}

constexpr int BytesPerPixel(PixelFormat format)
{
    return LayoutOf(format).bits / 8;
}

// The bits of a pixel that a colour key is compared with: all but the top byte of a 32-bit one.
inline constexpr uint32_t kColorBits = 0x00FFFFFF;
inline constexpr uint32_t kOpaque = 0xFF000000;

// A colour as pens, brushes and settings give it: 0x00BBGGRR.
using ColorRef = uint32_t;

constexpr ColorRef Rgb(int red, int green, int blue)
{
    return static_cast<ColorRef>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

// Turns a ColorRef into 0x00RRGGBB and back. The top byte stays.
constexpr uint32_t SwapRedAndBlue(uint32_t color)
{
    return (color & 0xFF00FF00) | (color & 0xFF) << 16 | (color >> 16 & 0xFF);
}

inline constexpr ColorRef kBlack = 0x000000;
inline constexpr ColorRef kWhite = 0xFFFFFF;
inline constexpr ColorRef kMagenta = 0xFF00FF;

// The colours of an indexed picture, each 0x00RRGGBB.
using Palette = std::array<uint32_t, 256>;

// The lowest index among those of the entries from first to last that are closest to the colour.
uint8_t NearestIndex(const Palette& palette, uint32_t argb, int first = 0, int last = 255);

// A format without alpha gives 255. Without a palette, an index is a grey level.
uint32_t ToArgb(uint32_t pixel, PixelFormat format, const Palette* palette = nullptr);
// Keeps each channel's high bits.
uint32_t FromArgb(uint32_t argb, PixelFormat format, const Palette* palette = nullptr);
// FromArgb for a row of colours, stored one after the other from `to`.
void FromArgbRow(std::span<const uint32_t> argb, uint8_t* to, PixelFormat format, const Palette* palette = nullptr);

// A block of pixels that somebody else owns. Coordinates count from its own top-left pixel.
template <class Byte>
struct BasicPixelView {
    Byte* bits = nullptr; // the top row
    ptrdiff_t pitch = 0;  // bytes to the row below; negative for rows stored bottom-up
    Size size;
    PixelFormat format = kDisplayFormat;
    const Palette* palette = nullptr;

    Rect Bounds() const { return Rect::At({}, size); }
    Byte* Row(int y) const { return bits + y * pitch; }
    Byte* At(int x, int y) const { return Row(y) + ptrdiff_t{x} * BytesPerPixel(format); }

    // The area must lie inside.
    BasicPixelView Section(const Rect& area) const
    {
        return {At(area.left, area.top), pitch, area.GetSize(), format, palette};
    }
    BasicPixelView UpsideDown() const
    {
        return size.height > 0 ? BasicPixelView{Row(size.height - 1), -pitch, size, format, palette} : *this;
    }
    BasicPixelView<const Byte> AsConst() const { return {bits, pitch, size, format, palette}; }
};

using PixelView = BasicPixelView<uint8_t>;
using ConstPixelView = BasicPixelView<const uint8_t>;

// One raw pixel of 1 to 4 bytes, at any alignment.
uint32_t LoadPixel(const uint8_t* at, int bytes);
void StorePixel(uint8_t* at, int bytes, uint32_t pixel);

// Whether the bytes of the one serve the other as they are. Indices do, unless both views have a
// palette and these differ.
bool CopiesRaw(const ConstPixelView& from, const PixelView& to);

// Copies the size that both have, converting the format. The two must not overlap.
void ConvertPixels(const ConstPixelView& from, const PixelView& to);

} // namespace platform
