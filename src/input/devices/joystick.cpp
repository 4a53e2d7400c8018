/*
 * Opens a joystick from the owner's table, sets its axis range, and keeps the states of the last
 * two polls. The owner must have listed its devices before one of the create functions is called.
 * A failure while opening or configuring gives the device up, whereas a failure to acquire or poll
 * keeps it, so that the next Update can try again.
 */
#include "input/devices/joystick.h"

#include "core/math/maths.h"
#include "input/devices/input_source.h"

#include <algorithm>

namespace {

using platform::InputDeviceInfo;
using platform::InputResult;

constexpr const char* kCreate = "SDXJoystick::Create";
constexpr const char* kUpdate = "SDXJoystick::Update";

bool IsAny(const InputDeviceInfo&)
{
    return true;
}

int32_t ApplyDeadZone(int32_t value, int32_t deadZone)
{
    // Also keeps a negative zone away from clamp, whose lower bound must not exceed the upper.
    if (deadZone <= 0)
        return value;
    // With a zone of 200 the scale is 0.8: 150 reads 0, and 500 reads (500 - 200) * 0.8 = 240.
    const float scale = IntToFloat(SDXJoystick::kFullDeflection - deadZone) * 0.001f;
    return FloatToInt(IntToFloat(value - std::clamp(value, -deadZone, deadZone)) * scale);
}

} // namespace

bool SDXJoystick::CreateBySubType(SDXInput& owner, platform::JoystickKind subType)
{
    const auto fits = [&](const InputDeviceInfo& device) { return device.subKind == subType; };
    return Open(owner, kCreate, fits) && SetProperties();
}

bool SDXJoystick::Create(SDXInput& owner)
{
    return Open(owner, kCreate, IsAny) && SetProperties();
}

bool SDXJoystick::CreateFF(SDXInput& owner)
{
    if (!Open(owner, kCreate, IsAny))
        return false;
    // Set ahead of the configuration, so it is true even if that fails.
    m_bForceFeedback = true;
    return SetFFProperties();
}

bool SDXJoystick::Open(SDXInput& owner, const char* operation, const Filter& fits)
{
    m_pOwner = &owner;
    // The first match decides: if it cannot be opened, no later one is tried. The system is not
    // null inside the loop, because the owner fills the table only while it has one and empties it
    // on Release. Finding no match returns false without recording a failure.
    for (const InputDeviceInfo& device : owner.GetDevices()) {
        if (device.kind == platform::InputDeviceKind::Joystick && fits(device))
            return Require(operation, owner.GetSystem()->OpenJoystick(device, m_pDevice));
    }
    return false;
}

void SDXJoystick::Release()
{
    m_pDevice.reset();
    m_bAcquired = false;
}

bool SDXJoystick::Require(const char* operation, InputResult result)
{
    // The owner outlives the release of the device here, so the recorded failure can still be
    // read.
    if (m_pOwner->Check(operation, result))
        return true;
    Release();
    return false;
}

bool SDXJoystick::SetProperties()
{
    return Configure("SDXJoystick::SetProperties", false);
}

bool SDXJoystick::SetFFProperties()
{
    return Configure("SDXJoystick::SetFFProperties", true);
}

bool SDXJoystick::Configure(const char* operation, bool exclusive)
{
    // The first failure ends the chain. It has to, because Require has by then released the device
    // that the next call would use.
    return m_pDevice && Require(operation, m_pDevice->SetExclusive(exclusive)) &&
           Require(operation, m_pDevice->SetRange(platform::JoystickAxis::X, -kFullDeflection, kFullDeflection)) &&
           Require(operation, m_pDevice->SetRange(platform::JoystickAxis::Y, -kFullDeflection, kFullDeflection));
}

bool SDXJoystick::SetAutoCenter(bool on)
{
    // Check instead of Require: a joystick that refuses this setting stays open.
    return m_pDevice && m_pOwner->Check("SDXJoystick::SetAutoCenter", m_pDevice->SetAutoCenter(on));
}

bool SDXJoystick::Acquire()
{
    if (!m_pDevice || !m_pOwner->Check("SDXJoystick::Acquire", m_pDevice->Acquire()))
        return false;
    m_bAcquired = true;
    return true;
}

bool SDXJoystick::Unacquire()
{
    if (!m_pDevice || !m_pOwner->Check("SDXJoystick::Unacquire", m_pDevice->Unacquire()))
        return false;
    m_bAcquired = false;
    return true;
}

bool SDXJoystick::Update()
{
    if (!Acquire())
        return false;
    // Copied before the poll, so after a failed poll both states are equal and a held button does
    // not look newly pressed.
    m_previous = m_current;
    if (!m_pOwner->Check(kUpdate, m_pDevice->Poll()))
        return false;
    if (m_pDevice->ReadState(m_current) != InputResult::InputLost)
        return true;
    // Input lost between the poll and the read gets one more try after acquiring again.
    return m_pOwner->Check(kUpdate, Acquire() ? m_pDevice->ReadState(m_current) : InputResult::InputLost);
}

int32_t SDXJoystick::GetX() const
{
    return ApplyDeadZone(m_current.x, m_iDeadZoneX);
}

int32_t SDXJoystick::GetY() const
{
    return ApplyDeadZone(m_current.y, m_iDeadZoneY);
}

int32_t SDXJoystick::IsButtonDown(int button) const
{
    return GetButtonByte(m_current, button) & platform::kInputDown;
}

int32_t SDXJoystick::WasButtonDown(int button) const
{
    return GetButtonByte(m_previous, button) & platform::kInputDown;
}

void SDXJoystick::SetDeadZones(int32_t x, int32_t y)
{
    m_iDeadZoneX = x;
    m_iDeadZoneY = y;
}

uint8_t SDXJoystick::GetButtonByte(const platform::JoystickState& state, int button)
{
    // The size is taken as signed, so that a negative button number compares properly and reads as
    // not pressed.
    return button >= 0 && button < std::ssize(state.buttons) ? state.buttons[button] : 0;
}
