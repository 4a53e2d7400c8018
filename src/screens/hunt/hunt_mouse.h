// SHuntMouse turns the free mouse into the game library's actions: raw presses and drags while the
// library asks for them, else clicks into the 3D view and on the start map. The in-hunt screen owns it.
#pragma once

#include "core/math/geometry.h"
#include "core/text/string.h"

#include <array>

class SWindow;

enum class SHuntButton { Left = 0, Right = 1 };

class SHuntMouse {
public:
    // Before the session starts, and after it has: the library may name its click actions only then.
    void BeginHunt();
    void FindClickActions();
    // SMouseMode bits.
    void SetMode(int bits) { m_iMode = bits; }

    // True when the game took the event, which the windows then do not get.
    bool SendMove(SPoint point);
    bool SendButton(SHuntButton button, bool down, SPoint point);
    // The buttons of the captured mouse, which makes no events.
    void PollButtons();

    void ClickAt(SPoint point, SHuntButton button, SWindow* content);
    void SendStartPosition() const;

private:
    bool GameTakes(int modeBit) const;
    void ClickInWorld(SPoint point, SHuntButton button) const;

    std::array<SString, 2> m_asClickActions;
    SString m_sMoveAction;
    SString m_sButtonAction;
    int m_iMode = 0;
    int m_iButtonBits = 0;
    SPoint m_ptLastSent;
    SPoint m_ptMapClick; // from the button's lower left corner, y up
};
