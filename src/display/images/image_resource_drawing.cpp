// SDIB: its surface, and drawing from that or from the bits.
#include "display/device/draw_surface.h"
#include "display/images/image_resource.h"

void SDIB::FreeSurface()
{
    // reset destroys the owned surface and leaves a null pointer, so calling this twice is
    // harmless.
    m_pSurface.reset();
}

void SDIB::Unload()
{
    FreeSurface();
}

bool SDIB::ReleaseSurface()
{
    FreeSurface();
    return true;
}

bool SDIB::CreateSurface(SDXDraw* display)
{
    // The old surface has to go first: while m_pSurface is set, CopyToNewSurface copies from it
    // and not from the bits just loaded.
    FreeSurface();
    const bool hasFile = !m_strFileName.IsEmpty();
    const bool isPlaceholder = m_Pixels.size.width <= 1;
    if (hasFile && isPlaceholder)
        LoadFile(m_strFileName.ToString());
    m_pSurface = CopyToNewSurface(display, m_strFileName);
    // An image from inside the catalog has no other copy to rebuild its surface from.
    if (m_pSurface && hasFile)
        FreeBits();
    return true;
}

std::unique_ptr<SDXSurface> SDIB::CopyToNewSurface(SDXDraw* display, std::string_view name)
{
    auto surface = std::make_unique<SDXSurface>(name);
    const bool created = GetBitCount() == 32 ? surface->CreateAlphaSource(display, GetWidth(), GetHeight())
                                             : surface->CreateSurface(display, GetWidth(), GetHeight());
    if (!created)
        return nullptr;
    // Without a surface, DrawToSurfaceRop takes its path from the bits, which allows the direct
    // pixel copy.
    if (m_pSurface)
        surface->Blt(m_pSurface.get(), nullptr, nullptr);
    else
        DrawToSurfaceRop(surface.get(), 0, 0);
    return surface;
}

bool SDIB::Render(SDXSurface& target)
{
    DrawToSurface(&target, 0, 0);
    return true;
}

bool SDIB::DrawToSurface(SDXSurface* target, int x, int y)
{
    if (!target)
        return false;
    // A surface takes precedence over the bits; a canvas on the target is opened only for an image
    // without one.
    if (m_pSurface)
        return target->Overlay(m_pSurface.get(), {x, y});
    const SSurfaceCanvas canvas(target);
    return canvas && DrawToDC(*canvas, x, y);
}

bool SDIB::DrawToDC(platform::Canvas& canvas, int x, int y, platform::RasterOp op)
{
    if (m_pSurface && m_pSurface->IsCreated())
        canvas.DrawPixels(m_pSurface->GetPixels()->Read(), {x, y}, op);
    else if (HasBits())
        canvas.DrawPixels(m_bFlip ? GetBits().UpsideDown() : GetBits(), {x, y}, op);
    else
        return false;
    return true;
}

bool SDIB::DrawToSurfaceRop(SDXSurface* target, int x, int y, platform::RasterOp op)
{
    // This also hands a null target on to DrawToSurface, which answers false for it.
    if (!target || m_pSurface)
        return DrawToSurface(target, x, y);
    const int bitCount = GetBitCount();
    // Pixels are copied straight across only when both sides have the same depth of at least 24
    // bits; a 32-bit image on a 24-bit target goes through the canvas.
    if (bitCount >= 24 && op == platform::RasterOp::Copy &&
        bitCount == platform::LayoutOf(target->GetDescription().format).bits)
        return CopyToLockedSurface(target, x, y);
    const SSurfaceCanvas canvas(target);
    return canvas && DrawToDC(*canvas, x, y, op);
}

bool SDIB::CopyToLockedSurface(SDXSurface* target, int x, int y)
{
    platform::PixelView pixels;
    if (!target || !HasBits() || !target->Lock(pixels))
        return false;
    // The area is clipped in target coordinates, then moved back to find the matching part of the
    // image. A 10 x 10 image at x = -3 fills target columns 0 to 6 from its own columns 3 to 9.
    const SRect area =
        platform::PlacedAt({x, y}, m_Pixels.size.width, m_Pixels.size.height).Intersection(pixels.Bounds());
    if (!area.IsEmpty())
        platform::ConvertPixels(GetBits().Section(area.Moved({-x, -y})), pixels.Section(area));
    // Reached for an empty area too, because the lock is already held.
    return target->Unlock();
}
