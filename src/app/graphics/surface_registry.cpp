/*
 * Walks the four lists to drop their surfaces, and to make them again on a given display.
 * Releasing covers all four, while the contexts come back only through a call of their own.
 */
#include "app/graphics/surface_registry.h"

#include "display/drawing/surface_dc.h"
#include "display/fonts/font.h"
#include "ui/layout/layout.h"

namespace {

// Loading its sheet has a font measure itself anew, which would undo the width that its users gave the space.
void RestoreFont(SResource& resource, SDXDraw& display)
{
    // Null for a listed object that is no SFont. The trim is then 0, so the pointer stays unused
    // below.
    auto* font = dynamic_cast<SFont*>(&resource);
    const int trim = font ? font->GetSpaceTrim() : 0;
    resource.CreateSurface(&display);
    if (trim != 0)
        font->SetSpaceTrim(trim);
}

} // namespace

void SSurfaceRegistry::ReleaseSurfaces()
{
    const auto release = [](auto& object) { object.ReleaseSurface(); };
    resources.ForEach(release);
    fonts.ForEach(release);
    layouts.ForEach(release);
    // This list is copied only now, so contexts that a layout deleted above are already off it.
    contexts.ForEach(release);
}

void SSurfaceRegistry::RestoreSurfaces(SDXDraw& display)
{
    resources.ForEach([&](SResource& resource) {
        if (!resource.RestoreSurface(&display))
            resource.CreateSurface(&display);
    });
    fonts.ForEach([&](SResource& font) { RestoreFont(font, display); });
    layouts.ForEach([&](SLayout& layout) { layout.CreateSurface(&display); });
}

void SSurfaceRegistry::RestoreContexts(SDXDraw& display)
{
    contexts.ForEach([&](SSurfaceDC& context) { context.RestoreSurface(&display); });
}
