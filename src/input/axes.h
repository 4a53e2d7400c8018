// Folds the mouse, a joystick and the inputs of four bindings into the turn and look axes.
#pragma once

#include <cstdint>

class SDXJoystick;
class SDXKeyboard;
class SDXMouse;
class SInputObjSettings;

// The turn and look axes run from minus this to this.
constexpr int32_t kFullAxis = static_cast<int32_t>(0.45 * 12700);

// The settings' axis slots that hold those four bindings.
enum SAxisSlot { kSlotLookPlus = 4, kSlotLookMinus = 5, kSlotTurnPlus = 6, kSlotTurnMinus = 7 };

struct SInputAxes {
    int32_t look = 0;
    int32_t turn = 0;
    int32_t wheel = 0;
    bool lookFromButtons = false;
    bool turnFromButtons = false;
};

// The devices as of one poll.
struct SPolledDevices {
    const SDXKeyboard& keyboard;
    const SDXMouse& mouse;
    const SDXJoystick* joystick; // may be null
    bool mouseAcquired;
    bool inputActive;

    bool IsMouseButtonDown(int button) const;
    bool IsJoyButtonDown(int button) const;
};

// Once for each poll: a held turn key gathers speed from call to call.
SInputAxes ComputeAxes(const SInputObjSettings& settings, const SPolledDevices& devices);
