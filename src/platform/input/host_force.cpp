/*
 * Turns a force description into an SDL haptic effect and uploads it to a device.
 * CreateHapticEffect converts the description, asks whether the device supports the result,
 * creates the effect there and wraps its id in an object that starts, stops and finally destroys
 * it. Forces are scaled to SDL's 16-bit levels and microseconds become milliseconds on the way.
 */
#include "platform/input/host_force.h"

#include <algorithm>

namespace platform {
namespace {

constexpr uint32_t kMicrosecondsPerMillisecond = 1000;

class HapticEffect : public ForceEffect {
public:
    HapticEffect(std::shared_ptr<SDL_Haptic> device, int id) : m_pDevice(std::move(device)), m_iId(id) {}
    // The shared pointer is a member, so it is released only after this body has run and the
    // device is still open here.
    ~HapticEffect() override { SDL_HapticDestroyEffect(m_pDevice.get(), m_iId); }

    InputResult Start() override { return Outcome(SDL_HapticRunEffect(m_pDevice.get(), m_iId, 1)); }
    InputResult Stop() override { return Outcome(SDL_HapticStopEffect(m_pDevice.get(), m_iId)); }

private:
    static InputResult Outcome(int status) { return status == 0 ? InputResult::Ok : InputResult::Generic; }

    std::shared_ptr<SDL_Haptic> m_pDevice;
    int m_iId;
};

// SDL has no gain for one effect, so it goes into the levels.
Sint16 Level(int32_t force, int32_t gain)
{
    constexpr int64_t kFull = ForceDescription::kFullForce;
    // Full force at full gain gives 32767, and full negative force gives -32767. The product is
    // taken in 64 bits because three factors can exceed 32.
    const int64_t level = int64_t{force} * gain * SDL_MAX_SINT16 / (kFull * kFull);
    return static_cast<Sint16>(std::clamp<int64_t>(level, -SDL_MAX_SINT16, SDL_MAX_SINT16));
}

Uint16 Milliseconds(uint32_t microseconds)
{
    // Rounds down and caps at 65535: 1999 microseconds become 1, and 70 seconds become 65535.
    return static_cast<Uint16>(std::min<uint32_t>(microseconds / kMicrosecondsPerMillisecond, SDL_MAX_UINT16));
}

template <class Effect>
void FillSharedFields(Effect& effect, Uint16 type, const ForceDescription& description)
{
    const bool endless = description.duration == ForceDescription::kInfinite;
    effect.type = type;
    effect.direction = {SDL_HAPTIC_POLAR, {description.direction}};
    // Length has 32 bits in SDL, unlike the other times, so it does not go through the 16-bit cap
    // of Milliseconds.
    effect.length = endless ? SDL_HAPTIC_INFINITY : description.duration / kMicrosecondsPerMillisecond;
    // SDL counts trigger buttons from 1 and takes 0 as none, so button 0 becomes 1.
    effect.button = static_cast<Uint16>(description.triggerButton ? *description.triggerButton + 1 : 0);
    effect.interval = Milliseconds(description.triggerRepeatInterval);
    if (const auto& envelope = description.envelope) {
        effect.attack_length = Milliseconds(envelope->attackTime);
        effect.attack_level = static_cast<Uint16>(Level(envelope->attackLevel, description.gain));
        effect.fade_length = Milliseconds(envelope->fadeTime);
        effect.fade_level = static_cast<Uint16>(Level(envelope->fadeLevel, description.gain));
    }
}

} // namespace

std::optional<SDL_HapticEffect> ToHapticEffect(const ForceDescription& description)
{
    switch (description.kind) {
    case ForceDescription::Kind::Constant: {
        SDL_HapticConstant constant{.level = Level(description.magnitude, description.gain)};
        FillSharedFields(constant, SDL_HAPTIC_CONSTANT, description);
        return SDL_HapticEffect{.constant = constant};
    }
    case ForceDescription::Kind::Sine: {
        SDL_HapticPeriodic sine{.period = Milliseconds(description.period),
                                .magnitude = Level(description.magnitude, description.gain),
                                .offset = Level(description.offset, description.gain),
                                .phase = static_cast<Uint16>(description.phase)};
        FillSharedFields(sine, SDL_HAPTIC_SINE, description);
        return SDL_HapticEffect{.periodic = sine};
    }
    // Custom forces have no conversion, and CreateHapticEffect answers them with IncompleteEffect.
    case ForceDescription::Kind::Custom: break;
    }
    return std::nullopt;
}

InputResult CreateHapticEffect(std::shared_ptr<SDL_Haptic> device, const ForceDescription& description,
                               std::unique_ptr<ForceEffect>& effect)
{
    std::optional<SDL_HapticEffect> haptic = ToHapticEffect(description);
    if (!haptic)
        return InputResult::IncompleteEffect;
    // SDL can also answer with a negative error code, which counts as unsupported here.
    if (SDL_HapticEffectSupported(device.get(), &*haptic) != SDL_TRUE)
        return InputResult::DeviceNotRegistered;
    const int id = SDL_HapticNewEffect(device.get(), &*haptic);
    if (id < 0)
        return InputResult::DeviceFull;
    // The caller's pointer is set only on success; each earlier return leaves it as it was.
    effect = std::make_unique<HapticEffect>(std::move(device), id);
    return InputResult::Ok;
}

} // namespace platform
