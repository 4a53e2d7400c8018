// SDisplaySurfaces, what the display manager makes on each device: the primary and the back surface with
// their clippers, and the two from which the screen manager draws the current screen. Only their pixels
// go with the device, so a modal dialog may hold on to a surface or a context across a restart.
#pragma once

#include "display/device/clipper.h"
#include "display/device/draw_surface.h"
#include "display/drawing/surface_dc.h"

class SDisplaySurfaces {
public:
    SDisplaySurfaces();

    // Of the size of the window's client area, and of the display mode.
    bool CreateWindowed(SDXDraw& display, platform::Window& window);
    bool CreateFullScreen(SDXDraw& display);
    void Release();

    // Null while there are none.
    SDXSurface* GetPrimary() { return m_Primary.IsCreated() ? &m_Primary : nullptr; }
    SDXSurface* GetBack() { return m_Back.IsCreated() ? &m_Back : nullptr; }
    // Their surfaces are empty until the screen manager gives them a size.
    SSurfaceDC& GetAtlasDC() { return m_AtlasDC; }
    SSurfaceDC& GetBackgroundDC() { return m_BackgroundDC; }
    SDXSurface* NewBackground();

    void Present(const SRect& windowRect);
    void Clear(bool alsoBack);
    void ResetBackClipList();
    // Until ResetBackClipList: blits, fills and blends on the back surface change nothing outside the area.
    void ClipBack(const SRect& area);

private:
    bool CreateBackSurface(SDXDraw& display, SSize size);
    bool AttachBackBuffer();
    void ClipBackSurface(SDXDraw& display);

    SDXSurface m_Primary{"Primary"};
    SDXSurface m_Back{"Back"};
    bool m_bFlipping = false;
    SDXClipper m_WindowClipper;
    SDXClipper m_BackClipper;
    SDXSurface m_Atlas{"Interface Source"};
    std::unique_ptr<SDXSurface> m_pBackground;
    SSurfaceDC m_AtlasDC;
    SSurfaceDC m_BackgroundDC;
};
