/*
 * Sorts the actions that arrive between two steps into held keys, queued presses and two joystick
 * axes, and works out how far the view turns. Take files each action as it comes; GetTurn later
 * reads the keys and axes and adds the mouse's movement.
 */
#include "sample/game/controls.h"

#include "core/text/text.h"
#include "input/input_object.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kDegreesPerCount = 0.006f; // for each step of the mouse's sensitivity
constexpr SVector kFullTurn{60, 110, 0};   // degrees a second

// "x,y,z, pitch,yaw"
std::optional<Ray> ParseRay(std::string_view text)
{
    std::vector<float> numbers;
    std::ranges::transform(SplitText(text, ','), std::back_inserter(numbers), ParseFloat);
    // More or fewer than five parts, or one that is not finite, give no ray, as for a press
    // without arguments.
    if (numbers.size() != 5 || !std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }))
        return std::nullopt;
    return Ray{{numbers[0], numbers[1], numbers[2]}, {numbers[3], numbers[4], 0}};
}

float ParseAxis(std::string_view text)
{
    return std::clamp(IntToFloat(ParseInt(text)) / kFullAxis, -1.0f, 1.0f);
}

} // namespace

void Controls::Take(Action action, SActionState state, std::string_view arguments)
{
    // The axes come first, as their arguments could otherwise queue them as presses. A Press
    // without arguments sets the held bit, and a state other than Plain and Press clears it.
    if (action == Action::TurnAxis)
        m_vAxes.y = ParseAxis(arguments);
    else if (action == Action::LookAxis)
        m_vAxes.x = ParseAxis(arguments);
    else if (state == SActionState::Plain || (state == SActionState::Press && !arguments.empty()))
        m_aPresses.push_back({action, ParseRay(arguments)});
    else
        m_Held[static_cast<size_t>(action)] = state == SActionState::Press;
}

// The axes square the mouse's movement and cut it off, which is no way to aim: they serve the joystick.
SVector Controls::GetTurn(const SInputObj& input, float seconds) const
{
    SVector rate{Between(Action::LookDown, Action::LookUp), Between(Action::TurnLeft, Action::TurnRight), 0};
    SVector moved;
    if (input.IsMouseAcquired()) {
        const SInputObjSettings& settings = input.GetSettings();
        const auto& mouse = input.GetMouse().GetMovement();
        moved = SVector{IntToFloat(settings.inp_inverty ? -mouse.y : mouse.y),
                        IntToFloat(settings.inp_invertx ? -mouse.x : mouse.x), 0} *
                (kDegreesPerCount * settings.inp_msensitivity);
    }
    // Mouse movement silences the joystick for this step, while the keys still count.
    if (!moved.IsNonZero())
        rate += m_vAxes;
    // The mouse has already given an angle, so time scales the rate alone: TurnRight held for 0.1
    // s adds 110 * 0.1 = 11 degrees of yaw.
    return moved + SVector{rate.x * kFullTurn.x, rate.y * kFullTurn.y, 0} * seconds;
}

} // namespace game
