/*
 * Attaches a virtual device to SDL, holds it open, and detaches it on destruction.
 */
#include "tests/support/virtual_joystick.h"

#include "platform/window/sdl_start.h"

#include <stdexcept>

VirtualJoystick::VirtualJoystick(SDL_JoystickType type)
{
    platform::StartJoysticks();
    m_pJoystick = SDL_JoystickOpen(SDL_JoystickAttachVirtual(type, 8, 32, 1));
    if (!m_pJoystick)
        throw std::runtime_error(SDL_GetError());
    // SDL takes the first reading of an axis for its resting place.
    SDL_JoystickUpdate();
}

VirtualJoystick::~VirtualJoystick()
{
    const SDL_JoystickID instance = SDL_JoystickInstanceID(m_pJoystick);
    SDL_JoystickClose(m_pJoystick);
    // Detaching takes a list index, which can shift as devices come and go, so the device is found
    // again by its instance ID.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == instance)
            SDL_JoystickDetachVirtual(index);
    }
}
