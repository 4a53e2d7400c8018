/*
 * Reads one SDL joystick as absolute axes, hats and buttons, and gives access to its haptic side.
 * A read passes the hold check, starts from a state at rest and then copies in the values that SDL
 * holds, which Poll refreshes beforehand. The ranges and the raw setting change only how later
 * reads convert the axes. Effects need the haptic device that SetExclusive opens, so that call has
 * to come first.
 */
#include "platform/input/foreground_device.h"
#include "platform/input/host_force.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

constexpr int kFullAutoCenter = 100;

// The eight pushed positions, clockwise in steps of 45 degrees, in hundredths: right and up is
// 4500.
constexpr struct {
    Uint8 position;
    uint32_t angle;
} kHatAngles[] = {
    {SDL_HAT_UP, 0},       {SDL_HAT_RIGHTUP, 4500},   {SDL_HAT_RIGHT, 9000}, {SDL_HAT_RIGHTDOWN, 13500},
    {SDL_HAT_DOWN, 18000}, {SDL_HAT_LEFTDOWN, 22500}, {SDL_HAT_LEFT, 27000}, {SDL_HAT_LEFTUP, 31500},
};

uint32_t HatAngle(Uint8 position)
{
    for (const auto& row : kHatAngles) {
        if (row.position == position)
            return row.angle;
    }
    // The centre has no row, so it ends here, as does a combination that is no direction.
    return kHatCentered;
}

// The defaults are what an axis without a range of its own gets.
struct AxisRange {
    int32_t minimum = 0;
    int32_t maximum = SDL_MAX_UINT16;

    int32_t Scale(Sint16 value) const
    {
        const int64_t width = int64_t{maximum} - minimum;
        // Maps -32768..32767 onto the range so that both ends are reached exactly, with half the
        // divisor added to round to the nearest step. For -1000..1000 a value of 0 gives (32768 *
        // 2000 + 32767) / 65535 = 1000 steps, and so 0. The product needs 64 bits, since the width
        // alone may exceed an int32_t.
        const int64_t steps = ((value - SDL_MIN_SINT16) * width + SDL_MAX_UINT16 / 2) / SDL_MAX_UINT16;
        return static_cast<int32_t>(minimum + steps);
    }
};

class HostJoystick : public ForegroundDevice<Joystick> {
public:
    explicit HostJoystick(SDL_Joystick* joystick) : m_pJoystick(joystick, SDL_JoystickClose) {}

    InputResult SetExclusive(bool exclusive) override
    {
        // Gives up this object's share of the old device first. An effect made earlier has its own
        // share.
        m_pHaptic.reset();
        // Kept even when no haptic device opens, which still counts as Ok here. CreateEffect needs
        // it to tell the two cases apart.
        m_bExclusive = exclusive;
        // The deleter keeps the joystick open for as long as its haptic side is.
        if (SDL_Haptic* haptic = exclusive ? SDL_HapticOpenFromJoystick(m_pJoystick.get()) : nullptr)
            m_pHaptic.reset(haptic, [joystick = m_pJoystick](SDL_Haptic* device) { SDL_HapticClose(device); });
        return InputResult::Ok;
    }

    InputResult SetRange(JoystickAxis axis, int32_t minimum, int32_t maximum) override
    {
        // An empty or reversed range is refused, so Scale can rely on a positive width.
        if (minimum >= maximum)
            return InputResult::InvalidParameter;
        if (static_cast<int>(axis) >= SDL_JoystickNumAxes(m_pJoystick.get()))
            return InputResult::NotFound;
        m_ranges[static_cast<size_t>(axis)] = {minimum, maximum};
        return InputResult::Ok;
    }

    InputResult SetRaw(bool raw) override
    {
        // The ranges stay stored and apply again once raw is turned off.
        m_bRaw = raw;
        return InputResult::Ok;
    }

    InputResult SetAutoCenter(bool on) override
    {
        // Also Unsupported before SetExclusive(true), because there is no haptic device to ask
        // yet.
        const bool done = m_pHaptic && SDL_HapticSetAutocenter(m_pHaptic.get(), on ? kFullAutoCenter : 0) == 0;
        return done ? InputResult::Ok : InputResult::Unsupported;
    }

    InputResult Poll() override
    {
        // Updates SDL's values for every open joystick, even when the hold check then fails.
        SDL_JoystickUpdate();
        return CheckHold();
    }

    // A joystick that has been unplugged reads as being at rest, so that nothing stays held.
    InputResult ReadState(JoystickState& state) override
    {
        if (const InputResult hold = CheckHold(); Failed(hold))
            return hold;
        state = {};
        // Zeros would not do for the hats, as 0 means pushed straight ahead.
        state.hats.fill(kHatCentered);
        if (SDL_JoystickGetAttached(m_pJoystick.get())) {
            ReadAxes(state);
            ReadSwitches(state);
        }
        return InputResult::Ok;
    }

    InputResult CreateEffect(const ForceDescription& description, std::unique_ptr<ForceEffect>& effect) override
    {
        // Without exclusive access the caller can still mend matters; with it, the joystick has no
        // haptic side that would open.
        if (!m_pHaptic)
            return m_bExclusive ? InputResult::Unsupported : InputResult::NotExclusiveAcquired;
        return CreateHapticEffect(m_pHaptic, description, effect);
    }

private:
    void ReadAxes(JoystickState& state) const
    {
        const std::array axes{&state.x,  &state.y,  &state.z,          &state.rx,
                              &state.ry, &state.rz, &state.sliders[0], &state.sliders[1]};
        // SDL's axis number picks the field, in the order above. Axes past the eighth are left
        // out, and fields without an axis stay 0.
        const int count = std::min<int>(SDL_JoystickNumAxes(m_pJoystick.get()), axes.size());
        for (int i = 0; i < count; ++i) {
            const Sint16 value = SDL_JoystickGetAxis(m_pJoystick.get(), i);
            // Only X and Y have a stored range. Any later axis takes the default, so -32768 reads
            // as 0 and 32767 as 65535.
            const AxisRange range = i < std::ssize(m_ranges) ? m_ranges[i] : AxisRange{};
            *axes[i] = m_bRaw ? value : range.Scale(value);
        }
    }

    void ReadSwitches(JoystickState& state) const
    {
        const int hats = std::min<int>(SDL_JoystickNumHats(m_pJoystick.get()), state.hats.size());
        for (int i = 0; i < hats; ++i)
            state.hats[i] = HatAngle(SDL_JoystickGetHat(m_pJoystick.get(), i));
        // Buttons beyond the 32 of the state are ignored, and missing ones read as up.
        const int buttons = std::min(SDL_JoystickNumButtons(m_pJoystick.get()), kJoystickButtons);
        for (int i = 0; i < buttons; ++i)
            state.buttons[i] = SDL_JoystickGetButton(m_pJoystick.get(), i) ? kInputDown : 0;
    }

    // Shared with the deleter of the haptic device, so the joystick closes when the last of the
    // two lets go.
    std::shared_ptr<SDL_Joystick> m_pJoystick;
    std::shared_ptr<SDL_Haptic> m_pHaptic;
    std::array<AxisRange, 2> m_ranges;
    bool m_bExclusive = false;
    bool m_bRaw = false;
};

} // namespace

InputResult InputSystem::OpenJoystick(const InputDeviceInfo& device, std::unique_ptr<Joystick>& joystick)
{
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // An index can shift when devices come and go, so the stored instance id decides. The
        // joystick may have moved to another index since it was listed.
        if (SDL_JoystickGetDeviceInstanceID(index) != device.instance)
            continue;
        SDL_Joystick* opened = SDL_JoystickOpen(index);
        if (!opened)
            return InputResult::AccessDenied;
        joystick = std::make_unique<HostJoystick>(opened);
        return InputResult::Ok;
    }
    return InputResult::DeviceNotRegistered;
}

} // namespace platform
