// The program's one window and its OpenGL 3.3 context. Once opened, both last until the program ends,
// however often the display restarts. Without a display they exist all the same, unseen.
//
// The program draws a picture of a size that it chooses. The window shows it scaled with its aspect
// kept, and every position that reaches the program is in the picture's pixels. Full screen is a
// window over the whole desktop: the desktop's mode is never changed.
#pragma once

#include "platform/geometry.h"
#include "platform/window/pacing.h"

#include <optional>
#include <string_view>

struct SDL_Window;

namespace platform {

class Window {
public:
    static constexpr Size kInitialSize{640, 480};
    // The OpenGL that its context is asked for, in the core profile; contexts of the program's own ask the same.
    static constexpr int kGlMajorVersion = 3, kGlMinorVersion = 3;

    // Opens the window, hidden and with its context current, or returns the one that is open.
    // Null when the host refuses; the reason goes to standard error.
    static Window* Open();
    // Null before Open.
    static Window* Main();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetTitle(std::string_view title);
    void Show();
    void Hide();
    // A request, which is granted only while the program has the focus: one in the background may not
    // take it from the user, who may have switched away with Alt+Tab. The window then asks for attention.
    // True when it was raised.
    bool BringToFront();

    // A window takes the picture's size, or as much of it as the desktop has room for, and is centred.
    void SetPictureSize(Size size);
    Size PictureSize() const { return m_pictureSize; }
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const { return m_bFullScreen; }

    // The screen as the program sees it: at full screen, the picture is all of it.
    Size ScreenSize() const;
    Point ClientOrigin() const;
    // From the corner of the window's frame to that of its client area.
    Point FrameInset() const;
    Point ScreenToClient(Point point) const { return point - ClientOrigin(); }

    // False when the host has no OpenGL 3.3: the window works, but nothing can be shown in it.
    bool HasContext() const { return m_pContext != nullptr; }
    // The size of the context's own framebuffer, and where in it the picture belongs (y down).
    Size DrawableSize() const;
    Rect PictureRect() const;
    // Shows what was drawn into the context's own framebuffer, and paces the caller (see pacing.h).
    void Swap();
    // Paces the caller as Swap does, for a picture that is shown already.
    void WaitForNextPicture();

    // Between the host's window coordinates and the picture's.
    Point ToPicture(Point windowPoint) const;
    Point ToWindow(Point picturePoint) const;

    // The host's pointer.
    void ShowCursor(bool show);
    // Keeps the pointer inside that part of the picture, until the picture's size or the mode changes.
    void ConfineCursor(std::optional<Rect> area);
    // While captured, mouse messages keep coming when the pointer is outside the window.
    void CaptureMouse(bool capture);
    bool HasMouseCapture() const { return m_bMouseCaptured; }

    // While disabled, the window's close button does nothing. A posted Close message still counts.
    void EnableClose(bool enable) { m_bCloseEnabled = enable; }
    bool IsCloseEnabled() const { return m_bCloseEnabled; }

    // For the platform layer only.
    SDL_Window* Native() const { return m_pNative; }

private:
    Window(SDL_Window* native, void* context);
    void Place();
    Size WindowSize() const;

    SDL_Window* m_pNative;
    void* m_pContext;
    Size m_pictureSize = kInitialSize;
    FramePacer m_pacer;
    std::optional<bool> m_bSwapPaced; // the pacing that the context's swap interval was last set for
    bool m_bVerticalSync = false;
    bool m_bFullScreen = false;
    bool m_bMouseCaptured = false;
    bool m_bCloseEnabled = true;
};

} // namespace platform
