/*
 * Fills in the description of a force effect from one of four presets, then has the joystick's
 * device build the effect from it. Each preset replaces the whole description, so nothing of an
 * earlier one remains. Times are in microseconds.
 */
#include "input/devices/force_effect.h"

#include "input/devices/input_source.h"
#include "input/devices/joystick.h"

namespace {

using Force = platform::ForceDescription;

constexpr int32_t kFull = Force::kFullForce;

} // namespace

void SDXEffect::SetSineTriggered()
{
    // The force swells for the first half second and fades over the last full one.
    m_description = {
        .kind = Force::Kind::Sine,
        .magnitude = kFull,
        .period = 50'000,
        .envelope = Force::Envelope{.attackTime = 500'000, .fadeTime = 1'000'000},
        .duration = 2'000'000,
        .triggerButton = 0,
        .gain = kFull,
    };
}

void SDXEffect::SetConstantInfinite()
{
    m_description = {.kind = Force::Kind::Constant, .magnitude = kFull, .duration = Force::kInfinite, .gain = kFull};
}

void SDXEffect::SetConstantPulse()
{
    m_description = {
        .kind = Force::Kind::Constant,
        .magnitude = kFull,
        .envelope = Force::Envelope{.fadeTime = 250'000},
        .duration = 250'000,
        .gain = kFull,
    };
}

void SDXEffect::SetSineShort()
{
    // Attack and fade take 158'000 of the 160'000, so full strength is held only briefly.
    m_description = {
        .kind = Force::Kind::Sine,
        .magnitude = 9000,
        .period = 39'000,
        .envelope = Force::Envelope{.attackTime = 19'000, .fadeTime = 139'000},
        .duration = 160'000,
        .gain = kFull,
    };
}

bool SDXEffect::CreateEffect(SDXJoystick& joystick)
{
    // Dropped first, so a failure leaves no effect from an earlier description.
    m_pEffect.reset();
    platform::Joystick* device = joystick.GetDevice();
    return device &&
           joystick.GetOwner()->Check("SDXEffect::CreateEffect", device->CreateEffect(m_description, m_pEffect));
}
