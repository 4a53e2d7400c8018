// The keyboard, the mouse and joysticks as devices that a game polls. They are interfaces so that
// hardware which the host lacks can be stood in for.
//
// A device gives data only while it is acquired, and can be acquired only while the window has the
// focus. When the focus goes, the next read answers InputLost and later ones NotAcquired.
#pragma once

#include "platform/input/input_types.h"

#include <memory>
#include <vector>

namespace platform {

class InputDevice {
public:
    virtual ~InputDevice() = default;

    // NoEffect when it is acquired already, or not acquired.
    virtual InputResult Acquire() = 0;
    virtual InputResult Unacquire() = 0;
};

template <class Event, class State>
class BufferedDevice : public InputDevice {
public:
    // Events beyond that many between two reads are dropped.
    virtual InputResult SetBufferSize(size_t events) = 0;
    // Replaces `events` by what has happened since the last read, oldest first.
    virtual InputResult ReadEvents(std::vector<Event>& events) = 0;
    virtual void DiscardEvents() = 0;
    // As of the last ReadEvents, so that the two always agree.
    virtual InputResult ReadState(State& state) = 0;
};

// Keys do not repeat, and still make their messages.
using Keyboard = BufferedDevice<KeyEvent, KeyboardState>;
// Exclusive: while it is acquired the pointer is hidden and makes no messages. A read holds at most
// one event for each axis, with the whole movement.
using Mouse = BufferedDevice<MouseEvent, MouseState>;

// It may outlive its joystick.
class ForceEffect {
public:
    virtual ~ForceEffect() = default;

    virtual InputResult Start() = 0;
    virtual InputResult Stop() = 0;
};

class Joystick : public InputDevice {
public:
    // Force feedback needs it.
    virtual InputResult SetExclusive(bool exclusive) = 0;
    // Every other axis runs from 0 to 65535.
    virtual InputResult SetRange(JoystickAxis axis, int32_t minimum, int32_t maximum) = 0;
    // The axes as the device reports them, without any range.
    virtual InputResult SetRaw(bool raw) = 0;
    virtual InputResult SetAutoCenter(bool on) = 0;

    virtual InputResult Poll() = 0;
    virtual InputResult ReadState(JoystickState& state) = 0;

    virtual InputResult CreateEffect(const ForceDescription& description, std::unique_ptr<ForceEffect>& effect) = 0;
};

// Where the devices come from. This class gives the host's.
class InputSystem {
public:
    static InputSystem& Host();
    virtual ~InputSystem() = default;

    virtual InputResult Start();
    // The attached devices: mouse, keyboard, then the joysticks.
    virtual InputResult ListDevices(std::vector<InputDeviceInfo>& devices);

    virtual InputResult OpenKeyboard(std::unique_ptr<Keyboard>& keyboard);
    virtual InputResult OpenMouse(std::unique_ptr<Mouse>& mouse);
    virtual InputResult OpenJoystick(const InputDeviceInfo& device, std::unique_ptr<Joystick>& joystick);
};

} // namespace platform
