/*
 * Draws on one surface, either by blitting to it or through a canvas taken for the length of a
 * single call. The surface pointer may refer to a borrowed surface or to the context's own, and
 * most drawing is skipped when it is null. Off-screen contexts are registered with a host shared
 * by all contexts. Around a display restart ReleaseSurface saves the size and drops the surface,
 * and RestoreSurface builds a new one from that size.
 */
#include "display/drawing/surface_dc.h"

#include "display/device/draw_surface.h"
#include "display/fonts/font.h"
#include "display/images/image_resource.h"
#include "platform/surface/native_font.h"

namespace {

constexpr platform::ColorRef kHighlight = 0x3F7F7F;

// Borrowed, and null until SetHost is called, so each use tests it.
SSurfaceDCHost* theHost = nullptr;

} // namespace

SSurfaceDCHost* SSurfaceDC::SetHost(SSurfaceDCHost* host)
{
    return std::exchange(theHost, host);
}

SSurfaceDC::SSurfaceDC(SDXSurface* borrowed) : m_pSurface(borrowed) {}

// Relies on m_pSurface being declared before m_pOwnSurface: the raw pointer is read before the
// move empties `owned`. Swapping the two members would leave it null.
SSurfaceDC::SSurfaceDC(std::unique_ptr<SDXSurface> owned) : m_pSurface(owned.get()), m_pOwnSurface(std::move(owned)) {}

SSurfaceDC::~SSurfaceDC()
{
    // The host holds plain pointers, so a context has to leave its list before it is gone.
    if (theHost)
        theHost->UnregisterSurfaceDC(this);
}

// Without a host the surface is dereferenced, so callers make sure that there is one.
SDXDraw* SSurfaceDC::FindDevice() const
{
    return theHost ? theHost->GetDrawDevice() : m_pSurface->GetDevice();
}

bool SSurfaceDC::CreateSurfaceOn(SDXDraw* device, SSize size)
{
    if (!m_pSurface->CreateSurfaceFromDesc({size, kCapsOffscreenPlain | kCapsSystemMemory}, device))
        return false;
    // The key can only be set once the surface exists; SetTransparentColor refuses before that.
    m_pSurface->SetTransparentColor(kDefaultColorKey);
    // Changed only on success, so a failed attempt leaves the former size for RestoreSurface.
    m_Size = size;
    return true;
}

bool SSurfaceDC::CreateSurface(int width, int height)
{
    return m_pSurface && CreateSurfaceOn(FindDevice(), {width, height});
}

std::unique_ptr<SSurfaceDC> SSurfaceDC::CreateOffscreenDC(int width, int height)
{
    if (!m_pSurface)
        return nullptr;
    auto context = std::make_unique<SSurfaceDC>(std::make_unique<SDXSurface>());
    // The device is looked up through this context, as the new one's surface has not been created
    // on any device yet.
    if (!context->CreateSurfaceOn(FindDevice(), {width, height}))
        return nullptr;
    // Registered only after its surface was made, so the host's list gets no context whose
    // creation failed.
    if (theHost)
        theHost->RegisterSurfaceDC(context.get());
    return context;
}

bool SSurfaceDC::ReleaseSurface()
{
    // The size has to be read before the pointer goes. A surface that was not created leaves the
    // remembered size as it was.
    if (m_pSurface && m_pSurface->IsCreated())
        m_Size = m_pSurface->GetBounds().GetSize();
    m_pSurface = nullptr;
    m_pOwnSurface.reset();
    return true;
}

bool SSurfaceDC::RestoreSurface(SDXDraw* display)
{
    // After ReleaseSurface there is none, and a new one is made under the remembered name. A
    // surface that is still set is created again in place.
    if (!m_pSurface) {
        m_pOwnSurface = std::make_unique<SDXSurface>(m_strName);
        m_pSurface = m_pOwnSurface.get();
    }
    CreateSurfaceOn(display ? display : FindDevice(), m_Size);
    return true;
}

bool SSurfaceDC::DrawSurface(SDXSurface* source, int x, int y)
{
    if (m_pSurface)
        m_pSurface->BltAt(source, {x, y}, kBltKeyed);
    return true;
}

bool SSurfaceDC::DrawDIB(SPoint to, SResource* image)
{
    // Null and images of other classes both end up as a null bitmap, for which no canvas is taken.
    auto* bitmap = dynamic_cast<SDIB*>(image);
    const SSurfaceCanvas canvas(bitmap ? m_pSurface : nullptr);
    if (canvas)
        bitmap->DrawToDC(*canvas, to.x, to.y);
    return static_cast<bool>(canvas);
}

bool SSurfaceDC::BltFromDC(SPoint to, SResource* image, SDC* source)
{
    // A plain SDC returns a null surface and is refused as a source.
    if (!m_pSurface || !image || !source || !source->GetSurface())
        return false;
    const SRect& placement = image->GetRect();
    // Zero width marks an image that was not packed into the source.
    if (placement.left == placement.right) {
        DrawDIB(to, image);
        return true;
    }
    // The size is the placement's own, so nothing is scaled. A placement from (32, 0) to (64, 16)
    // drawn at (100, 50) covers (100, 50) to (132, 66).
    const SRect destination = platform::PlacedAt(to, placement.Width(), placement.Height());
    return m_pSurface->Blt(source->GetSurface(), &destination, &placement, kBltKeyed);
}

void SSurfaceDC::FillRect(const SRect& rect, const SBrush* brush, platform::ColorRef text,
                          platform::ColorRef background)
{
    if (const SSurfaceCanvas canvas{m_pSurface}; canvas && brush) {
        canvas->SetTextColor(text);
        canvas->SetBackgroundColor(background);
        canvas->FillRect(rect, *brush);
    }
}

void SSurfaceDC::FillRgn(const SRegion& region, const SBrush* brush, platform::ColorRef text,
                         platform::ColorRef background)
{
    if (const SSurfaceCanvas canvas{m_pSurface}; canvas && brush) {
        canvas->SetTextColor(text);
        canvas->SetBackgroundColor(background);
        canvas->FillRegion(region, *brush);
    }
}

void SSurfaceDC::FrameRect(const SRect& rect, const SBrush* brush)
{
    if (const SSurfaceCanvas canvas{m_pSurface}; canvas && brush)
        canvas->FrameRect(rect, *brush);
}

void SSurfaceDC::Rectangle(const SRect& rect, const SPen* pen, const SBrush* brush)
{
    if (const SSurfaceCanvas canvas{m_pSurface}) {
        canvas->SelectPen(pen ? *pen : SPen{});
        canvas->SelectBrush(brush ? *brush : SBrush{});
        canvas->Rectangle(rect);
    }
}

bool SSurfaceDC::Line(int x1, int y1, int x2, int y2, const SPen* pen)
{
    const SSurfaceCanvas canvas(m_pSurface);
    if (!canvas)
        return false;
    canvas->SelectPen(pen ? *pen : SPen{});
    canvas->Line({x1, y1}, {x2, y2});
    return true;
}

void SSurfaceDC::HighlightRect(const SRect& rect)
{
    if (const SSurfaceCanvas canvas{m_pSurface}) {
        // Or can set bits but not clear them, so no channel gets darker: black turns into the
        // highlight colour, and white stays white.
        canvas->SetMix(platform::RasterOp::Or);
        canvas->SelectBrush({kHighlight});
        canvas->Rectangle(rect);
    }
}

// Font and colour are kept by the context, not the canvas, so both native text paths must call
// this on the canvas they have just taken.
void SSurfaceDC::PrepareText(platform::Canvas& canvas) const
{
    canvas.SetTransparentBackground(true);
    canvas.SelectFont(m_pNativeFont);
    canvas.SetTextColor(m_uAttribute);
}

void SSurfaceDC::TextOut(int x, int y, std::string_view text, int count)
{
    // The bitmap font draws on the surface itself, so no canvas is taken here for it. It is not
    // given the text colour, which applies to native text alone.
    if (m_pFont) {
        m_pFont->TextOut(x, y, text, count, m_pSurface);
    } else if (const SSurfaceCanvas canvas{m_pSurface}) {
        PrepareText(*canvas);
        canvas->TextOut({x, y}, FirstCharacters(text, count));
    }
}

// The caller's own rectangle is passed on, so changes made to it while drawing reach the caller.
void SSurfaceDC::DrawText(std::string_view text, SRect& rect, uint32_t format)
{
    if (m_pFont) {
        m_pFont->DrawText(text, rect, format, m_pSurface);
    } else if (const SSurfaceCanvas canvas{m_pSurface}) {
        PrepareText(*canvas);
        canvas->DrawText(text, rect, format);
    }
}

bool SSurfaceDC::GetTextExtent(std::string_view text, SSize& size)
{
    // The caller's size is left untouched in this case.
    if (!m_pSurface)
        return false;
    // Native text is measured in the default font, whichever is selected.
    size = m_pFont ? m_pFont->GetTextExtent(text) : platform::NativeFont::Default().Measure(text);
    return m_pFont != nullptr;
}
