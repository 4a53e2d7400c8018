// A format's description, its levels and their flags.
#include "display/textures/tex_format.h"

#include "core/text/text.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

bool HasUsableBits(const STexChannel& channel)
{
    return channel.bits >= 1 && channel.bits <= 8;
}

// Cuts the text up to the next blank off the front, and the blank with it.
std::string_view TakeField(std::string_view& text)
{
    // Without a blank the rest of the text is the field, and the minimum below keeps the cut
    // within the text. Two blanks in a row give an empty field.
    const std::string_view field = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

} // namespace

SImagePalette GreyRampPalette()
{
    SImagePalette palette;
    // The product repeats the index in the three low bytes: 0x80 gives 0x808080.
    for (uint32_t i = 0; i < palette.size(); ++i)
        palette[i] = i * 0x010101;
    return palette;
}

// Up to 8 bits of colour a pixel is one byte and the colour channels are not looked at. Above that
// each channel must end inside the pixel: in 2 bytes, 5 bits at shift 11 reach 16 and fit, at
// shift 12 they don't. Alpha has a layer of its own, so its shift is not tested.
bool STexDescriptor::IsUsable() const
{
    if (hasAlpha && !HasUsableBits(layout.alpha))
        return false;
    if (layout.colourDepth <= 8)
        return layout.bytesPerPixel == 1;
    const auto fits = [this](const STexChannel& channel) {
        return HasUsableBits(channel) && channel.shift + channel.bits <= 8 * layout.bytesPerPixel;
    };
    return layout.bytesPerPixel >= 2 && layout.bytesPerPixel <= 4 && fits(layout.red) && fits(layout.green) &&
           fits(layout.blue);
}

// The fields are separated by single blanks and their order is fixed. After the name, "16 0 2 5 6
// 5 0 11 5 0 0" sets a depth of 16, no alpha, 2 bytes, then the bits and the shifts of red, green,
// blue and alpha; four masks follow. Nothing is validated here: IsUsable does that.
std::unique_ptr<STexFormat> ParseTexFormat(std::string_view definition)
{
    const std::string_view name = TakeField(definition);
    STexDescriptor descriptor;
    STexLayout& layout = descriptor.layout;
    for (int16_t* value : {&layout.colourDepth, &layout.alphaBits, &layout.bytesPerPixel})
        *value = int16_t(ParseInt(TakeField(definition)));
    for (const auto field : {&STexChannel::bits, &STexChannel::shift, &STexChannel::mask}) {
        for (STexChannel* channel : {&layout.red, &layout.green, &layout.blue, &layout.alpha})
            channel->*field = uint8_t(ParseInt(TakeField(definition)));
    }
    descriptor.hasAlpha = layout.alphaBits > 0 && layout.alpha.bits > 0;
    return std::make_unique<STexFormat>(name, descriptor);
}

STexFormat::STexFormat(std::string_view name, const STexDescriptor& descriptor)
    : m_sName(name), m_oDescriptor(descriptor)
{
}

// On failure the caller's palette is left as it was.
bool STexFormat::GetPalette(SImagePalette& palette) const
{
    if (!IsPalettised())
        return Fail("Format has no Palette");
    palette = m_oDescriptor.palette;
    return true;
}

bool STexFormat::SetPalette(const SImagePalette& palette)
{
    m_oDescriptor.palette = palette;
    return true;
}

// This is the range check for the methods that take a level; they index the list directly after
// it. The pointer is good until the levels are replaced.
const STexMIP* STexFormat::GetMIP(int level) const
{
    const bool exists = CheckIndex(level, m_aLevels.size(), {"Layer Index < 0", "Layer Index >= m_iMIPDepth"});
    return exists ? &m_aLevels[level] : nullptr;
}

STexMIP* STexFormat::GetMIP(int level)
{
    return const_cast<STexMIP*>(std::as_const(*this).GetMIP(level));
}

bool STexFormat::CheckAlphaLevel(int level) const
{
    return GetMIP(level) && (HasAlpha() || Fail("No Alpha in Format"));
}

void STexFormat::SetLevels(int width, int height, std::vector<STexMIP> levels)
{
    m_iWidth = width;
    m_iHeight = height;
    m_aLevels = std::move(levels);
}

bool STexFormat::CanHold(int width, int height) const
{
    constexpr int kLargest = std::numeric_limits<int16_t>::max();
    // Sides and pitch must fit 16 signed bits. A width of 16384 at 2 bytes per pixel already needs
    // 32768 and is refused. The padded pitch is tested whichever padding is used later.
    return std::max(width, height) <= kLargest && PaddedPitch(width, GetLayout().bytesPerPixel) <= size_t{kLargest};
}

void STexFormat::CreateLevels(int width, int height, int depth, RowPadding padding)
{
    // The full size is recorded first, because the loop halves these two variables. The depth must
    // not be negative, as the cast would turn it into a huge count.
    SetLevels(width, height, std::vector<STexMIP>(size_t(depth)));
    const int bytesPerPixel = GetLayout().bytesPerPixel;
    for (STexMIP& mip : m_aLevels) {
        // Each level takes the current size and leaves half of it for the next: 64x16 is followed
        // by 32x8 and 16x4.
        mip.width = std::exchange(width, width / 2);
        mip.height = std::exchange(height, height / 2);
        mip.pitch =
            padding == RowPadding::None ? mip.width * bytesPerPixel : int(PaddedPitch(mip.width, bytesPerPixel));
        mip.colour.assign(mip.ColourBytes(), 0);
        // Colour starts at zero and alpha at full. Without alpha in the format that layer stays
        // empty, which HasAllLayers allows for.
        if (HasAlpha())
            mip.alpha.assign(mip.PixelCount(), 0xFF);
    }
}

// Also true when there are no levels.
bool STexFormat::HasAllLayers() const
{
    return std::ranges::none_of(
        m_aLevels, [this](const STexMIP& mip) { return mip.colour.empty() || (HasAlpha() && mip.alpha.empty()); });
}

void STexFormat::FreeLayers()
{
    for (STexMIP& mip : m_aLevels) {
        // Assigning a new vector gives the memory back, which clear() would keep. Sizes, pitch and
        // flags remain.
        mip.colour = std::vector<uint8_t>();
        mip.alpha = std::vector<uint8_t>();
    }
}

// Expects a level that the caller has checked. The flag and its text tag are written together, so
// that ReadFlagTags can get the flag back from the tag.
bool STexFormat::SetFlag(int level, int32_t STexMIPFlags::*flag, std::string_view tagPrefix, int value)
{
    m_aLevels[level].flags.*flag = value;
    SetTag(tex_tags::ForLevel(tagPrefix, level), std::to_string(value));
    return true;
}

bool STexFormat::SetGenRGB(int level, int value)
{
    return GetMIP(level) && SetFlag(level, &STexMIPFlags::GenRGB, tex_tags::kGenRGB, value);
}

bool STexFormat::SetGenAlpha(int level, int value)
{
    return CheckAlphaLevel(level) && SetFlag(level, &STexMIPFlags::GenAlpha, tex_tags::kGenAlpha, value);
}

bool STexFormat::SetLockRGB(int level, int value)
{
    return GetMIP(level) && SetFlag(level, &STexMIPFlags::LockRGB, tex_tags::kLockRGB, value);
}

bool STexFormat::SetLockAlpha(int level, int value)
{
    return CheckAlphaLevel(level) && SetFlag(level, &STexMIPFlags::LockAlpha, tex_tags::kLockAlpha, value);
}

// A bad level gives 0, the same as a flag that is not set.
int STexFormat::GetGenRGB(int level) const
{
    return GetMIP(level) ? m_aLevels[level].flags.GenRGB : 0;
}

int STexFormat::GetGenAlpha(int level) const
{
    return CheckAlphaLevel(level) ? m_aLevels[level].flags.GenAlpha : 0;
}

int STexFormat::GetLockRGB(int level) const
{
    return GetMIP(level) ? m_aLevels[level].flags.LockRGB : 0;
}

// Without alpha in the format this is 0, even if ReadFlagTags took another value from the tag.
int STexFormat::GetLockAlpha(int level) const
{
    return CheckAlphaLevel(level) ? m_aLevels[level].flags.LockAlpha : 0;
}

void STexFormat::ReadFlagTags(int level)
{
    const auto read = [&](std::string_view prefix) { return GetTagInt(tex_tags::ForLevel(prefix, level)); };
    if (STexMIP* mip = GetMIP(level)) {
        // Replaces all four flags of the level at once, alpha or not, so values that have no tag
        // behind them are lost.
        mip->flags = {.LockRGB = read(tex_tags::kLockRGB),
                      .LockAlpha = read(tex_tags::kLockAlpha),
                      .GenRGB = read(tex_tags::kGenRGB),
                      .GenAlpha = read(tex_tags::kGenAlpha)};
    }
}
