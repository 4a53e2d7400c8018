/*
 * Translates pixels between storage formats by way of one 32-bit colour word, so that a format
 * needs its own decoder and encoder and not one for each partner. Codec builds these at compile
 * time from the format's masks, and ConversionsOf picks them at run time. ConvertPixels tries the
 * cheapest way first: a plain copy of bytes, then a direct loop for the pair, then runs of colours
 * decoded into a small buffer and encoded from it. Nothing is kept between calls, and pixels and
 * palettes stay the caller's.
 */
#include "platform/surface/pixel_format.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace platform {

static_assert(std::endian::native == std::endian::little, "pixels are stored with their low byte first");

namespace {

constexpr int kAlphaShift = 24;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;

// A channel scaled to 8 bits by repeating its own, so that all ones give 255.
constexpr uint32_t Widen(uint32_t pixel, uint32_t mask)
{
    // An absent channel counts as full, which makes 16-bit formats without alpha opaque.
    if (mask == 0)
        return 0xFF;
    const int bits = std::popcount(mask);
    uint32_t value = (pixel & mask) >> std::countr_zero(mask) << (8 - bits);
    // The filled part doubles each round. Five bits 10110 start as 10110000 and become 10110101 in
    // one round; a single set bit goes 0x80, 0xC0, 0xF0, 0xFF.
    for (int filled = bits; filled < 8; filled *= 2)
        value |= value >> filled;
    return value;
}

constexpr uint32_t Narrow(uint32_t channel, uint32_t mask)
{
    // The low bits are cut, not rounded: 0xB5 in five bits is 22, and widening 22 gives 0xB5
    // again. Callers pass words with other channels still above this one, hence the 0xFF. A zero
    // mask is handled apart, as its 32 trailing zeros would be too far to shift.
    return mask == 0 ? 0 : (channel & 0xFF) >> (8 - std::popcount(mask)) << std::countr_zero(mask);
}

// One format's pixels, with its masks known to the compiler.
template <PixelFormat format>
struct Codec {
    static constexpr PixelLayout kLayout = LayoutOf(format);
    static constexpr int kBytes = BytesPerPixel(format);

    static uint32_t Decode(uint32_t pixel, const Palette* palette)
    {
        // The product repeats a grey level in all three channels: 0x40 becomes 0x404040.
        if constexpr (kBytes == 1)
            return kOpaque | (palette ? (*palette)[pixel & 0xFF] : (pixel & 0xFF) * 0x010101);
        else if constexpr (kBytes == 2)
            return Widen(pixel, kLayout.alphaMask) << kAlphaShift | Widen(pixel, kLayout.redMask) << kRedShift |
                   Widen(pixel, kLayout.greenMask) << kGreenShift | Widen(pixel, kLayout.blueMask);
        else
            return kLayout.alphaMask ? pixel : pixel | kOpaque;
    }

    static uint32_t Encode(uint32_t argb, const Palette* palette)
    {
        // Alpha is lost either way. Without a palette the grey is the plain mean of the channels,
        // so pure red gives 85.
        if constexpr (kBytes == 1)
            return palette ? NearestIndex(*palette, argb)
                           : ((argb >> kRedShift & 0xFF) + (argb >> kGreenShift & 0xFF) + (argb & 0xFF)) / 3;
        else if constexpr (kBytes == 2)
            return Narrow(argb >> kAlphaShift, kLayout.alphaMask) | Narrow(argb >> kRedShift, kLayout.redMask) |
                   Narrow(argb >> kGreenShift, kLayout.greenMask) | Narrow(argb, kLayout.blueMask);
        else
            return kLayout.alphaMask ? argb : argb & kColorBits;
    }

    static void DecodeRow(const uint8_t* pixels, uint32_t* colors, int count, const Palette* palette)
    {
        for (int x = 0; x < count; ++x) {
            uint32_t pixel = 0;
            // Fills the low bytes only, so the word must start at zero for pixels narrower than
            // it.
            std::memcpy(&pixel, pixels + x * kBytes, kBytes);
            colors[x] = Decode(pixel, palette);
        }
    }

    static void EncodeRow(const uint32_t* colors, uint8_t* pixels, int count, const Palette* palette)
    {
        // Lives across the rounds, as a colour equal to its left neighbour reuses the index found
        // for that one.
        uint32_t pixel = 0;
        for (int x = 0; x < count; ++x) {
            // Searching a palette is slow, and neighbours are often alike.
            if (kBytes > 1 || x == 0 || colors[x] != colors[x - 1])
                pixel = Encode(colors[x], palette);
            std::memcpy(pixels + x * kBytes, &pixel, kBytes);
        }
    }
};

struct Conversions {
    uint32_t (*decode)(uint32_t, const Palette*);
    uint32_t (*encode)(uint32_t, const Palette*);
    void (*decodeRow)(const uint8_t*, uint32_t*, int, const Palette*);
    void (*encodeRow)(const uint32_t*, uint8_t*, int, const Palette*);
};

template <PixelFormat format>
constexpr Conversions kConversions{Codec<format>::Decode, Codec<format>::Encode, Codec<format>::DecodeRow,
                                   Codec<format>::EncodeRow};

// The pairs that pictures from files meet on their way to a surface, in one pass each: going through the
// common form costs a call and a store per pixel. Each gives exactly what decoding and encoding would.
using DirectRow = void (*)(const uint8_t* from, uint8_t* to, int count);

template <uint32_t alpha>
void WidenRgb888(const uint8_t* from, uint8_t* to, int count)
{
    constexpr uint32_t kLow24 = kColorBits;
    int x = 0;
    // Four pixels are three words.
    for (; x + 4 <= count; x += 4, from += 12, to += 16) {
        uint32_t words[3];
        std::memcpy(words, from, sizeof words);
        // Each pixel joins the end of one word to the start of the next. With source bytes
        // numbered from 0, the second pixel is bytes 3 to 5: the top byte of the first word and
        // the low two of the second.
        const uint32_t pixels[4] = {
            (words[0] & kLow24) | alpha,
            ((words[0] >> 24 | words[1] << 8) & kLow24) | alpha,
            ((words[1] >> 16 | words[2] << 16) & kLow24) | alpha,
            words[2] >> 8 | alpha,
        };
        std::memcpy(to, pixels, sizeof pixels);
    }
    // The last one to three pixels go byte by byte, since reading whole words could run past the
    // row.
    for (; x < count; ++x, from += 3, to += 4) {
        const uint32_t pixel = uint32_t(from[0]) | uint32_t(from[1]) << 8 | uint32_t(from[2]) << 16 | alpha;
        std::memcpy(to, &pixel, sizeof pixel);
    }
}

DirectRow DirectRowOf(PixelFormat from, PixelFormat to)
{
    using enum PixelFormat;
    static constexpr struct {
        PixelFormat from, to;
        DirectRow row;
    } kDirect[] = {
        {Rgb888, Xrgb8888, WidenRgb888<0>},
        {Rgb888, Argb8888, WidenRgb888<kOpaque>},
    };
    for (const auto& direct : kDirect) {
        if (direct.from == from && direct.to == to)
            return direct.row;
    }
    // Null sends the caller through the common form.
    return nullptr;
}

const Conversions& ConversionsOf(PixelFormat format)
{
    using enum PixelFormat;
    switch (format) {
    case Indexed8: return kConversions<Indexed8>;
    case Rgb555: return kConversions<Rgb555>;
    case Rgb565: return kConversions<Rgb565>;
    case Argb1555: return kConversions<Argb1555>;
    case Argb4444: return kConversions<Argb4444>;
    case Rgb888: return kConversions<Rgb888>;
    case Xrgb8888: return kConversions<Xrgb8888>;
    case Argb8888: break;
    }
    return kConversions<Argb8888>;
}

} // namespace

uint8_t NearestIndex(const Palette& palette, uint32_t argb, int first, int last)
{
    const int highest = int(palette.size()) - 1;
    // Also the answer when the range is empty, so the result is a valid index whatever the bounds.
    int nearest = std::clamp(first, 0, highest);
    int least = INT_MAX;
    for (int index = nearest; index <= std::min(last, highest) && least > 0; ++index) {
        int distance = 0;
        for (const int shift : {kRedShift, kGreenShift, 0}) {
            const int difference = int(palette[index] >> shift & 0xFF) - int(argb >> shift & 0xFF);
            distance += difference * difference;
        }
        // Strictly less, so that the lowest index wins a tie. The loop ends early at distance 0,
        // which nothing can beat.
        if (distance < least) {
            least = distance;
            nearest = index;
        }
    }
    return static_cast<uint8_t>(nearest);
}

uint32_t ToArgb(uint32_t pixel, PixelFormat format, const Palette* palette)
{
    return ConversionsOf(format).decode(pixel, palette);
}

uint32_t FromArgb(uint32_t argb, PixelFormat format, const Palette* palette)
{
    return ConversionsOf(format).encode(argb, palette);
}

void FromArgbRow(std::span<const uint32_t> argb, uint8_t* to, PixelFormat format, const Palette* palette)
{
    ConversionsOf(format).encodeRow(argb.data(), to, static_cast<int>(argb.size()), palette);
}

// The common widths are copied as fixed sizes: a copy of a variable length is a library call, and the
// pixel loops come here for every pixel.
uint32_t LoadPixel(const uint8_t* at, int bytes)
{
    // Zeroed because narrower pixels leave the upper bytes unwritten.
    uint32_t pixel = 0;
    switch (bytes) {
    case 4: std::memcpy(&pixel, at, 4); break;
    case 2: std::memcpy(&pixel, at, 2); break;
    case 1: pixel = *at; break;
    default: std::memcpy(&pixel, at, static_cast<size_t>(bytes)); break;
    }
    return pixel;
}

void StorePixel(uint8_t* at, int bytes, uint32_t pixel)
{
    switch (bytes) {
    case 4: std::memcpy(at, &pixel, 4); break;
    case 2: std::memcpy(at, &pixel, 2); break;
    case 1: *at = static_cast<uint8_t>(pixel); break;
    default: std::memcpy(at, &pixel, static_cast<size_t>(bytes)); break;
    }
}

bool CopiesRaw(const ConstPixelView& from, const PixelView& to)
{
    // Works in this direction only: the other way, the meaningless top byte would turn into alpha.
    if (from.format == PixelFormat::Argb8888 && to.format == PixelFormat::Xrgb8888)
        return true;
    if (from.format != to.format)
        return false;
    // Palettes are compared by their colours, so two equal copies still allow a raw copy.
    return from.format != PixelFormat::Indexed8 || !from.palette || !to.palette || *from.palette == *to.palette;
}

void ConvertPixels(const ConstPixelView& from, const PixelView& to)
{
    const Rect common = from.Bounds().Intersection(to.Bounds());
    if (CopiesRaw(from, to)) {
        // Row by row, as the two pitches may differ in length or in sign.
        for (int y = 0; y < common.bottom; ++y)
            std::memcpy(to.Row(y), from.Row(y), static_cast<size_t>(common.right) * BytesPerPixel(from.format));
        return;
    }

    if (const DirectRow direct = DirectRowOf(from.format, to.format)) {
        for (int y = 0; y < common.bottom; ++y)
            direct(from.Row(y), to.Row(y), common.right);
        return;
    }

    // Runs bound the buffer whatever the width: a row of 600 goes as 256, 256 and 88. The codecs
    // are also looked up once a run, not once a pixel.
    constexpr int kRun = 256;
    uint32_t colors[kRun];
    for (int y = 0; y < common.bottom; ++y) {
        for (int x = 0; x < common.right; x += kRun) {
            const int count = std::min(kRun, common.right - x);
            ConversionsOf(from.format).decodeRow(from.At(x, y), colors, count, from.palette);
            ConversionsOf(to.format).encodeRow(colors, to.At(x, y), count, to.palette);
        }
    }
}

} // namespace platform
