// Filling a format's levels from pictures and from image files.
#include "display/textures/tex_format.h"

#include <algorithm>

namespace {

// An indexed picture's bytes without the padding of its rows.
std::vector<uint8_t> TightIndices(const SImageRecord& image)
{
    std::vector<uint8_t> indices;
    for (int y = 0; y < image.height; ++y)
        indices.insert(indices.end(), image.Row(y), image.Row(y) + image.width);
    return indices;
}

std::vector<uint8_t> AlphaOf(const SImageRecord& image)
{
    if (image.hasPalette)
        return TightIndices(image);
    const std::vector<uint32_t> colours = GetImageColours(image);
    std::vector<uint8_t> alpha(colours.size());
    std::ranges::transform(colours, alpha.begin(), [](uint32_t colour) { return uint8_t(colour >> 24); });
    return alpha;
}

template <class T>
std::vector<std::byte> BytesOf(const std::vector<T>& values)
{
    const auto bytes = std::as_bytes(std::span(values));
    return {bytes.begin(), bytes.end()};
}

} // namespace

bool STexFormat::CheckImageKind(const SImageRecord* image) const
{
    if (!image)
        return Fail("Unable to load Filename");
    return AcceptsColoursOf(*image) || Fail("Format has Palette - Filename does not");
}

bool STexFormat::CheckImageSize(int level, const SImageRecord* image) const
{
    if (!image || !image->HasPixels())
        return Fail("Unable to load Filename");
    const STexMIP& mip = m_aLevels[level];
    return (image->width == mip.width && image->height == mip.height) ||
           Fail("Filename does not match Layer Resolution");
}

// The picture in the form that the stores take. An indexed format also takes over its palette.
std::vector<std::byte> STexFormat::AdoptImage(const SImageRecord& image)
{
    if (!IsIndexed())
        return BytesOf(GetImageColours(image));
    SetPalette(image.palette);
    return BytesOf(TightIndices(image));
}

bool STexFormat::SetRGBMIPFromImage(int level, const SImageRecord* image)
{
    if (!CheckColourStore(level) || !CheckImageKind(image) || !CheckImageSize(level, image))
        return false;
    SetGenRGB(level, 1);
    return SetRGBMIP(level, AdoptImage(*image));
}

bool STexFormat::SetAlphaMIPFromImage(int level, const SImageRecord* image)
{
    if (!CheckAlphaStore(level) || !CheckImageSize(level, image))
        return false;
    m_aLevels[level].flags.GenAlpha = 1;
    return SetAlphaMIP(level, AlphaOf(*image));
}

bool STexFormat::SetRGBAlphaMIPFromImage(int level, const SImageRecord* image)
{
    if (!CheckJointStore(level) || !CheckImageKind(image) || !CheckImageSize(level, image))
        return false;
    if (GetLockRGB(level) == 0)
        SetGenRGB(level, 1);
    if (HasAlpha() && GetLockAlpha(level) == 0)
        SetGenAlpha(level, 1);
    return SetRGBAlphaMIP(level, AdoptImage(*image));
}

void STexFormat::SetExternName(std::string_view tagPrefix, int level, std::string_view path)
{
    SetTag(tex_tags::ForLevel(tagPrefix, level), path.substr(path.find_last_of("\\/") + 1));
}

bool STexFormat::LoadExternRGBMIP(int level, std::string_view path)
{
    if (!CheckColourStore(level) || !SetRGBMIPFromImage(level, LoadImageFile(path).get()))
        return false;
    SetExternName(tex_tags::kExternRGB, level, path);
    return true;
}

bool STexFormat::LoadExternAlphaMIP(int level, std::string_view path)
{
    if (!CheckAlphaStore(level) || !SetAlphaMIPFromImage(level, LoadImageFile(path).get()))
        return false;
    SetExternName(tex_tags::kExternAlpha, level, path);
    return true;
}

bool STexFormat::LoadExternRGBAlphaMIP(int level, std::string_view path)
{
    if (!CheckJointStore(level) || !SetRGBAlphaMIPFromImage(level, LoadImageFile(path).get()))
        return false;
    SetExternName(tex_tags::kExternRGB, level, path);
    SetExternName(tex_tags::kExternAlpha, level, path);
    return true;
}
