/*
 * Lists the host's input devices and starts SDL's video part, which the input rests on. Joysticks
 * are opened only briefly while listing, to ask for their details. Callers keep the instance id
 * from the list and hand it back to open a joystick later.
 */
#include "platform/input/input_devices.h"
#include "platform/system/code_page.h"
#include "platform/window/sdl_start.h"

#include <SDL.h>

namespace platform {
namespace {

JoystickKind KindOf(SDL_JoystickType type)
{
    switch (type) {
    case SDL_JOYSTICK_TYPE_GAMECONTROLLER: return JoystickKind::Gamepad;
    case SDL_JOYSTICK_TYPE_WHEEL: return JoystickKind::Wheel;
    case SDL_JOYSTICK_TYPE_FLIGHT_STICK: return JoystickKind::FlightStick;
    case SDL_JOYSTICK_TYPE_ARCADE_STICK: return JoystickKind::Traditional;
    default: return JoystickKind::Unknown;
    }
}

InputDeviceInfo Describe(SDL_Joystick* joystick)
{
    // SDL may have no name and return null, which must not reach a string.
    const char* name = SDL_JoystickName(joystick);
    return {
        .kind = InputDeviceKind::Joystick,
        .subKind = KindOf(SDL_JoystickGetType(joystick)),
        .instance = SDL_JoystickInstanceID(joystick),
        .name = FromUtf8(name ? name : ""),
        .forceFeedback = SDL_JoystickIsHaptic(joystick) == SDL_TRUE,
    };
}

} // namespace

InputSystem& InputSystem::Host()
{
    // Made on the first call and then shared by all callers.
    static InputSystem host;
    return host;
}

InputResult InputSystem::Start()
{
    return StartVideo() ? InputResult::Ok : InputResult::NotInitialized;
}

InputResult InputSystem::ListDevices(std::vector<InputDeviceInfo>& devices)
{
    // Replaces whatever the list held. A failure to start joysticks still leaves these two and
    // counts as Ok.
    devices = {{.kind = InputDeviceKind::Mouse, .name = "Mouse"},
               {.kind = InputDeviceKind::Keyboard, .name = "Keyboard"}};
    // Searching for joysticks is slow, so it waits until somebody asks.
    if (!StartJoysticks())
        return InputResult::Ok;
    // Lets SDL notice joysticks plugged in or removed since the last update, before they are
    // counted.
    SDL_JoystickUpdate();
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_Joystick* joystick = SDL_JoystickOpen(index)) {
            devices.push_back(Describe(joystick));
            // SDL counts its opens, so this does not close a joystick that is in use elsewhere.
            // One that would not open is left out of the list.
            SDL_JoystickClose(joystick);
        }
    }
    return InputResult::Ok;
}

} // namespace platform
