/*
 * Takes the primary surface, enlarges it by a whole factor and sends it to a print job as one
 * picture.
 */
#include "screens/common/screen_print.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "platform/print/print_job.h"

std::string PrintScreenPicture(std::string_view documentName)
{
    constexpr int kPixelsPerInch = 150;
    // A whole-number division: every pixel becomes a square of this many dots on each side.
    constexpr int kDotsPerPixel = platform::PrintJob::kDotsPerInch / kPixelsPerInch;

    const SDXSurface* picture = Hub().GetGraphics().GetPrimarySurface();
    if (!picture || !picture->IsCreated())
        return {};
    platform::PrintJob job(documentName);
    job.DrawPicture(picture->GetPixels()->Read(),
                    {0, 0, picture->GetWidth() * kDotsPerPixel, picture->GetHeight() * kDotsPerPixel});
    return job.Finish();
}
