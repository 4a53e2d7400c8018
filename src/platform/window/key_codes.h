// From SDL's keys to the program's two numberings. For the platform layer only.
#pragma once

#include "platform/window/key.h"

#include <SDL_keyboard.h>

namespace platform {

// By meaning, for messages.
Key ToKey(const SDL_Keysym& key);

// By place, for the keyboard device. Bit 7 marks the extended keys; 0 is a key without a code.
uint8_t ToScanCode(SDL_Scancode place);

} // namespace platform
