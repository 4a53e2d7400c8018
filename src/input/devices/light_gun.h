// SDXActLabsGS, a light gun. It is listed as a joystick and packs its aim point and buttons into a
// joystick's state. Its maker's library adds calibration; the gun works without it.
#pragma once

#include "input/devices/joystick.h"
#include "platform/programs/module.h"

class SDXActLabsGS : public SDXJoystick {
public:
    // The sources of positions, and the groups of buttons.
    enum Source { kFirstGun = 0, kSecondGun = 1, kAim = 2 };

    SDXActLabsGS();
    ~SDXActLabsGS() override;

    bool CreateBySubType(SDXInput& owner, platform::JoystickKind) override { return Create(owner); }
    bool Create(SDXInput& owner) override;
    bool CreateFF(SDXInput& owner) override { return Create(owner); }
    bool SetProperties() override;

    int32_t GetX() const override { return GetPosX(kAim); }
    int32_t GetY() const override { return GetPosY(kAim); }
    // These two are the first gun's raw position, on the screen.
    int32_t GetZ() const override { return GetPosX(kFirstGun); }
    int32_t GetRx() const override { return GetPosY(kFirstGun); }
    int32_t GetRy() const override { return GetPosX(kSecondGun); }
    int32_t GetRz() const override { return GetPosY(kSecondGun); }
    // Three of the aim's group, then two of each gun's.
    int32_t IsButtonDown(int button) const override;
    int32_t WasButtonDown(int button) const override;

    virtual bool IsStatusBit(int bit) const;
    virtual bool WasStatusBit(int bit) const;
    // The aim reads 0 while the gun does not report it as valid; the previous aim is not checked.
    virtual int32_t GetPosX(int source) const;
    virtual int32_t GetPosY(int source) const;
    virtual int32_t IsButton(int group, int button) const;
    virtual int32_t GetPrevPosX(int source) const;
    virtual int32_t GetPrevPosY(int source) const;
    virtual int32_t WasButton(int group, int button) const;

    // The library's answers; 0 when it or the entry point is missing.
    virtual int32_t SetResolutionRange(int32_t width, int32_t height);
    virtual int32_t UnlockResolution();
    virtual int32_t SetCalibrationMode(int32_t mode, int32_t gun);
    virtual int32_t GetHandheldRange(int32_t first, int32_t second);
    virtual int32_t SetHandheldRange(int32_t minimum, int32_t maximum);
    virtual int32_t GetHandheldMode(int32_t value);
    virtual int32_t SetHandheldMode(int32_t mode);

private:
    static uint8_t GetGroupButton(const platform::JoystickState& state, int group, int button);
    bool IsValid(int source) const;
    template <class... Arguments>
    int32_t Call(const char* entryPoint, Arguments... arguments) const;

    platform::Module m_library;
};
