/*
 * Opens the main window and its OpenGL context, places it, shows what was drawn and converts
 * positions between window and picture. Open builds the one Window that Main hands out, and a host
 * without OpenGL still gets a window, with no context. A change of picture size or of full screen
 * goes through Place, which also frees the cursor. FitInside decides where the picture lies, in
 * framebuffer pixels for drawing and in window units for the pointer; the two can differ on a
 * dense display.
 */
#include "platform/window/window.h"

#include "platform/system/code_page.h"
#include "platform/window/desktop.h"
#include "platform/window/event_pump.h"
#include "platform/window/native_message_box.h"
#include "platform/window/sdl_start.h"

#include <SDL.h>

#include <cmath>

namespace platform {
namespace {

// Never deleted: the context's objects may be freed as late as the program's last destructor.
Window* g_mainWindow = nullptr;

SDL_Window* CreateNativeWindow(Uint32 flags)
{
    return SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Window::kInitialSize.width,
                            Window::kInitialSize.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI | flags);
}

// Only finished pictures are drawn into the context's own framebuffer, so it needs no depth.
void RequestCoreContext()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, Window::kGlMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, Window::kGlMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// The largest rectangle of the picture's shape in the middle of an area.
Rect FitInside(Size picture, Size area)
{
    Size size = area;
    // An area wider in shape than the picture limits it by height, and the width follows. A 640 by
    // 480 picture in 1920 by 1080 compares 921600 with 691200, so it becomes 1440 by 1080 and
    // starts at x 240.
    if (area.width * picture.height > area.height * picture.width)
        size.width = std::max(area.height * picture.width / picture.height, 1);
    else
        size.height = std::max(area.width * picture.height / picture.width, 1);
    return Rect::At({(area.width - size.width) / 2, (area.height - size.height) / 2}, size);
}

// The pixel of one scale under the centre of a pixel of another.
int Rescale(int position, int fromLength, int toLength)
{
    // From 640 to 1280, position 10 gives 21, and 21 gives 10 on the way back. Floor keeps a point
    // left of the picture outside it: -1 from 1280 to 640 is -0.25 and becomes -1, where a cast
    // alone would make it 0.
    return static_cast<int>(std::floor((position + 0.5) * toLength / fromLength));
}

// Without a window manager nobody answers a request for full screen, so the window makes a start itself.
void CoverDisplay(SDL_Window* window)
{
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0)
        return;
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_SetWindowPosition(window, display.x, display.y);
}

// Keeps zero out of the lengths that FitInside and Rescale divide by.
Size AtLeastOnePixel(Size size)
{
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

} // namespace

Window* Window::Open()
{
    if (g_mainWindow || !StartVideo())
        return g_mainWindow;

    // SDL uses these attributes when it creates the window and the context, so they are set before
    // both.
    RequestCoreContext();
    SDL_Window* native = CreateNativeWindow(SDL_WINDOW_OPENGL);
    SDL_GLContext context = native ? SDL_GL_CreateContext(native) : nullptr;
    if (!context)
        Trace(std::string("No OpenGL 3.3: ") + SDL_GetError());
    // A window whose context failed is kept and used without one. The plain kind is made when the
    // OpenGL window itself could not be.
    if (!native)
        native = CreateNativeWindow(0);
    if (!native) {
        Trace(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }

    g_mainWindow = new Window(native, context);
    if (HasDisplay())
        SetMessageBoxPresenter(ShowNativeMessageBox);
    return g_mainWindow;
}

Window* Window::Main()
{
    return g_mainWindow;
}

Window::Window(SDL_Window* native, void* context) : m_pNative(native), m_pContext(context) {}

void Window::SetTitle(std::string_view title)
{
    SDL_SetWindowTitle(m_pNative, ToUtf8(title).c_str());
}

void Window::Show()
{
    SDL_ShowWindow(m_pNative);
}

void Window::Hide()
{
    SDL_HideWindow(m_pNative);
}

bool Window::BringToFront()
{
    if (!EventPump::Get().HasFocus()) {
        SDL_FlashWindow(m_pNative, SDL_FLASH_UNTIL_FOCUSED);
        return false;
    }
    SDL_RaiseWindow(m_pNative);
    return true;
}

void Window::SetPictureSize(Size size)
{
    size = AtLeastOnePixel(size);
    // An unchanged size returns before Place, so the window stays where the user moved it and the
    // cursor stays confined.
    if (size == m_pictureSize)
        return;
    m_pictureSize = size;
    Place();
}

void Window::SetFullScreen(bool fullScreen)
{
    if (fullScreen == m_bFullScreen)
        return;
    // Set before Place, which reads it and leaves a full-screen window's size alone. On the way
    // back SDL leaves full screen first, so that Place sizes an ordinary window.
    m_bFullScreen = fullScreen;
    if (fullScreen)
        CoverDisplay(m_pNative);
    SDL_SetWindowFullscreen(m_pNative, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Place();
}

void Window::Place()
{
    // The barrier was worked out from the former size or mode, and would not match the new one.
    ConfineCursor(std::nullopt);
    if (m_bFullScreen)
        return;
    const Rect area = WorkArea();
    // A picture that fits keeps its own size; FitInside would enlarge it to fill the work area.
    const bool fits = m_pictureSize.width <= area.Width() && m_pictureSize.height <= area.Height();
    const Size size = fits ? m_pictureSize : FitInside(m_pictureSize, area.GetSize()).GetSize();
    SDL_SetWindowSize(m_pNative, size.width, size.height);
    SDL_SetWindowPosition(m_pNative, area.Center().x - size.width / 2, area.Center().y - size.height / 2);
}

Size Window::ScreenSize() const
{
    return m_bFullScreen ? m_pictureSize : DesktopSize();
}

Point Window::ClientOrigin() const
{
    Point origin;
    if (!m_bFullScreen)
        SDL_GetWindowPosition(m_pNative, &origin.x, &origin.y);
    return origin;
}

Point Window::FrameInset() const
{
    Point inset;
    // SDL hands out the borders as top, left, bottom, right, so y goes before x.
    SDL_GetWindowBordersSize(m_pNative, &inset.y, &inset.x, nullptr, nullptr);
    return inset;
}

Size Window::WindowSize() const
{
    Size size;
    SDL_GetWindowSize(m_pNative, &size.width, &size.height);
    return AtLeastOnePixel(size);
}

Size Window::DrawableSize() const
{
    Size size;
    SDL_GL_GetDrawableSize(m_pNative, &size.width, &size.height);
    return AtLeastOnePixel(size);
}

Rect Window::PictureRect() const
{
    return FitInside(m_pictureSize, DrawableSize());
}

void Window::Swap()
{
    const bool paced = IsPaced();
    if (m_pContext) {
        // m_bSwapPaced starts empty, so the first Swap with a context sets the interval, and later
        // ones do so when pacing has changed.
        if (m_bSwapPaced != paced) {
            m_bSwapPaced = paced;
            m_bVerticalSync = SDL_GL_SetSwapInterval(paced ? 1 : 0) == 0 && paced;
        }
        SDL_GL_SwapWindow(m_pNative);
    }
    // Drivers promise vertical sync and then don't wait, for a covered window above all, so the cap always
    // applies. It is a little above the reported rate, which is rounded, so as not to fight a sync that works.
    if (paced)
        m_pacer.Wait(RefreshRate() + (m_bVerticalSync ? 1 : 0));
}

void Window::WaitForNextPicture()
{
    if (IsPaced())
        m_pacer.Wait(RefreshRate());
}

Point Window::ToPicture(Point windowPoint) const
{
    const Rect shown = FitInside(m_pictureSize, WindowSize());
    return {Rescale(windowPoint.x - shown.left, shown.Width(), m_pictureSize.width),
            Rescale(windowPoint.y - shown.top, shown.Height(), m_pictureSize.height)};
}

Point Window::ToWindow(Point picturePoint) const
{
    const Rect shown = FitInside(m_pictureSize, WindowSize());
    return {shown.left + Rescale(picturePoint.x, m_pictureSize.width, shown.Width()),
            shown.top + Rescale(picturePoint.y, m_pictureSize.height, shown.Height())};
}

void Window::ShowCursor(bool show)
{
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void Window::ConfineCursor(std::optional<Rect> area)
{
    if (!area) {
        SDL_SetWindowMouseRect(m_pNative, nullptr);
        return;
    }
    const Point first = ToWindow(area->TopLeft());
    // The area's right and bottom lie one past its last pixel. That pixel is converted, and the
    // barrier's size adds the one back.
    const Point last = ToWindow({area->right - 1, area->bottom - 1});
    const SDL_Rect barrier{first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
    SDL_SetWindowMouseRect(m_pNative, &barrier);
}

void Window::CaptureMouse(bool capture)
{
    m_bMouseCaptured = capture;
    SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

} // namespace platform
