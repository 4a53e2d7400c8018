// SDXSurface: blits, fills, colour keys and direct access.
#include "display/device/clipper.h"
#include "display/device/draw_surface.h"
#include "display/device/palette.h"
#include "display/device/screen_surface.h"

namespace {

// The key must have the form of the surface's own pixels. Eight-bit surfaces get index 0 whatever
// colour was asked for. For 16 bits red and blue change places before packing, so 0x0000FF is
// packed as 0xFF0000, while magenta, 0xFF00FF, reads the same both ways.
uint32_t KeyFor(uint32_t color, platform::PixelFormat format)
{
    switch (platform::LayoutOf(format).bits) {
    case 8: return 0;
    case 16: return platform::FromArgb(platform::SwapRedAndBlue(color) & platform::kColorBits, format);
    default: return color;
    }
}

} // namespace

// Reads through m_pSurface without a test, so callers check for null first.
SResultCode SDXSurface::Status() const
{
    return m_pSurface->IsLost() ? kDrawSurfaceLost : kResultOk;
}

void SDXSurface::ShowChanges()
{
    // Nothing is shown while a lock or a canvas is out, since the drawing is unfinished. Unlock
    // and ReleaseDC therefore clear their own state before they call this.
    if (m_pScreen && !m_bLocked && !m_Canvas)
        m_pScreen->ShowChanges();
}

// One attempt, with no recovery: a loss on either side is returned for Blt to deal with. A null
// rectangle stands for the whole surface.
SResultCode SDXSurface::TryBlt(const SDXSurface& source, const SRect* to, const SRect* from, SBltFlags flags)
{
    if (!m_pSurface || !source.m_pSurface || m_pSurface->IsLost() || source.m_pSurface->IsLost())
        return kDrawSurfaceLost;
    const SRect destination = to ? *to : GetBounds();
    const SRect area = from ? *from : source.GetBounds();
    if (destination.IsEmpty() || area.IsEmpty())
        return kDrawInvalidRect;

    // Asking for the colour key still counts as a plain copy when the source has no key.
    const bool isPlainCopy =
        !(flags.useColorKey && source.m_bHasColorKey) && !flags.mirrorLeftRight && !flags.mirrorUpDown;
    // A whole picture at the screen's size goes straight to the window, without a copy into this
    // surface. A key, a mirroring or a partial source needs the real blit, and ShowChanges after
    // it.
    if (m_pScreen && isPlainCopy && area == source.GetBounds() && destination.GetSize() == m_pScreen->GetSize()) {
        m_pScreen->Show(*source.m_pSurface);
    } else {
        m_pSurface->Blit(*source.m_pSurface, destination, area, flags);
        ShowChanges();
    }
    return kResultOk;
}

bool SDXSurface::Blt(SDXSurface* source, const SRect* to, const SRect* from, SBltFlags flags)
{
    if (!m_pSurface || !source || !source->m_pSurface)
        return false;
    const Operation operation(*this, "Blt");
    SResultCode result = TryBlt(*source, to, from, flags);
    if (result == kDrawSurfaceLost) {
        // Either surface may be the lost one, so both are restored. There is a single retry; if it
        // fails too, its result is what gets reported.
        Restore(m_pDevice);
        source->Restore(m_pDevice);
        result = TryBlt(*source, to, from, flags);
    }
    return Report(result);
}

bool SDXSurface::BltAt(SDXSurface* source, SPoint to, SBltFlags flags)
{
    // Tested here because the size is read from the source before Blt can refuse a null.
    if (!source)
        return false;
    const SRect destination = platform::PlacedAt(to, source->GetWidth(), source->GetHeight());
    return Blt(source, &destination, nullptr, flags);
}

bool SDXSurface::AlphaBlt(SDXSurface* source, int x, int y, const SRect* from)
{
    if (!m_pSurface || !source || !source->m_pSurface || x < 0 || y < 0)
        return false;
    const platform::Surface& pixels = *source->m_pSurface;
    // A source of another format, or a loss on either side, skips the drawing but still returns
    // true. Unlike Blt, this path restores nothing.
    if (pixels.Format() == platform::PixelFormat::Argb8888 && !pixels.IsLost() && !m_pSurface->IsLost()) {
        m_pSurface->AlphaBlend(pixels, {x, y}, from ? *from : pixels.Bounds());
        ShowChanges();
    }
    return true;
}

bool SDXSurface::Overlay(SDXSurface* source, SPoint to)
{
    // A null source takes the BltAt branch, which refuses it.
    return source && source->m_bAlphaSource ? AlphaBlt(source, to.x, to.y) : BltAt(source, to, kBltKeyed);
}

bool SDXSurface::Clear(const SRect* area, int32_t color)
{
    if (!m_pSurface)
        return false;
    const Operation operation(*this, "Clear");
    if (!Report(Status()))
        return false;
    // Zero and negative colours select the colour key, so with magenta as key both 0 and -1 fill
    // with magenta. After ResetTransparentColor the key is 0, and they fill with 0.
    m_pSurface->Fill(area ? *area : GetBounds(), color < 1 ? m_uColorKey : static_cast<uint32_t>(color));
    ShowChanges();
    return true;
}

bool SDXSurface::TextOut(int x, int y, std::string_view text, int length)
{
    const SSurfaceCanvas canvas(this);
    if (canvas)
        canvas->TextOut({x, y}, FirstCharacters(text, length));
    return static_cast<bool>(canvas);
}

bool SDXSurface::Flip()
{
    if (!m_pScreen)
        return false;
    const Operation operation(*this, "Flip");
    // The missing capability is reported ahead of a loss.
    if (!Report(m_Description.caps & kCapsFlip ? Status() : kDrawNotFlippable))
        return false;
    // The back buffer is shown, not exchanged: it stays the same object and keeps its pixels for
    // the next frame.
    m_pScreen->Show(*m_pBackBuffer);
    return true;
}

bool SDXSurface::SetTransparentColor(uint32_t color)
{
    if (!m_pSurface)
        return false;
    const Operation operation(*this, "SetTransparentColor");
    m_uColorKey = KeyFor(color, m_pSurface->Format());
    // A flag of its own is needed because 0 is a valid key, and the only one on 8-bit surfaces.
    m_bHasColorKey = true;
    m_pSurface->SetColorKey(m_uColorKey);
    return Report(kResultOk);
}

bool SDXSurface::ResetTransparentColor()
{
    if (!m_pSurface)
        return false;
    const Operation operation(*this, "ResetTransparentColor");
    // Clear falls back on this value, so it must not keep the old key.
    m_uColorKey = 0;
    m_bHasColorKey = false;
    m_pSurface->SetColorKey(std::nullopt);
    return Report(kResultOk);
}

bool SDXSurface::SetPalette(const SDXPalette& palette)
{
    if (!m_pSurface || !palette.IsCreated())
        return false;
    const Operation operation(*this, "SetPalette");
    // A lost surface is brought back first, so that the palette is set on a usable one.
    if (m_pSurface->IsLost() && !Restore(m_pDevice))
        return false;
    if (m_pSurface->Format() != platform::PixelFormat::Indexed8)
        return Report(kDrawInvalidPixelFormat);
    m_pSurface->SetPalette(palette.GetColors());
    return Report(kResultOk);
}

bool SDXSurface::SetClipper(const SDXClipper& clipper)
{
    // A clipper without a list is refused; RemoveClipper is the way to stop clipping.
    if (!m_pSurface || !clipper.GetClipList())
        return false;
    const Operation operation(*this, "SetClipper");
    m_pSurface->SetClipList(clipper.GetClipList());
    return Report(kResultOk);
}

bool SDXSurface::RemoveClipper()
{
    if (!m_pSurface)
        return false;
    const Operation operation(*this, "RemoveClipper");
    m_pSurface->SetClipList(nullptr);
    return Report(kResultOk);
}

// Direct access and a canvas exclude each other, and neither can be taken twice. The view is
// filled in only on success, and each successful lock needs an Unlock before anything drawn here
// is shown.
bool SDXSurface::Lock(platform::PixelView& pixels)
{
    if (!m_pSurface)
        return false;
    const Operation operation(*this, "Lock");
    if (!Report(m_bLocked || m_Canvas ? kDrawSurfaceBusy : Status()))
        return false;
    pixels = m_pSurface->Lock();
    m_bLocked = true;
    return true;
}

bool SDXSurface::Unlock()
{
    if (!m_bLocked)
        return false;
    const Operation operation(*this, "Unlock");
    // Must come before ShowChanges, which does nothing while the flag is set.
    m_bLocked = false;
    // The pixels were written through the view after the lock.
    m_pSurface->MarkChanged();
    ShowChanges();
    return Report(kResultOk);
}

platform::Canvas* SDXSurface::GetDC()
{
    if (!m_pSurface)
        return nullptr;
    const Operation operation(*this, "GetDC");
    // An open canvas is reported first, then a lock, then a loss.
    if (!Report(m_Canvas ? kDrawDCAlreadyCreated : m_bLocked ? kDrawSurfaceBusy : Status()))
        return nullptr;
    // The canvas lives inside this surface, so the pointer is good only until ReleaseDC.
    return &m_Canvas.emplace(*m_pSurface);
}

bool SDXSurface::ReleaseDC(platform::Canvas* canvas)
{
    if (!m_pSurface)
        return false;
    const Operation operation(*this, "ReleaseDC");
    // Only the very pointer that GetDC returned is accepted; null or another surface's canvas
    // leaves the open one alone.
    if (!m_Canvas || canvas != &*m_Canvas)
        return Report(kDrawNoDC);
    // Ended before ShowChanges, which holds back while a canvas exists.
    m_Canvas.reset();
    ShowChanges();
    return Report(kResultOk);
}
