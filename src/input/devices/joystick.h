// SDXJoystick, one joystick as of this poll and of the one before. The input object owns it, and holds
// a light gun through the same operations. The game library relies on their order.
#pragma once

#include "platform/input/input_devices.h"

#include <functional>

class SDXInput;

class SDXJoystick {
public:
    // X and Y run from minus this to this.
    static constexpr int32_t kFullDeflection = 1000;

    virtual ~SDXJoystick() = default;

    // Each takes the first joystick that fits from the owner's table.
    virtual bool CreateBySubType(SDXInput& owner, platform::JoystickKind subType);
    virtual bool Create(SDXInput& owner);
    virtual bool CreateFF(SDXInput& owner);
    virtual void Release();
    // A failure of these two releases the device.
    virtual bool SetProperties();
    virtual bool SetFFProperties();
    virtual bool SetAutoCenter(bool on);
    virtual bool IsReady() const { return true; }
    virtual bool Acquire();
    virtual bool Unacquire();
    // Acquires the device when need be.
    virtual bool Update();

    // A dead zone also shrinks the rest: with one of 200, full deflection reads 640.
    virtual int32_t GetX() const;
    virtual int32_t GetY() const;
    virtual int32_t GetZ() const { return m_current.z; }
    virtual int32_t GetRx() const { return m_current.rx; }
    virtual int32_t GetRy() const { return m_current.ry; }
    virtual int32_t GetRz() const { return m_current.rz; }

    // 0x80 or 0; 0 for a number that is no button.
    virtual int32_t IsButtonDown(int button) const;
    virtual int32_t IsButton0Down() const { return IsButtonDown(0); }
    virtual int32_t IsButton1Down() const { return IsButtonDown(1); }
    virtual int32_t WasButtonDown(int button) const;
    virtual int32_t WasButton0Down() const { return WasButtonDown(0); }
    virtual int32_t WasButton1Down() const { return WasButtonDown(1); }

    void SetDeadZones(int32_t x, int32_t y);
    bool HasForceFeedback() const { return m_bForceFeedback; }
    bool IsAcquired() const { return m_bAcquired; }
    SDXInput* GetOwner() const { return m_pOwner; }
    platform::Joystick* GetDevice() const { return m_pDevice.get(); }

protected:
    using Filter = std::function<bool(const platform::InputDeviceInfo&)>;

    static uint8_t GetButtonByte(const platform::JoystickState& state, int button);
    bool Open(SDXInput& owner, const char* operation, const Filter& fits);
    // As the owner's Check, but a failure also releases the device.
    bool Require(const char* operation, platform::InputResult result);

    platform::JoystickState m_current;
    platform::JoystickState m_previous;

private:
    bool Configure(const char* operation, bool exclusive);

    SDXInput* m_pOwner = nullptr;
    std::unique_ptr<platform::Joystick> m_pDevice;
    bool m_bForceFeedback = false;
    int32_t m_iDeadZoneX = 0;
    int32_t m_iDeadZoneY = 0;
    bool m_bAcquired = false;
};
