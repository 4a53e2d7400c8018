/*
 * Helpers that layout items call around a paint: a font's spacing is set and put back with a
 * scope, and an image's surface pointer is kept until the resource set's surface serial shows that
 * it may be stale.
 */
#include "ui/layout/painting.h"

#include "display/fonts/font.h"
#include "ui/layout/layout.h"

SRect GetTargetBounds(const SDC& target)
{
    return target.GetSurface() ? target.GetSurface()->GetBounds() : SRect{};
}

void SetColourKey(SDXSurface& surface, platform::ColorRef colour)
{
    // Above 16 bits a pixel the key is given with red and blue exchanged, so 0x0000FF becomes
    // 0xFF0000; at 16 or fewer the colour goes in as it is.
    const bool takesPixel = platform::LayoutOf(surface.GetDescription().format).bits > 16;
    surface.SetTransparentColor(takesPixel ? platform::SwapRedAndBlue(colour) : colour);
}

SSpacedFont::SSpacedFont(SDC& target, SFont* font, int spacing)
    : m_Selection(target, font), m_pFont(font), m_iFormerSpacing(font ? font->GetSpacing() : 0)
{
    if (m_pFont)
        m_pFont->SetSpacing(spacing);
}

SSpacedFont::~SSpacedFont()
{
    if (m_pFont)
        m_pFont->SetSpacing(m_iFormerSpacing);
}

void SLayoutImage::Load(SLayout& layout, std::string_view name, platform::ColorRef key)
{
    m_sName = name;
    m_uKey = key;
    LookUp(layout);
}

SDXSurface* SLayoutImage::Get(SLayout& layout)
{
    if (m_uSerial != layout.GetResourceSet()->GetSurfaceSerial())
        LookUp(layout);
    return m_pSurface;
}

void SLayoutImage::LookUp(SLayout& layout)
{
    // The serial is noted even when no image turns up, so a missing one is not asked for again
    // until the serial changes.
    m_uSerial = layout.GetResourceSet()->GetSurfaceSerial();
    m_pSurface = m_sName.empty() ? nullptr : layout.GetImage(m_sName);
    if (m_pSurface)
        SetColourKey(*m_pSurface, m_uKey);
}
