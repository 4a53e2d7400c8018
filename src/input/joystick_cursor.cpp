/*
 * Deflection is summed over calls, so a tilt worth 0.25 of a pixel per call still tells after a
 * few of them. Both the sums and the held buttons carry over from one Update to the next.
 */
#include "input/joystick_cursor.h"

#include "core/math/maths.h"
#include "input/devices/joystick.h"
#include "platform/window/pointer.h"

namespace {

// Full deflection moves the pointer by as many pixels as the sensitivity says.
constexpr double kPixelsPerUnit = 0.001;

} // namespace

void SJoystickCursor::Update(const SDXJoystick& joystick, int sensitivity, bool movePointer)
{
    m_dX += static_cast<double>(joystick.GetX()) * sensitivity * kPixelsPerUnit;
    m_dY += static_cast<double>(joystick.GetY()) * sensitivity * kPixelsPerUnit;
    if (movePointer)
        platform::MoveCursor({FloatToInt(m_dX), FloatToInt(m_dY)});
    for (double* sum : {&m_dX, &m_dY}) {
        if (std::abs(*sum) > 1.0)
            *sum = 0.0;
    }

    for (int button = 0; button < std::ssize(m_abHeld); ++button) {
        const bool down = joystick.IsButtonDown(button) != 0;
        // Only a change is passed on, so a button that stays down does not press again on each
        // call.
        if (down != m_abHeld[button]) {
            m_abHeld[button] = down;
            platform::SetLeftButton(down);
        }
    }
}
