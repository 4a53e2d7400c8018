// What the hunter hears. Sounds are catalog names, and are left to play out once they have been placed.
#pragma once

#include "core/math/vector.h"
#include "sample/game/program.h"

namespace game {

void StartAmbience(Program& program);
// Puts the listener where the camera is.
void MoveListener(Program& program);
// At the hunter's ear.
void PlaySound(Program& program, const std::string& name);
// Out in the world, where it carries that many metres.
void PlaySoundAt(Program& program, const std::string& name, const SVector& position, float reach);

} // namespace game
