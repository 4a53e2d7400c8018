// A joystick that SDL lists and reads like a real one: 8 axes, 32 buttons and a hat. It is plugged
// in for as long as it lives.
#pragma once

#include <SDL_joystick.h>

class VirtualJoystick {
public:
    static constexpr Sint16 kLowest = SDL_JOYSTICK_AXIS_MIN;
    static constexpr Sint16 kHighest = SDL_JOYSTICK_AXIS_MAX;

    explicit VirtualJoystick(SDL_JoystickType type = SDL_JOYSTICK_TYPE_FLIGHT_STICK);
    ~VirtualJoystick();
    VirtualJoystick(const VirtualJoystick&) = delete;
    VirtualJoystick& operator=(const VirtualJoystick&) = delete;

    void SetAxis(int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(m_pJoystick, axis, value); }
    void SetButton(int button, bool down) { SDL_JoystickSetVirtualButton(m_pJoystick, button, down); }
    void SetHat(Uint8 position) { SDL_JoystickSetVirtualHat(m_pJoystick, 0, position); }

private:
    SDL_Joystick* m_pJoystick;
};
