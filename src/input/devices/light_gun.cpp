/*
 * Reads a light gun out of the joystick state that the base class polls, and passes calibration
 * calls on to a library looked up at run time. Buttons go through two tables, from a flat number
 * to a group and from there to a joystick button. Positions come from axes and sliders, and the
 * aim counts only while a status bit is set. The current and previous readings share the same
 * helpers and differ in the state they pass.
 */
#include "input/devices/light_gun.h"

namespace {

using platform::JoystickState;

constexpr int kAimValidBit = 2;

// Where each group's buttons begin among the joystick's.
constexpr int kFirstButtonOfGroup[] = {0, 8, 4};

// Indexed by the flat button number. Button 5 is the second gun's button 0, which begins at 8, so
// it reads joystick button 8; button 0 is the aim's first and reads joystick button 4.
constexpr struct {
    int group;
    int button;
} kButtons[] = {
    {SDXActLabsGS::kAim, 0},       {SDXActLabsGS::kAim, 1},      {SDXActLabsGS::kAim, 2},
    {SDXActLabsGS::kFirstGun, 0},  {SDXActLabsGS::kFirstGun, 1}, {SDXActLabsGS::kSecondGun, 0},
    {SDXActLabsGS::kSecondGun, 1},
};

bool IsMapped(int button)
{
    return button >= 0 && button < std::ssize(kButtons);
}

// The gun's status travels in place of the first hat.
bool HasStatusBit(const JoystickState& state, int bit)
{
    // The remainder keeps the shift within 0 to 31, as a longer one would be undefined: bit 33
    // reads bit 1.
    return state.hats[0] >> (static_cast<uint32_t>(bit) % 32) & 1;
}

struct Position {
    int32_t x = 0;
    int32_t y = 0;
};

// An unknown source gives 0, 0, the same as an aim that is not valid.
Position GetPosition(const JoystickState& state, int source)
{
    switch (source) {
    case SDXActLabsGS::kFirstGun: return {state.x, state.y};
    case SDXActLabsGS::kSecondGun: return {state.z, state.rz};
    case SDXActLabsGS::kAim: return {state.sliders[0], state.sliders[1]};
    default: return {};
    }
}

} // namespace

SDXActLabsGS::SDXActLabsGS() : m_library("ActGSDev.dll") {}

// The device goes before its library.
SDXActLabsGS::~SDXActLabsGS()
{
    // Members are destroyed before the base class's destructor runs, so leaving the release to
    // SDXJoystick would let m_library go first.
    SDXJoystick::Release();
}

bool SDXActLabsGS::Create(SDXInput& owner)
{
    // A gun that opens but refuses its properties fails as a whole, and SInputObj::CreateLightGun
    // then drops it.
    return Open(owner, "SDXActLabsGS::Create", &platform::InputDeviceInfo::genericProduct) && SetProperties();
}

bool SDXActLabsGS::SetProperties()
{
    constexpr const char* kOperation = "SDXActLabsGS::SetProperties";
    if (!GetDevice() || !Require(kOperation, GetDevice()->SetExclusive(false)) ||
        !Require(kOperation, GetDevice()->SetRaw(true)))
        return false;
    // The answer is ignored on purpose: 0 is also what a missing library gives, and that must not
    // make the gun fail.
    SetHandheldRange(-kFullDeflection, kFullDeflection);
    return true;
}

int32_t SDXActLabsGS::IsButtonDown(int button) const
{
    return IsMapped(button) ? IsButton(kButtons[button].group, kButtons[button].button) : 0;
}

int32_t SDXActLabsGS::WasButtonDown(int button) const
{
    return IsMapped(button) ? WasButton(kButtons[button].group, kButtons[button].button) : 0;
}

bool SDXActLabsGS::IsStatusBit(int bit) const
{
    return HasStatusBit(m_current, bit);
}

bool SDXActLabsGS::WasStatusBit(int bit) const
{
    return HasStatusBit(m_previous, bit);
}

bool SDXActLabsGS::IsValid(int source) const
{
    // Only the aim depends on the status bit; the two guns' raw positions are passed on whatever
    // it says.
    return source != kAim || IsStatusBit(kAimValidBit);
}

int32_t SDXActLabsGS::GetPosX(int source) const
{
    return IsValid(source) ? GetPosition(m_current, source).x : 0;
}

int32_t SDXActLabsGS::GetPosY(int source) const
{
    return IsValid(source) ? GetPosition(m_current, source).y : 0;
}

int32_t SDXActLabsGS::GetPrevPosX(int source) const
{
    return GetPosition(m_previous, source).x;
}

int32_t SDXActLabsGS::GetPrevPosY(int source) const
{
    return GetPosition(m_previous, source).y;
}

int32_t SDXActLabsGS::IsButton(int group, int button) const
{
    return GetGroupButton(m_current, group, button);
}

int32_t SDXActLabsGS::WasButton(int group, int button) const
{
    return GetGroupButton(m_previous, group, button);
}

uint8_t SDXActLabsGS::GetGroupButton(const JoystickState& state, int group, int button)
{
    // The group is checked before it indexes the table, so an unknown one reads as not pressed.
    const bool known = group >= 0 && group < std::ssize(kFirstButtonOfGroup) && button < platform::kJoystickButtons;
    return known ? GetButtonByte(state, kFirstButtonOfGroup[group] + button) : 0;
}

template <class... Arguments>
int32_t SDXActLabsGS::Call(const char* entryPoint, Arguments... arguments) const
{
    // The argument types form the signature that is looked up, so callers must pass exactly the
    // types the entry point takes. Two int32_t values look for int32_t(int32_t, int32_t).
    const auto function = m_library.Find<int32_t(Arguments...)>(entryPoint);
    return function ? function(arguments...) : 0;
}

int32_t SDXActLabsGS::SetResolutionRange(int32_t width, int32_t height)
{
    return Call("GS_SetResolutionRange", width, height);
}

int32_t SDXActLabsGS::UnlockResolution()
{
    // With no arguments the signature is int32_t().
    return Call("GS_UnlockResolution");
}

int32_t SDXActLabsGS::SetCalibrationMode(int32_t mode, int32_t gun)
{
    return Call("GS_SetCalibrationMode", mode, gun);
}

int32_t SDXActLabsGS::GetHandheldRange(int32_t first, int32_t second)
{
    return Call("GS_GetHandheldRange", first, second);
}

int32_t SDXActLabsGS::SetHandheldRange(int32_t minimum, int32_t maximum)
{
    return Call("GS_SetHandheldRange", minimum, maximum);
}

int32_t SDXActLabsGS::GetHandheldMode(int32_t value)
{
    return Call("GS_GetHandheldMode", value);
}

// An answer of 0 may be the library's own or mean that nothing was called; the caller cannot tell
// the two apart.
int32_t SDXActLabsGS::SetHandheldMode(int32_t mode)
{
    return Call("GS_SetHandheldMode", mode);
}
