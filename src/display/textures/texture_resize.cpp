// Bringing a texture to another size, and loading it straight at one.
#include "display/textures/texture.h"

#include "core/math/maths.h"

#include <algorithm>

namespace {

// Changes a texture's size by dropping the upper levels when a lower one already has the wanted
// size, and otherwise by rebuilding the levels of every format with filters. Resize works on
// pixels in memory, while LoadFitted takes a texture with a single format, works out the size from
// factors and limits, and loads the pixels on the way. The shape of the texture must follow that
// of its formats, so both ways of resizing end in SetShape.
constexpr int kDefaultMIPLevels = 10;
constexpr std::string_view kDefaultResizeFilter = "Point";

// The upper limit wins when the two cross.
float FitSide(int side, float factor, int minimum, int maximum)
{
    // A side of 256 with factor 0.5 and limits of 32 and 100 gives 128, which is cut to 100.
    return std::min(std::max(float(minimum), float(side) * factor), float(maximum));
}

} // namespace

int STexture2::MaxMIPDepth() const
{
    return GetTagInt(tex_tags::kMIPLevels, kDefaultMIPLevels);
}

bool STexture2::HasOwnShape(const STexFormat& format) const
{
    return format.GetWidth() == GetWidth() && format.GetHeight() == GetHeight() &&
           format.GetMIPCount() == GetMIPDepth();
}

bool STexture2::IsResizableTo(int width, int height) const
{
    if (width < kTexMinimumSide || height < kTexMinimumSide || m_apFormats.empty() || GetMIPDepth() <= 0)
        return false;
    // Every format is tested before one is changed, so a refused Resize leaves the texture as it
    // was.
    return std::ranges::all_of(m_apFormats, [&](const auto& format) {
        return HasOwnShape(*format) && format->HasAllLayers() && format->CanHold(width, height);
    });
}

// -1 when the chain has no such level.
int STexture2::FindLevelOfSize(float width, float height) const
{
    int levelWidth = GetWidth();
    int levelHeight = GetHeight();
    for (int level = 0; level < GetMIPDepth(); ++level, levelWidth /= 2, levelHeight /= 2) {
        // The sizes are compared as floats, so a fractional size finds no level: 75 is halved to a
        // level of 37, which does not match 37.5.
        if (float(levelWidth) == width && float(levelHeight) == height)
            return level;
    }
    return -1;
}

// Every format must have the texture's shape.
void STexture2::DropLevels(int count)
{
    for (const auto& format : m_apFormats)
        format->DropLevels(count);
    const STexFormat& first = *m_apFormats.front();
    SetShape(first.GetWidth(), first.GetHeight(), first.GetMIPCount());
}

bool STexture2::Resize(int width, int height)
{
    if (width == GetWidth() && height == GetHeight())
        return true;
    if (!IsResizableTo(width, height))
        return false;

    if (const int level = FindLevelOfSize(float(width), float(height)); level >= 0) {
        DropLevels(level);
        return true;
    }

    const int depth = CountMIPLevels(width, height, MaxMIPDepth());
    const std::string upFilter = GetTagString(tex_tags::kUpFilter, kDefaultResizeFilter);
    const std::string downFilter = GetTagString(tex_tags::kDownFilter, kDefaultResizeFilter);
    for (const auto& format : m_apFormats)
        format->RebuildLevels(width, height, depth, upFilter, downFilter);
    SetShape(width, height, depth);
    return true;
}

bool STexture2::LoadFitted(float& factorX, float& factorY, int minWidth, int minHeight, int maxWidth, int maxHeight,
                           bool square, platform::File* file)
{
    if (GetFormatCount() != 1)
        return Fail("There must be 1, and only 1 format!");
    STexFormat& format = *m_apFormats.front();

    // Only its images tell an external format's size.
    if (format.IsExternal() && !LoadExternalPixels(0, file))
        return false;
    // A file that is passed in means that stored pixels are read from it even when the layers are
    // already in memory.
    const bool loaded = format.IsExternal() || (!file && format.HasAllLayers());

    const int fullWidth = GetWidth();
    const int fullHeight = GetHeight();
    float width = FitSide(fullWidth, factorX, minWidth, maxWidth);
    float height = FitSide(fullHeight, factorY, minHeight, maxHeight);
    if (square)
        width = height = std::max(width, height);

    // Levels that are dropped first need not be read at all.
    if (!format.IsExternal() && HasOwnShape(format)) {
        if (const int level = FindLevelOfSize(width, height); level > 0)
            DropLevels(level);
    }
    if (!loaded && !LoadStoredPixels(format, file))
        return false;

    const bool resized = Resize(FloatToInt(width), FloatToInt(height));
    // The factors come back as full size divided by new size: a width of 512 with factor 0.5
    // becomes 256 and returns 2. A refused resize is not a failure here; the texture keeps its
    // full size and both factors become 1.
    factorX = resized ? float(fullWidth) / width : 1.0f;
    factorY = resized ? float(fullHeight) / height : 1.0f;
    return true;
}
