// The host's keyboard and mouse, and a gun that no test machine has.
#pragma once

#include "platform/input/input_devices.h"

// Stands in for the input system with two joysticks, whose answers a test sets through public
// fields. OpenJoystick notes which instance was asked for and hands out a Gun that keeps a
// reference to this object. A change to state or rawResult therefore reaches a gun that is already
// open, at its next call. The system must outlive the guns it opened.
class SystemWithAGun : public platform::InputSystem {
public:
    using InputResult = platform::InputResult;

    InputResult ListDevices(std::vector<platform::InputDeviceInfo>& devices) override
    {
        // The list is replaced, not extended. The two differ in instance and in genericProduct, so
        // a test can see from opened which one was chosen.
        devices = {{.kind = platform::InputDeviceKind::Joystick, .instance = 1},
                   {.kind = platform::InputDeviceKind::Joystick, .instance = 2, .genericProduct = true}};
        return InputResult::Ok;
    }

    InputResult OpenJoystick(const platform::InputDeviceInfo& device,
                             std::unique_ptr<platform::Joystick>& joystick) override
    {
        opened = device.instance;
        joystick = std::make_unique<Gun>(*this);
        return InputResult::Ok;
    }

    // Stays 0 until a joystick is opened, as the listed instances are 1 and 2.
    int opened = 0;
    InputResult rawResult = InputResult::Ok;
    platform::JoystickState state;

private:
    struct Gun : platform::Joystick {
        explicit Gun(SystemWithAGun& owner) : system(owner) {}

        InputResult Acquire() override { return InputResult::Ok; }
        InputResult Unacquire() override { return InputResult::Ok; }
        InputResult SetExclusive(bool) override { return InputResult::Ok; }
        // Range, auto-centring and effects are refused, so callers have to manage without them.
        InputResult SetRange(platform::JoystickAxis, int32_t, int32_t) override { return InputResult::Unsupported; }
        InputResult SetRaw(bool) override { return system.rawResult; }
        InputResult SetAutoCenter(bool) override { return InputResult::Unsupported; }
        InputResult Poll() override { return InputResult::Ok; }
        InputResult ReadState(platform::JoystickState& read) override
        {
            read = system.state;
            return InputResult::Ok;
        }
        InputResult CreateEffect(const platform::ForceDescription&, std::unique_ptr<platform::ForceEffect>&) override
        {
            return InputResult::Unsupported;
        }

        SystemWithAGun& system;
    };
};
