// SDC, the drawing context through which windows, dialogs and screens draw. This base keeps the
// selected fonts and draws nothing; SSurfaceDC draws on a surface.
#pragma once

#include "core/math/geometry.h"
#include "platform/surface/canvas.h"

#include <memory>
#include <string_view>
#include <utility>

class SDXSurface;
class SFont;
class SResource;
class SSurfaceDC;

using SBrush = platform::Brush;
using SPen = platform::Pen;
using SRegion = platform::Region;

class SDC {
public:
    SDC() = default;
    SDC(const SDC&) = delete;
    SDC& operator=(const SDC&) = delete;
    virtual ~SDC() = default;

    // Over a new surface that is keyed on magenta and survives display restarts. Null on failure.
    virtual std::unique_ptr<SSurfaceDC> CreateOffscreenDC(int width, int height);
    virtual bool Reserved2() { return true; }
    // The whole source, with its colour key.
    virtual bool DrawSurface(SDXSurface* /*source*/, int /*x*/, int /*y*/) { return true; }
    // An image that was packed into the source's surface: its placement rectangle there, keyed. One
    // without a placement is drawn as by DrawDIB.
    virtual bool BltFromDC(SPoint /*to*/, SResource* /*image*/, SDC* /*source*/) { return true; }
    // Gives its surface a new size, and the magenta key.
    virtual bool CreateSurface(int /*width*/, int /*height*/) { return true; }

    // The two colours are those of a pattern brush. Without a brush these three draw nothing.
    virtual void FillRect(const SRect&, const SBrush*, platform::ColorRef /*text*/ = platform::kBlack,
                          platform::ColorRef /*background*/ = platform::kWhite)
    {
    }
    virtual void FillRgn(const SRegion&, const SBrush*, platform::ColorRef /*text*/ = platform::kBlack,
                         platform::ColorRef /*background*/ = platform::kWhite)
    {
    }
    virtual void FrameRect(const SRect&, const SBrush*) {}
    // Here and in Line a null pen is black, and a null brush is white.
    virtual void Rectangle(const SRect&, const SPen*, const SBrush*) {}
    virtual bool Line(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, const SPen*) { return false; }
    // Lightens the inside of the rectangle.
    virtual void HighlightRect(const SRect&) {}

    // Text goes through the bitmap font when one is selected, else through the native font. A count of
    // -1 is the whole text; formats are the platform::kText... bits.
    virtual void TextOut(int /*x*/, int /*y*/, std::string_view /*text*/, int /*count*/ = -1) {}
    virtual bool Reserved13() { return false; }
    virtual void DrawText(std::string_view /*text*/, SRect& /*rect*/, uint32_t /*format*/) {}
    // True only when a bitmap font measured it; the size is set either way, given a surface.
    virtual bool GetTextExtent(std::string_view text, SSize& size);
    // Unkeyed and at its own size. Anything but an SDIB is refused.
    virtual bool DrawDIB(SPoint /*to*/, SResource* /*image*/) { return true; }

    // The fonts are borrowed. These and SetAttribute return what was there.
    virtual const platform::NativeFont* SelectFont(const platform::NativeFont* font)
    {
        return std::exchange(m_pNativeFont, font);
    }
    virtual SFont* SelectSFont(SFont* font) { return std::exchange(m_pFont, font); }
    virtual SFont* GetSFont() const { return m_pFont; }
    virtual SDXSurface* GetSurface() const { return nullptr; }
    virtual void SetSurface(SDXSurface*) {}
    // The colour of native text.
    virtual platform::ColorRef GetAttribute() const { return m_uAttribute; }
    virtual platform::ColorRef SetAttribute(platform::ColorRef color) { return std::exchange(m_uAttribute, color); }

    // For a rectangle that is only drawn into.
    void DrawText(std::string_view text, const SRect& rect, uint32_t format);

protected:
    const platform::NativeFont* m_pNativeFont = nullptr;
    SFont* m_pFont = nullptr;
    platform::ColorRef m_uAttribute = platform::kBlack;
};
