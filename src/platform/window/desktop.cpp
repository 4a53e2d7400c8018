/*
 * Reads the desktop's properties from SDL, starting its video on demand. Where SDL gives no
 * answer, each query falls back to a usual value, so callers need not handle failure. The display
 * asked about is the main window's, or the first one while there is no window.
 */
#include "platform/window/desktop.h"

#include "platform/window/sdl_start.h"
#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

constexpr int kUsualRefreshRate = 60;
constexpr int kUsualBitsPerPixel = 32;
constexpr Size kStandardSizes[] = {{640, 480}, {800, 600}, {1024, 768}};

// The display that the window is on.
int DisplayIndex()
{
    const Window* window = Window::Main();
    // SDL returns a negative index on failure, which max turns into the first display.
    return window ? std::max(SDL_GetWindowDisplayIndex(window->Native()), 0) : 0;
}

SDL_DisplayMode DesktopMode()
{
    // Zeroed first, so that without video the format and refresh rate stay 0 and the callers below
    // apply their own defaults. The size falls back here, to the last standard one, 1024 x 768.
    SDL_DisplayMode mode{};
    if (!StartVideo() || SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0) {
        mode.w = std::rbegin(kStandardSizes)->width;
        mode.h = std::rbegin(kStandardSizes)->height;
    }
    return mode;
}

} // namespace

bool HasDisplay()
{
    if (!StartVideo())
        return false;
    // The driver's name is null until video has started, and a string_view must not be built from
    // null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

Size DesktopSize()
{
    const SDL_DisplayMode mode = DesktopMode();
    return {mode.w, mode.h};
}

Rect WorkArea()
{
    SDL_Rect area{};
    // An empty area counts as a failure too; the whole desktop at the origin stands in for it.
    if (!StartVideo() || SDL_GetDisplayUsableBounds(DisplayIndex(), &area) != 0 || SDL_RectEmpty(&area))
        return Rect::At({}, DesktopSize());
    return Rect::At({area.x, area.y}, {area.w, area.h});
}

int DesktopBitsPerPixel()
{
    const uint32_t format = DesktopMode().format;
    // Whole bytes are counted, so a format with 24 colour bits stored in four bytes gives 32.
    const int bits = SDL_BYTESPERPIXEL(format) * 8;
    return bits > 0 ? bits : kUsualBitsPerPixel;
}

int RefreshRate()
{
    const int rate = DesktopMode().refresh_rate;
    return rate > 0 ? rate : kUsualRefreshRate;
}

std::vector<Size> HostSizes()
{
    std::vector<Size> sizes(std::begin(kStandardSizes), std::end(kStandardSizes));
    const int count = StartVideo() ? SDL_GetNumDisplayModes(DisplayIndex()) : 0;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(DisplayIndex(), i, &mode) == 0 && mode.w > 0 && mode.h > 0)
            sizes.push_back({mode.w, mode.h});
    }
    std::ranges::sort(sizes, {}, [](Size size) { return std::pair(size.width, size.height); });
    // SDL lists a size once for each refresh rate and format, and the standard sizes may recur as
    // well. unique removes only neighbours, so the sort must come first.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

} // namespace platform
