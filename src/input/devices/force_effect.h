// SDXEffect, one force-feedback effect: first described by a preset, then created on a joystick. The
// input object holds one for the game library.
#pragma once

#include "platform/input/input_devices.h"

class SDXJoystick;

class SDXEffect {
public:
    virtual ~SDXEffect() = default;

    // Two seconds of shaking, set off by the first button.
    void SetSineTriggered();
    void SetConstantInfinite();
    // A kick that fades in a quarter of a second.
    void SetConstantPulse();
    void SetSineShort();
    const platform::ForceDescription& GetDescription() const { return m_description; }

    // The joystick must have been created for force feedback.
    bool CreateEffect(SDXJoystick& joystick);
    // Null until created.
    platform::ForceEffect* GetEffect() const { return m_pEffect.get(); }

private:
    std::unique_ptr<platform::ForceEffect> m_pEffect;
    platform::ForceDescription m_description;
};
