// SJoystickCursor lets a joystick or a light gun stand in for the mouse.
#pragma once

#include <array>

class SDXJoystick;

class SJoystickCursor {
public:
    // Each of the first three buttons works the left mouse button, also while the pointer may not move.
    void Update(const SDXJoystick& joystick, int sensitivity, bool movePointer);

private:
    double m_dX = 0.0; // fractions of a pixel that have yet to add up to one
    double m_dY = 0.0;
    std::array<bool, 3> m_abHeld = {};
};
