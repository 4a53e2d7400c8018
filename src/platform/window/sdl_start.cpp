#include "platform/window/sdl_start.h"

#include "platform/system/message_box.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <string>

namespace platform {
namespace {

constexpr struct {
    const char* name;
    const char* value;
} kHints[] = {
    {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},               // see QuitOnSignals
    {SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0"},        // the program decides what the close button does
    {SDL_HINT_MOUSE_AUTO_CAPTURE, "0"},               // and when the mouse is captured
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},         // the click that activates the window counts
    {SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "4"},        // two quick clicks on neighbouring controls are two clicks
    {SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"}, // the devices check the focus themselves
    {SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"},         // a message box leaves the OpenGL context alone
    {SDL_HINT_GRAB_KEYBOARD, "0"},                    // Alt+Tab always reaches the desktop
};

void SetHints()
{
    for (const auto& hint : kHints)
        SDL_SetHint(hint.name, hint.value);
}

using WaylandLogHandler = void (*)(const char* format, va_list arguments);

bool g_bLookingForADisplay = false;

// As the library's own handler, except that the search for a display tells its failures to the trace only.
void WriteWaylandLog(const char* format, va_list arguments)
{
    if (!g_bLookingForADisplay || IsTracing())
        std::vfprintf(stderr, format, arguments);
}

// Where no display is, as for a server run by cron or in a container, the Wayland library says why at
// every start. SDL opens this same library, which stays loaded and so keeps the handler.
void HandleWaylandLog()
{
    void* wayland = dlopen("libwayland-client.so.0", RTLD_NOW);
    if (!wayland)
        return;
    if (auto setHandler = reinterpret_cast<void (*)(WaylandLogHandler)>(dlsym(wayland, "wl_log_set_handler_client")))
        setHandler(WriteWaylandLog);
}

bool InitVideo()
{
    SetHints();
    HandleWaylandLog();
    g_bLookingForADisplay = true;
    const bool found = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    g_bLookingForADisplay = false;
    if (found)
        return true;
    Trace(std::string("No display: ") + SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool InitJoysticks()
{
    SetHints();
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return false;
    // Joysticks are polled, and they work without force feedback.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_InitSubSystem(SDL_INIT_HAPTIC);
    return true;
}

} // namespace

bool StartVideo()
{
    static const bool started = InitVideo();
    return started;
}

bool StartJoysticks()
{
    static const bool started = InitJoysticks();
    return started;
}

} // namespace platform
