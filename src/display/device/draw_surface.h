// SDXSurface, the picture through which everything is drawn: an off-screen image, an alpha source,
// the 3D device's target, or the primary surface. It is empty until one of its Create operations
// succeeds, and while it is empty the others return false.
//
// The primary surface is the picture in the window, with the client area's corner at 0, 0. Blitting a
// whole surface of its size onto it presents that surface, wherever the destination is said to lie;
// any other drawing on it shows at once; reading it gives the last picture presented.
#pragma once

#include "core/archive/object.h"
#include "core/math/geometry.h"
#include "core/text/string.h"
#include "display/device/draw_results.h"
#include "platform/surface/canvas.h"
#include "platform/surface/surface.h"

#include <memory>
#include <optional>

namespace platform {
class BackSurface;
}
class SDXClipper;
class SDXDraw;
class SDXPalette;
class SResource;
class SScreenSurface;

// Sprite files store these bits.
enum SurfaceCaps : uint32_t {
    kCapsBackBuffer = 0x4,
    kCapsComplex = 0x8,
    kCapsFlip = 0x10,
    kCapsOffscreenPlain = 0x40,
    kCapsPrimary = 0x200,
    kCapsSystemMemory = 0x800,
    kCaps3DDevice = 0x2000, // the 3D device can draw on it; only such a surface gets video memory
    kCapsVideoMemory = 0x4000,
    kCapsNonLocalVideoMemory = 0x20000000,
};

struct SSurfaceDesc {
    SSize size;
    uint32_t caps = 0;
    platform::PixelFormat format = platform::kDisplayFormat;
    int backBufferCount = 0;
};

using SBltFlags = platform::BlitOptions;
inline constexpr SBltFlags kBltKeyed{.useColorKey = true};

// The colour that stands for "nothing here" in bitmaps, sprites, fonts and off-screen contexts.
inline constexpr platform::ColorRef kDefaultColorKey = platform::kMagenta;

// The part of a text that a count names: all of it for a negative one.
constexpr std::string_view FirstCharacters(std::string_view text, int count)
{
    return count < 0 ? text : text.substr(0, static_cast<size_t>(count));
}

class SDXSurface : public SObject, public SDeviceWrapper {
    DECLARE_CLASS_RECORD;

    SDXSurface();
    explicit SDXSurface(std::string_view name);
    ~SDXSurface() override;
    SDXSurface(const SDXSurface&) = delete;
    SDXSurface& operator=(const SDXSurface&) = delete;

    // Creation. Each releases what there was; a colour key that was set stays in force.

    // Without a format it has the display's, or 8 bits when there is a palette.
    bool CreateSurface(SDXDraw* device, int width, int height, uint32_t caps = kCapsSystemMemory,
                       const SDXPalette* palette = nullptr, bool preferVideo = false,
                       std::optional<platform::PixelFormat> format = std::nullopt);
    bool CreateAlphaSource(SDXDraw* device, int width, int height);
    bool CreateSurfaceFromDesc(const SSurfaceDesc& description, SDXDraw* device);
    // The resource draws itself onto it now and after each restore, so it must outlive the surface.
    bool CreateFromResource(SResource* resource, SDXDraw* device, bool paletted, bool preferVideo);
    // Blank, with the other's device, size, caps, format, palette and alpha-source mark.
    bool CreateLike(const SDXSurface& other);
    // Such a surface with these pixels, and without a key. Null on failure.
    std::unique_ptr<SDXSurface> Duplicate(std::string_view name);
    // A count of 2 adds a back buffer.
    bool CreatePrimarySurface(SDXDraw* device, int count, uint32_t extraCaps = 0);
    bool GetBackBuffer(SDXSurface& backBuffer);
    bool Restore(SDXDraw* device);
    void Release();

    // Drawing. A null rectangle is the whole surface; what lies outside either surface is left out.

    // Stretches when the rectangles differ. Lost surfaces are restored first.
    bool Blt(SDXSurface* source, const SRect* to, const SRect* from, SBltFlags flags = {});
    // The whole source, unstretched.
    bool BltAt(SDXSurface* source, SPoint to, SBltFlags flags = {});
    // Fails for a negative x or y. A source without 8 bits of alpha draws nothing.
    bool AlphaBlt(SDXSurface* source, int x, int y, const SRect* from = nullptr);
    // The whole source in the way that suits it: blended when it is an alpha source, else keyed.
    bool Overlay(SDXSurface* source, SPoint to);
    // The colour is a pixel of the surface's format. One below 1 means the colour key.
    bool Clear(const SRect* area, int32_t color);
    bool Clear(int32_t color = 0) { return Clear(nullptr, color); }
    // Black on white, in the default native font. A length of -1 is the whole text.
    bool TextOut(int x, int y, std::string_view text, int length = -1);
    bool Flip();

    // A 16-bit surface takes red from the low byte. A 32-bit one takes the value as its pixel, red in
    // the third byte.
    bool SetTransparentColor(uint32_t color);
    bool ResetTransparentColor();
    // The surface keeps what it needs of both.
    bool SetPalette(const SDXPalette& palette);
    bool SetClipper(const SDXClipper& clipper);
    bool RemoveClipper();

    // Direct access, one at a time. SSurfaceCanvas pairs GetDC with ReleaseDC.

    bool Lock(platform::PixelView& pixels);
    bool Unlock();
    // Null on failure.
    platform::Canvas* GetDC();
    bool ReleaseDC(platform::Canvas* canvas);

    bool IsCreated() const { return m_pSurface != nullptr; }
    // All three are 0 while it is empty.
    int GetWidth() const { return m_pSurface ? m_pSurface->Width() : 0; }
    int GetHeight() const { return m_pSurface ? m_pSurface->Height() : 0; }
    int GetPitch() const { return m_pSurface ? m_pSurface->Pitch() : 0; }
    SRect GetBounds() const { return {0, 0, GetWidth(), GetHeight()}; }
    const SSurfaceDesc& GetDescription() const { return m_Description; }
    const SString& GetName() const { return m_strName; }
    SDXDraw* GetDevice() const { return m_pDevice; }
    bool IsPrimary() const { return m_pScreen != nullptr; }
    bool IsAlphaSource() const { return m_bAlphaSource; }
    void SetAlphaSource(bool alphaSource) { m_bAlphaSource = alphaSource; }
    bool HasColorKey() const { return m_bHasColorKey; }
    uint32_t GetColorKey() const { return m_uColorKey; }

    // The pixels themselves, for the renderer's copies, screenshots and tests. Null while it is empty.
    platform::Surface* GetPixels() const { return m_pSurface.get(); }
    // Null unless it was made with kCaps3DDevice or is a back buffer.
    platform::BackSurface* GetRenderTarget() const;

private:
    std::string DescribeError() const override;
    void Adopt(std::shared_ptr<platform::Surface> surface, const SSurfaceDesc& description, SDXDraw* device);
    bool Recreate(SDXDraw* device);
    SResultCode Status() const;
    SResultCode TryBlt(const SDXSurface& source, const SRect* to, const SRect* from, SBltFlags flags);
    void ShowChanges();

    std::shared_ptr<platform::Surface> m_pSurface;
    std::shared_ptr<platform::Surface> m_pBackBuffer; // of a primary surface
    SScreenSurface* m_pScreen = nullptr;              // m_pSurface, when that is the primary surface
    bool m_bAttached = false;                         // it is another surface's back buffer
    SDXDraw* m_pDevice = nullptr;
    uint32_t m_uModeSerial = 0;
    SSurfaceDesc m_Description;
    SResource* m_pSourceResource = nullptr;
    uint32_t m_uColorKey = 0;
    bool m_bHasColorKey = false;
    bool m_bLocked = false;
    std::optional<platform::Canvas> m_Canvas;
    SString m_strName;
    bool m_bAlphaSource = false;
};

// A surface's canvas for the length of a scope:
//     if (SSurfaceCanvas canvas{surface})
//         canvas->TextOut({15, 30}, text);
class SSurfaceCanvas {
public:
    explicit SSurfaceCanvas(SDXSurface* surface) : m_pSurface(surface), m_pCanvas(surface ? surface->GetDC() : nullptr)
    {
    }
    ~SSurfaceCanvas()
    {
        if (m_pCanvas)
            m_pSurface->ReleaseDC(m_pCanvas);
    }
    SSurfaceCanvas(const SSurfaceCanvas&) = delete;
    SSurfaceCanvas& operator=(const SSurfaceCanvas&) = delete;

    explicit operator bool() const { return m_pCanvas != nullptr; }
    platform::Canvas* operator->() const { return m_pCanvas; }
    platform::Canvas& operator*() const { return *m_pCanvas; }

private:
    SDXSurface* m_pSurface;
    platform::Canvas* m_pCanvas;
};
