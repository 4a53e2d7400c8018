#include "platform/window/sdl_start.h"

#include "platform/system/message_box.h"

#include <SDL.h>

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

bool InitVideo()
{
    SetHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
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
