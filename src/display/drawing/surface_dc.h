// SSurfaceDC, the drawing context on a surface that it owns or borrows. Without one it draws nothing.
#pragma once

#include "core/text/string.h"
#include "display/drawing/drawing_context.h"

class SDXDraw;

// What the contexts need of the display manager: a device for their surfaces, and a list of the
// off-screen ones, on which it calls ReleaseSurface and RestoreSurface around a display restart.
class SSurfaceDCHost {
public:
    virtual SDXDraw* GetDrawDevice() = 0;
    virtual void RegisterSurfaceDC(SSurfaceDC* context) = 0;
    // Called for every context that dies, registered or not.
    virtual void UnregisterSurfaceDC(SSurfaceDC* context) = 0;

protected:
    ~SSurfaceDCHost() = default;
};

class SSurfaceDC : public SDC {
public:
    // Returns the former host. Without one, a context makes surfaces on the device of the one it has.
    static SSurfaceDCHost* SetHost(SSurfaceDCHost* host);

    explicit SSurfaceDC(SDXSurface* borrowed = nullptr);
    explicit SSurfaceDC(std::unique_ptr<SDXSurface> owned);
    ~SSurfaceDC() override;

    std::unique_ptr<SSurfaceDC> CreateOffscreenDC(int width, int height) override;
    bool DrawSurface(SDXSurface* source, int x, int y) override;
    bool BltFromDC(SPoint to, SResource* image, SDC* source) override;
    bool CreateSurface(int width, int height) override;
    void FillRect(const SRect& rect, const SBrush* brush, platform::ColorRef text = platform::kBlack,
                  platform::ColorRef background = platform::kWhite) override;
    void FillRgn(const SRegion& region, const SBrush* brush, platform::ColorRef text = platform::kBlack,
                 platform::ColorRef background = platform::kWhite) override;
    void FrameRect(const SRect& rect, const SBrush* brush) override;
    void Rectangle(const SRect& rect, const SPen* pen, const SBrush* brush) override;
    bool Line(int x1, int y1, int x2, int y2, const SPen* pen) override;
    void HighlightRect(const SRect& rect) override;
    void TextOut(int x, int y, std::string_view text, int count = -1) override;
    using SDC::DrawText;
    void DrawText(std::string_view text, SRect& rect, uint32_t format) override;
    bool GetTextExtent(std::string_view text, SSize& size) override;
    bool DrawDIB(SPoint to, SResource* image) override;
    SDXSurface* GetSurface() const override { return m_pSurface; }
    // Borrows it. A surface of its own stays alive, so that it can be set again.
    void SetSurface(SDXSurface* surface) override { m_pSurface = surface; }

    // Remembers the size and lets go of the surface; only its own is deleted.
    bool ReleaseSurface();
    // A blank surface of the remembered size.
    bool RestoreSurface(SDXDraw* display);

    // Of the surfaces that it makes.
    void SetName(std::string_view name) { m_strName = name; }

private:
    SDXDraw* FindDevice() const;
    bool CreateSurfaceOn(SDXDraw* device, SSize size);
    void PrepareText(platform::Canvas& canvas) const;

    SSize m_Size;
    SDXSurface* m_pSurface = nullptr;
    SString m_strName;
    std::unique_ptr<SDXSurface> m_pOwnSurface;
};
