// The player's input, gathered between two steps of the hunt.
#pragma once

#include "core/console/console_host.h"
#include "sample/game/actions.h"

#include <bitset>
#include <utility>
#include <vector>

class SInputObj;

namespace game {

// In world units and degrees.
struct Ray {
    SVector origin;
    SVector angles;
};

struct Press {
    Action action;
    std::optional<Ray> ray; // of a click or a light gun's shot
};

class Controls {
public:
    void Take(Action action, SActionState state, std::string_view arguments);

    bool IsHeld(Action action) const { return m_Held[static_cast<size_t>(action)]; }
    // From -1 to 1.
    float Between(Action less, Action more) const { return IntToFloat(IsHeld(more) - IsHeld(less)); }
    // Those since the last call.
    std::vector<Press> TakePresses() { return std::exchange(m_aPresses, {}); }
    // The pitch and the yaw by which mouse, joystick and keys turn the view in this step.
    SVector GetTurn(const SInputObj& input, float seconds) const;

private:
    std::bitset<static_cast<size_t>(Action::Count)> m_Held;
    std::vector<Press> m_aPresses;
    SVector m_vAxes; // as pitch and yaw, from -1 to 1
};

} // namespace game
