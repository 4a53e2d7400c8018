// External formats: their pictures stay in image files beside the texture's file, named by tags.
#include "display/textures/texture.h"

#include "core/text/text.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"

#include <optional>

namespace {

// Stands for a missing name tag; LoadLevelImages compares the colour name with it.
constexpr std::string_view kNoFileName = "BadExtern!";
constexpr std::string_view kDefaultExternalFilter = "Sinc";
// ClearExternTags knows the levels whose character is a digit.
constexpr int kDigitLevels = 10;

// With its final separator.
std::string FolderOf(std::string_view path)
{
    // Without a separator, find_last_of gives npos, and adding 1 wraps it to 0, so the folder is
    // empty. "art/wood.stx" gives "art/".
    return std::string(path.substr(0, path.find_last_of("\\/") + 1));
}

std::string ImageName(const STexFormat& format, std::string_view tagPrefix, int level)
{
    return format.GetTagString(tex_tags::ForLevel(tagPrefix, level), kNoFileName);
}

// An image lies in the texture's own folder: a name from a file must not lead anywhere else.
std::string ImagePath(std::string_view folder, std::string_view name)
{
    // A name with a slash, backslash or colon gives an empty path. With folder "art/", "wood.bmp"
    // gives "art/wood.bmp", while "../wood.bmp" gives an empty text.
    return name.find_first_of("\\/:") == name.npos ? std::string(folder).append(name) : std::string();
}

struct LevelImages {
    std::unique_ptr<SImageRecord> colour;
    std::unique_ptr<SImageRecord> alpha; // null when the colour image serves both, or there is no alpha

    // The colour image must be present, as it is in whatever LoadLevelImages returns; a missing
    // alpha image does not count against the size.
    bool HaveSize(int width, int height) const
    {
        const auto fits = [&](const SImageRecord& image) { return image.width == width && image.height == height; };
        return fits(*colour) && (!alpha || fits(*alpha));
    }

    bool StoreInto(STexFormat& format, int level) const
    {
        // An alpha format without a separate alpha image takes both parts from the colour image.
        // Otherwise colours go in first, and alpha follows only if they were stored.
        if (format.HasAlpha() && !alpha)
            return format.SetRGBAlphaMIPFromImage(level, colour.get());
        return format.SetRGBMIPFromImage(level, colour.get()) &&
               (!alpha || format.SetAlphaMIPFromImage(level, alpha.get()));
    }
};

std::optional<LevelImages> LoadLevelImages(const STexFormat& format, int level, std::string_view folder)
{
    const std::string colourName = ImageName(format, tex_tags::kExternRGB, level);
    const std::string alphaName = ImageName(format, tex_tags::kExternAlpha, level);
    // Without a colour name there is nothing to load, so no file is touched.
    if (colourName == kNoFileName)
        return std::nullopt;
    LevelImages images{LoadImageFile(ImagePath(folder, colourName)), nullptr};
    if (!images.colour || !format.AcceptsColoursOf(*images.colour))
        return std::nullopt;
    // Equal names mean one image for both parts, which a null alpha tells StoreInto. The
    // comparison respects case, so names that differ only in case are loaded as two images.
    if (format.HasAlpha() && alphaName != colourName) {
        images.alpha = LoadImageFile(ImagePath(folder, alphaName));
        if (!images.alpha)
            return std::nullopt;
    }
    return images;
}

void RemoveTagByKey(STexTagList& tags, std::string_view key)
{
    if (const int index = tags.FindTag(key); index >= 0)
        tags.RemoveTag(index);
}

} // namespace

bool CheckExternFiles(const STexture2* texture, int formatIndex, int level, std::string_view folder)
{
    const STexFormat* format = texture ? texture->GetFormat(formatIndex) : nullptr;
    const STexMIP* mip = format ? format->GetMIP(level) : nullptr;
    if (!mip)
        return false;
    const auto isPresent = [&](std::string_view tagPrefix, int32_t sourceFlag) {
        // Level 0 always needs its image, because the other levels can be generated from it. A
        // further level needs one only where its flag is 1. Only the file's presence is tested,
        // not its size or contents.
        const bool needed = level == 0 || sourceFlag == 1;
        return !needed || platform::Exists(ImagePath(folder, ImageName(*format, tagPrefix, level)));
    };
    return isPresent(tex_tags::kExternRGB, mip->flags.GenRGB) &&
           (!format->HasAlpha() || isPresent(tex_tags::kExternAlpha, mip->flags.GenAlpha));
}

bool LoadExternMIP(STexture2* texture, int formatIndex, int level, std::string_view folder)
{
    STexFormat* format = texture ? texture->GetFormat(formatIndex) : nullptr;
    // Level 0 may be missing, since its image creates the levels below; any other level must exist
    // already.
    if (!format || (level != 0 && !format->GetMIP(level)))
        return false;
    const auto images = LoadLevelImages(*format, level, folder);
    if (!images)
        return false;

    if (level == 0) {
        const int width = images->colour->width;
        const int height = images->colour->height;
        // The colour image trivially has its own size, so HaveSize tests here whether a separate
        // alpha image matches it.
        if (!images->HaveSize(width, height) || !format->CanHold(width, height))
            return false;
        // The image sets the size of the format and of the whole texture, so level 0 has to be
        // loaded before the others.
        const int depth = CountMIPLevels(width, height, texture->MaxMIPDepth());
        format->CreateLevels(width, height, depth, STexFormat::RowPadding::None);
        texture->SetShape(width, height, depth);
    }

    // Fetched only now, because CreateLevels above may have replaced the levels. An image for a
    // further level must have exactly that level's size.
    const STexMIP& mip = *format->GetMIP(level);
    if (!images->HaveSize(mip.width, mip.height) || !images->StoreInto(*format, level))
        return false;
    format->ReadFlagTags(level);
    return true;
}

// Without its first image, the format falls back to the small levels in the stream.
bool STexture2::LoadExternalPixels(int index, platform::File* file)
{
    // The index is not checked here; the caller must pass a valid one.
    STexFormat& format = *m_apFormats[index];
    // Images are sought beside the open file if there is one, otherwise beside the texture's own
    // path.
    const std::string folder = FolderOf(file ? file->Path() : GetPath());
    if (!LoadExternMIP(this, index, 0, folder))
        return LoadStoredPixels(format, file);

    // Levels without a usable image are generated.
    for (int level = 1; level < format.GetMIPCount(); ++level)
        LoadExternMIP(this, index, level, folder);
    // The filters are tags of the texture, not of the format, so they apply alike to all its
    // formats. Generation comes after the loop, when the images that could be loaded are in place.
    const std::string upFilter = GetTagString(tex_tags::kUpFilter, kDefaultExternalFilter);
    const std::string downFilter = GetTagString(tex_tags::kDownFilter, kDefaultExternalFilter);
    format.GenerateRGBMIPs(upFilter, downFilter);
    if (format.HasAlpha())
        format.GenerateAlphaMIPs(upFilter, downFilter);
    return true;
}

bool STexture2::Externalize(bool check)
{
    const std::string folder = FolderOf(GetPath());
    // Without check, the loop condition is false from the start. With it, every level of every
    // format is examined before the first tag is set, so a missing file leaves the texture
    // unchanged.
    for (int index = 0; check && index < GetFormatCount(); ++index) {
        for (int level = 0; level < m_apFormats[index]->GetMIPCount(); ++level) {
            if (!CheckExternFiles(this, index, level, folder))
                return Fail(FormatText("Format %d, MIP %d : external image failure", index, level));
        }
    }
    for (const auto& format : m_apFormats) {
        if (!format->IsExternal())
            format->SetTag(tex_tags::kExternalized, "Yes");
    }
    Resize(kTexMinimumSide, kTexMinimumSide);
    return true;
}

void STexture2::ClearExternTags(bool all)
{
    using namespace tex_tags;
    for (const auto& format : m_apFormats) {
        RemoveTagByKey(*format, kExternalized);
        // Without all, this loop does not run and only the mark for an external format goes. With
        // it, six keys are removed for each of the levels 0 to 9, such as "ExternRGBMIP-3".
        for (int level = 0; all && level < kDigitLevels; ++level) {
            for (const auto prefix : {kExternAlpha, kExternRGB, kGenAlpha, kGenRGB, kLockAlpha, kLockRGB})
                RemoveTagByKey(*format, ForLevel(prefix, level));
        }
    }
}
