/*
 * Turns a picture into a texture with one or more pixel formats, tags and regions. Each format is
 * filled from the same image and then gets its smaller levels by filtering. A format that cannot
 * be made throws before anything is saved, and a failed save throws a file error.
 */
#include "sample/authoring/texture_writer.h"

#include "platform/files/file.h"

#include <stdexcept>

namespace authoring {
namespace {

void SetTags(STexTagList& list, const TextureTags& tags)
{
    for (const auto& [key, value] : tags)
        list.SetTag(key, value);
}

void AddFormat(STexture2& texture, const SImageRecord& image, std::string_view definition, std::string_view filter)
{
    // The count before adding is the new format's index. The first format comes in with the image
    // itself. A later one is added first and then has its level 0 filled, which is skipped if
    // adding fails.
    const int index = texture.GetFormatCount();
    const bool added = index == 0 ? texture.ImportImage(image, ParseTexFormat(definition))
                                  : texture.AddFormat(ParseTexFormat(definition)) &&
                                        texture.GetFormat(index)->SetRGBAlphaMIPFromImage(0, &image);
    if (!added)
        throw std::invalid_argument("Cannot make a texture: " + texture.GetErrorText());

    STexFormat& format = *texture.GetFormat(index);
    format.GenerateRGBMIPs(filter, filter);
    // Colour and alpha levels are made separately, and a format without alpha has just the first.
    if (format.HasAlpha())
        format.GenerateAlphaMIPs(filter, filter);
}

std::unique_ptr<STexRegion> MakeRegion(const TextureRegion& description)
{
    auto region = std::make_unique<STexRegion>();
    region->SetName(description.name);
    for (const auto& [x, y] : description.points)
        region->AddPoint(x, y);
    SetTags(*region, description.tags);
    return region;
}

} // namespace

std::unique_ptr<STexture2> MakeTexture(const Picture& picture, const TextureOptions& options)
{
    auto texture = std::make_unique<STexture2>();
    texture->SetErrorReporting(true);
    const SImageRecord image = picture.ToImage();
    // A single pixel with an alpha below 255 is enough to choose the format with alpha. The loop
    // below then has nothing to do.
    if (options.formats.empty())
        AddFormat(*texture, image, picture.IsOpaque() ? kFormatRgb888 : kFormatArgb8888, options.filter);
    for (const std::string_view definition : options.formats)
        AddFormat(*texture, image, definition, options.filter);

    texture->SetTag(tex_tags::kUpFilter, options.filter);
    texture->SetTag(tex_tags::kDownFilter, options.filter);
    SetTags(*texture, options.tags);
    for (const TextureRegion& region : options.regions)
        texture->AddRegion(MakeRegion(region));
    return texture;
}

void WriteTexture(std::string_view path, const Picture& picture, const TextureOptions& options)
{
    if (!MakeTexture(picture, options)->Save(path))
        throw platform::FileError(platform::FileError::Cause::Generic, path);
}

} // namespace authoring
