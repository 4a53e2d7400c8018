/*
 * Supplies the surfaceless defaults, and a text overload that leaves the caller's rectangle alone.
 */
#include "display/drawing/drawing_context.h"

#include "display/drawing/surface_dc.h"

std::unique_ptr<SSurfaceDC> SDC::CreateOffscreenDC(int /*width*/, int /*height*/)
{
    return nullptr;
}

bool SDC::GetTextExtent(std::string_view /*text*/, SSize& size)
{
    size = {};
    return true;
}

void SDC::DrawText(std::string_view text, const SRect& rect, uint32_t format)
{
    // The virtual overload may change its rectangle.
    SRect box = rect;
    DrawText(text, box, format);
}
