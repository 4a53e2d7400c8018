#include "display/device/screen_surface.h"

#include "platform/gpu/present.h"

SScreenSurface::SScreenSurface(platform::Size size) : Surface(size) {}

void SScreenSurface::Show(const platform::Surface& picture)
{
    // Without a graphics context nothing else keeps the picture for screenshots.
    if (!platform::Present(picture))
        platform::ConvertPixels(picture.Read(), RawPixels());
    m_bChanged = false;
}

void SScreenSurface::ShowChanges()
{
    if (m_bChanged)
        platform::Present(*this);
    m_bChanged = false;
}

void SScreenSurface::BeforeAccess(const platform::Rect& area, platform::Access access)
{
    if (m_bChanged)
        return;
    m_bChanged = access != platform::Access::Read;
    if (access == platform::Access::Overwrite && area == Bounds())
        return;
    if (const platform::Surface* shown = platform::LastPresentedPicture()) {
        // After a change all of this surface is presented, so all of it must be current.
        const platform::Rect needed = m_bChanged ? Bounds() : area;
        platform::ConvertPixels(shown->Read(needed), RawPixels().Section(needed));
    }
}
