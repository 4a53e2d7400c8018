// SGraphics: saving pictures as numbered bitmaps.
#include "app/graphics/graphics.h"
#include "core/text/text.h"
#include "core/utilities/bitmap_file.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"

namespace {

// The name is claimed by making the file, in one step: two programs on one folder that take a picture at
// the same moment would otherwise both find the same number free, and one picture would replace the other.
std::string ClaimFreeName(const std::string& stem)
{
    for (int number = 1;; ++number) {
        std::string name = FormatText("%s%s%d.bmp", stem.c_str(), number < 10 ? "0" : "", number);
        if (platform::File::CreateNew(name))
            return name;
    }
}

} // namespace

void SGraphics::TakeScreenshot()
{
    if (SDXSurface* primary = GetPrimarySurface())
        SaveSurfaceBitmap(primary, primary->GetBounds(), "ScreenShots", "ScreenShot");
}

void SGraphics::SaveSurfaceBitmap(SDXSurface* surface, const SRect& area, std::string_view folder,
                                  std::string_view prefix)
{
    if (!surface || !surface->IsCreated() || area.IsEmpty() || folder.empty())
        return;
    platform::MakeFolder(folder);
    std::string name;
    try {
        name = ClaimFreeName(std::string(folder).append("\\").append(prefix));
        platform::SafeFile file(name);
        WriteDCToBitmapFile(file, surface->GetPixels()->Read(), area);
        file.Commit();
    } catch (const platform::FileError&) {
        // A lost picture is not worth a message box in the middle of a hunt. The claim goes with it.
        if (!name.empty())
            platform::RemoveFile(name);
    }
}
