#include "app/graphics/surface_registry.h"

#include "display/drawing/surface_dc.h"
#include "ui/layout/layout.h"

void SSurfaceRegistry::ReleaseSurfaces()
{
    const auto release = [](auto& object) { object.ReleaseSurface(); };
    resources.ForEach(release);
    fonts.ForEach(release);
    layouts.ForEach(release);
    contexts.ForEach(release);
}

void SSurfaceRegistry::RestoreSurfaces(SDXDraw& display)
{
    resources.ForEach([&](SResource& resource) {
        if (!resource.RestoreSurface(&display))
            resource.CreateSurface(&display);
    });
    const auto create = [&](SResource& resource) { resource.CreateSurface(&display); };
    fonts.ForEach(create);
    layouts.ForEach(create);
}

void SSurfaceRegistry::RestoreContexts(SDXDraw& display)
{
    contexts.ForEach([&](SSurfaceDC& context) { context.RestoreSurface(&display); });
}
