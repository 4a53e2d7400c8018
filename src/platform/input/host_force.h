// Force feedback through SDL's haptic devices. For the platform layer only.
#pragma once

#include "platform/input/input_devices.h"

#include <SDL_haptic.h>

namespace platform {

// Nothing for a kind of effect that the description cannot give SDL.
std::optional<SDL_HapticEffect> ToHapticEffect(const ForceDescription& description);

// The effect keeps the device open.
InputResult CreateHapticEffect(std::shared_ptr<SDL_Haptic> device, const ForceDescription& description,
                               std::unique_ptr<ForceEffect>& effect);

} // namespace platform
