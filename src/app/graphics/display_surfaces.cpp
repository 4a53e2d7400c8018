/*
 * Makes the primary and back surfaces in one of two ways. In a window the back surface is separate
 * and gets copied to the primary; at full screen it is the primary's own back buffer and is
 * flipped. m_bFlipping records the choice for Present. The atlas and background objects stay
 * through Release, so their contexts remain bound to them.
 */
#include "app/graphics/display_surfaces.h"

#include "platform/window/window.h"

namespace {

constexpr int kPrimaryAlone = 1;
constexpr int kPrimaryWithBackBuffer = 2;

} // namespace

// The contexts point at the surfaces, so the class has to declare m_Atlas and m_pBackground before
// them.
SDisplaySurfaces::SDisplaySurfaces()
    : m_pBackground(std::make_unique<SDXSurface>("Interface Background")), m_AtlasDC(&m_Atlas),
      m_BackgroundDC(m_pBackground.get())
{
    m_Atlas.SetTransparentColor(kDefaultColorKey);
}

bool SDisplaySurfaces::CreateWindowed(SDXDraw& display, platform::Window& window)
{
    m_bFlipping = false;
    if (!m_Primary.CreatePrimarySurface(&display, kPrimaryAlone, kCaps3DDevice) ||
        !CreateBackSurface(display, window.PictureSize()))
        return false;
    m_WindowClipper.CreateClipper(&display);
    m_WindowClipper.SetHwnd(&window);
    m_Primary.SetClipper(m_WindowClipper);
    ClipBackSurface(display);
    return true;
}

bool SDisplaySurfaces::CreateFullScreen(SDXDraw& display)
{
    m_bFlipping = true;
    if (!m_Primary.CreatePrimarySurface(&display, kPrimaryWithBackBuffer, kCaps3DDevice) || !AttachBackBuffer())
        return false;
    // Clears both buffers, so that the first flip does not bring up an old picture.
    Clear(true);
    ClipBackSurface(display);
    return true;
}

bool SDisplaySurfaces::CreateBackSurface(SDXDraw& display, SSize size)
{
    return m_Back.CreateSurface(&display, size.width, size.height, kCaps3DDevice | kCapsVideoMemory);
}

bool SDisplaySurfaces::AttachBackBuffer()
{
    return m_Primary.GetBackBuffer(m_Back);
}

void SDisplaySurfaces::ClipBackSurface(SDXDraw& display)
{
    m_BackClipper.CreateClipper(&display);
    ResetBackClipList();
    m_Back.SetClipper(m_BackClipper);
}

// Lifts the limit set by ClipBack as well as renewing the clipper's list. Without pixels there is
// no limit to lift.
void SDisplaySurfaces::ResetBackClipList()
{
    m_BackClipper.SetClipList(GetBack());
    if (platform::Surface* pixels = m_Back.GetPixels())
        pixels->HoldDrawingTo(std::nullopt);
}

void SDisplaySurfaces::ClipBack(const SRect& area)
{
    if (platform::Surface* pixels = m_Back.GetPixels())
        pixels->HoldDrawingTo(area);
}

void SDisplaySurfaces::Release()
{
    // The back surface goes before the primary, to which it is attached at full screen.
    for (SDXSurface* surface : {&m_Back, &m_Primary, &m_Atlas, m_pBackground.get()})
        surface->Release();
}

SDXSurface* SDisplaySurfaces::NewBackground()
{
    m_pBackground = std::make_unique<SDXSurface>("UIBackground");
    // The assignment above has destroyed the old surface, so the context is pointed at the new one
    // at once. Pointers from an earlier call are no longer valid.
    m_BackgroundDC.SetSurface(m_pBackground.get());
    return m_pBackground.get();
}

void SDisplaySurfaces::Present(const SRect& windowRect)
{
    if (m_bFlipping) {
        m_Primary.Flip();
    } else {
        // The rectangle may already have the size that waits for the next start.
        m_Primary.BltAt(&m_Back, windowRect.TopLeft());
    }
}

void SDisplaySurfaces::Clear(bool alsoBack)
{
    m_Primary.Clear();
    if (alsoBack)
        m_Back.Clear();
}
