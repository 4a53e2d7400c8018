// A texture's formats, and building it from a picture.
#include "display/textures/texture.h"

#include <algorithm>
#include <limits>

int CountMIPLevels(int width, int height, int limit)
{
    int count = 1;
    // The shorter side decides. With a minimum side of 4, a 64 x 16 picture passes for sides 8 and
    // 4 and stops at 2, which makes 3 levels. The full-size level always counts, so the result is
    // 1 even for a limit below 1.
    for (int side = std::min(width, height) / 2; count < limit && side >= kTexMinimumSide; side /= 2)
        ++count;
    return count;
}

void STexture2::Clear()
{
    m_apFormats.clear();
    ClearTagsAndRegions();
}

bool STexture2::CheckFormatIndex(int index) const
{
    return CheckIndex(index, m_apFormats.size(), {"Format Index < 0", "Format Index >= m_iNumFormats"});
}

bool STexture2::CheckUsable(const STexFormat& format, int width, int height) const
{
    if (!format.GetDescriptor().IsUsable())
        return Fail("Format is not usable");
    return format.CanHold(width, height) || Fail("Texture is too large for Format");
}

STexFormat* STexture2::GetFormat(int index)
{
    return CheckFormatIndex(index) ? m_apFormats[index].get() : nullptr;
}

const STexFormat* STexture2::GetFormat(int index) const
{
    return CheckFormatIndex(index) ? m_apFormats[index].get() : nullptr;
}

bool STexture2::HasFormat(const STexFormat* format) const
{
    if (!format)
        return Fail("Format is NULL");
    // Only layouts are compared: two formats that differ in palette or pixels alone count as the
    // same.
    return std::ranges::any_of(m_apFormats, [&](const auto& own) { return own->GetLayout() == format->GetLayout(); });
}

// All checks come before the levels are created, so a refusal leaves the texture unchanged. The
// format was passed by value and is destroyed with the refusal.
bool STexture2::AddFormat(std::unique_ptr<STexFormat> format)
{
    if (!format)
        return Fail("Format is NULL");
    if (HasFormat(format.get()))
        return Fail("Format already exists");
    // A further format takes its size and depth from the texture, so the first one has to come
    // from an import or a load.
    if (m_apFormats.empty() || GetWidth() <= 0 || GetHeight() <= 0 || GetMIPDepth() <= 0)
        return Fail("Texture isn't initialized");
    if (!CheckUsable(*format, GetWidth(), GetHeight()))
        return false;
    format->CreateLevels(GetWidth(), GetHeight(), GetMIPDepth(), STexFormat::RowPadding::FourBytes);
    m_apFormats.push_back(std::move(format));
    return true;
}

bool STexture2::RemoveFormat(int index)
{
    if (!CheckFormatIndex(index))
        return false;
    m_apFormats.erase(m_apFormats.begin() + index);
    return true;
}

bool STexture2::KeepOnlyFormat(int index)
{
    if (!CheckFormatIndex(index))
        return false;
    // The kept format moves to index 0, and the cut to one element destroys all the others. The
    // index check has already ruled out an empty list.
    std::swap(m_apFormats.front(), m_apFormats[index]);
    m_apFormats.resize(1);
    return true;
}

bool STexture2::FreeFormatPixels(int index)
{
    if (!CheckFormatIndex(index))
        return false;
    m_apFormats[index]->FreeLayers();
    return true;
}

bool STexture2::ImportImage(std::string_view path, std::unique_ptr<STexFormat> format)
{
    const auto image = LoadImageFile(path);
    if (!image)
        return Fail("Unable to load Filename");
    if (!ImportImage(*image, std::move(format)))
        return false;
    // The import has just left its format as the only one, so front() is that format. Colour and
    // alpha name the same file.
    m_apFormats.front()->SetExternName(tex_tags::kExternRGB, 0, path);
    m_apFormats.front()->SetExternName(tex_tags::kExternAlpha, 0, path);
    return true;
}

bool STexture2::ImportImage(const SImageRecord& image, std::unique_ptr<STexFormat> format)
{
    if (!format)
        return Fail("Format is NULL");
    if (!format->AcceptsColoursOf(image))
        return Fail("Format has Palette - Filename does not");
    if (image.width < kTexMinimumSide || image.height < kTexMinimumSide)
        return Fail("Filename is too small");
    if (!CheckUsable(*format, image.width, image.height))
        return false;

    // With no limit of its own, the depth follows from the shorter side alone.
    const int depth = CountMIPLevels(image.width, image.height, std::numeric_limits<int>::max());
    format->CreateLevels(image.width, image.height, depth, STexFormat::RowPadding::FourBytes);
    // The failure is recorded in the format, so its text is passed on to the texture, where the
    // caller asks for it.
    if (!format->SetRGBAlphaMIPFromImage(0, &image))
        return Fail(format->GetErrorText());
    // The old contents go only now that the new format holds its pixels; an earlier failure leaves
    // them untouched.
    Clear();
    SetShape(image.width, image.height, depth);
    m_apFormats.push_back(std::move(format));
    return true;
}
