// SGraphics: saving pictures as numbered bitmaps.
#include "app/graphics/graphics.h"
#include "core/text/text.h"
#include "core/utilities/bitmap_file.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"

namespace {

std::string FindFreeName(const std::string& stem)
{
    for (int number = 1;; ++number) {
        std::string name = FormatText("%s%s%d.bmp", stem.c_str(), number < 10 ? "0" : "", number);
        if (!platform::Exists(name))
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
    try {
        platform::SafeFile file(FindFreeName(std::string(folder).append("\\").append(prefix)));
        WriteDCToBitmapFile(file, surface->GetPixels()->Read(), area);
        file.Commit();
    } catch (const platform::FileError&) {
        // A lost picture is not worth a message box in the middle of a hunt.
    }
}
