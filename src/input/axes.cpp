/*
 * Works out the axes for one poll by adding up what each device contributes and cutting the sum to
 * the full range. Bindings are looked up by slot, then their keys and buttons are read from the
 * polled devices. Mouse, joystick and the held turn keys pass through a common curve, while
 * buttons and look keys count as full deflection. The turn keys' speed is the one state that lasts
 * between polls, and it is shared by all callers.
 */
#include "input/axes.h"

#include "core/bindings/input_settings.h"
#include "core/math/maths.h"
#include "input/devices/joystick.h"
#include "input/devices/keyboard.h"
#include "input/devices/mouse.h"

#include <algorithm>

namespace {

constexpr double kMouseScale = 0.45;
constexpr double kJoystickScale = 0.0035;
// Far beyond any axis, and small enough that a sum of terms fits in 64 bits.
constexpr double kLargestTerm = 1e18;

// A held turn key gathers speed, and the turn dies away when it is let go.
class KeyboardTurn {
public:
    // Each step adds to the acceleration, that to the velocity, and that to the position. Held
    // from rest, a plus key returns 2, 8 and 20; let go then, it returns 1 and 0, since the
    // integer divisions cut towards zero and so end the turn completely.
    int32_t Step(bool plusDown, bool minusDown)
    {
        // Pressing against the present acceleration first brings it to 0, and builds it up the
        // other way from the next step on.
        if (plusDown)
            m_iAcceleration = m_iAcceleration < 0 ? 0 : m_iAcceleration + kJerk;
        if (minusDown)
            m_iAcceleration = m_iAcceleration > 0 ? 0 : m_iAcceleration - kJerk;
        if (!plusDown && !minusDown) {
            m_iVelocity /= kDamping;
            m_iPosition /= kDamping;
            m_iAcceleration = 0;
        }
        // Tested before the new velocity is added, so a returned position can lie beyond the full
        // axis for one step. The mixer's clamp takes care of that.
        if (std::abs(m_iPosition) > kFullAxis) {
            m_iPosition = std::clamp(m_iPosition, -kFullAxis, kFullAxis);
            m_iVelocity = 0;
            m_iAcceleration = 0;
        }
        m_iVelocity += m_iAcceleration;
        m_iPosition += m_iVelocity;
        return m_iPosition;
    }

private:
    static constexpr int32_t kJerk = 2;
    static constexpr int32_t kDamping = 15;

    int32_t m_iAcceleration = 0;
    int32_t m_iVelocity = 0;
    int32_t m_iPosition = 0;
};

// One for the program, whichever input object polls.
KeyboardTurn g_keyboardTurn;

// The inputs of a slot's binding that are down.
struct SlotInputs {
    bool key = false;
    bool mouseButton = false;
    bool joyButton = false;

    // From 0 to 2. The key is left out because the callers weigh it separately.
    int Buttons() const { return int{mouseButton} + int{joyButton}; }
};

class AxisMixer {
public:
    AxisMixer(const SInputObjSettings& settings, const SPolledDevices& devices)
        : m_settings(settings), m_devices(devices)
    {
    }

    SInputAxes Mix() const
    {
        SInputAxes axes;
        if (m_devices.mouseAcquired || m_settings.inp_aiming)
            axes.wheel = FloatToInt(static_cast<double>(MouseCurve(m_devices.mouse.GetMovement().wheel)));
        // Without commands there are no bindings to read: both axes stay 0, and the keyboard turn
        // is not stepped.
        if (m_settings.GetCommandCount() > 0) {
            axes.turn = Clamp(SumTurn(axes.turnFromButtons));
            axes.look = Clamp(SumLook(axes.lookFromButtons));
        }
        return axes;
    }

private:
    static int32_t Clamp(int64_t sum) { return static_cast<int32_t>(std::clamp<int64_t>(sum, -kFullAxis, kFullAxis)); }

    int64_t SumTurn(bool& fromButtons) const
    {
        const SlotInputs plus = ReadSlot(kSlotTurnPlus);
        const SlotInputs minus = ReadSlot(kSlotTurnMinus);
        // Turn keys do not set this flag, as they act through the gathering speed below.
        fromButtons = plus.Buttons() > 0 || minus.Buttons() > 0;

        int64_t sum = (plus.Buttons() - minus.Buttons()) * kFullAxis;
        if (m_devices.mouseAcquired)
            sum += MouseCurve(m_devices.mouse.GetMovement().x);
        if (m_devices.joystick && m_devices.inputActive)
            sum += JoystickCurve(m_devices.joystick->GetX());
        // Inverts the buttons, mouse and joystick together. The keyboard is added afterwards, so
        // its direction stays as bound.
        if (m_settings.inp_invertx)
            sum = -sum;
        // Step has to run even with both keys up, or a turn that was let go would never die away.
        return sum + MouseCurve(g_keyboardTurn.Step(plus.key, minus.key));
    }

    int64_t SumLook(bool& fromButtons) const
    {
        const SlotInputs plus = ReadSlot(kSlotLookPlus);
        const SlotInputs minus = ReadSlot(kSlotLookMinus);
        // Unlike the turn's, a joystick button does not count as one here.
        fromButtons = plus.mouseButton || minus.mouseButton || plus.key || minus.key;

        int64_t sum = (plus.Buttons() - minus.Buttons()) * kFullAxis;
        const bool held = m_devices.mouseAcquired || m_devices.inputActive;
        if (held && (m_settings.inp_aiming || m_settings.joystickLook)) {
            if (m_settings.inp_aiming)
                sum += MouseCurve(m_devices.mouse.GetMovement().y);
            if (m_devices.joystick && m_settings.joystickLook)
                sum += JoystickCurve(m_devices.joystick->GetY());
            if (m_settings.inp_inverty)
                sum = -sum;
        }
        // Look keys give full deflection at once and, being added last, are not inverted.
        return sum + (plus.key - minus.key) * kFullAxis;
    }

    SlotInputs ReadSlot(SAxisSlot slot) const
    {
        // A slot without a command reads as nothing down.
        const SInputObjCommand* command = m_settings.GetCommand(m_settings.GetAxisCommand(slot));
        if (!command)
            return {};
        return {m_devices.keyboard.IsKeyDown(command->key), m_devices.IsMouseButtonDown(command->mouseButton),
                m_devices.IsJoyButtonDown(command->joyButton)};
    }

    int64_t MouseCurve(int32_t movement) const { return Curve(movement, m_settings.inp_msensitivity, kMouseScale); }
    int64_t JoystickCurve(int32_t value) const { return Curve(value, m_settings.inp_jsensitivity, kJoystickScale); }

    int64_t Curve(double value, int sensitivity, double scale) const
    {
        // The full axis cancels out, leaving the size of the value divided by the slope. The
        // result thus grows with the square of the value and keeps its sign: with a slope of 100,
        // a sensitivity of 10 and the mouse scale, a movement of 10 gives 4.5, cut to 4, and -10
        // gives -4.
        const double steepness = std::abs(value * (kFullAxis / double{m_settings.inp_slope}) / kFullAxis);
        const double term = value * steepness * sensitivity * scale;
        // A slope of 0 makes the steepness infinite, or not a number when the value is 0 too. Both
        // must be dealt with before the cast, which is undefined for values that do not fit.
        return std::isnan(term) ? 0 : static_cast<int64_t>(std::clamp(term, -kLargestTerm, kLargestTerm));
    }

    const SInputObjSettings& m_settings;
    const SPolledDevices& m_devices;
};

} // namespace

bool SPolledDevices::IsMouseButtonDown(int button) const
{
    // Any state other than Up counts as down.
    return mouseAcquired && mouse.GetButtonState(button) != SDXMouse::ButtonState::Up;
}

bool SPolledDevices::IsJoyButtonDown(int button) const
{
    return joystick && inputActive && joystick->IsButtonDown(button);
}

SInputAxes ComputeAxes(const SInputObjSettings& settings, const SPolledDevices& devices)
{
    return AxisMixer(settings, devices).Mix();
}
