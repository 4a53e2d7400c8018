// SSystemDialog, a plain grey box in the middle of the main window. It needs neither the catalog nor the
// display: it is drawn in native text over the last presented picture, which it puts back when it goes.
// Rectangles are relative to the area below its title bar.
#pragma once

#include "core/math/geometry.h"
#include "platform/surface/canvas.h"
#include "platform/surface/native_font.h"
#include "platform/surface/surface.h"

class SSystemDialog {
public:
    SSystemDialog(std::string_view title, SSize size);
    ~SSystemDialog();
    SSystemDialog(const SSystemDialog&) = delete;
    SSystemDialog& operator=(const SSystemDialog&) = delete;

    // Wrapped between words.
    void DrawLabel(std::string_view text, const SRect& rect);
    void DrawButton(std::string_view text, const SRect& rect, bool enabled, bool pressed = false);
    void DrawProgressBar(const SRect& rect, int percent);
    void DrawIcon(SPoint corner);
    // Waits for the display's pace. False when nothing can be shown.
    bool Present() const;

    // In the main window's coordinates.
    SRect ToWindow(const SRect& rect) const { return rect.Moved(m_ptOrigin); }

private:
    void DrawBevel(const SRect& rect, bool sunken);

    platform::Surface m_Beneath;
    platform::Surface m_Picture;
    platform::NativeFont m_Font;
    platform::Canvas m_Canvas;
    SPoint m_ptOrigin;
};
