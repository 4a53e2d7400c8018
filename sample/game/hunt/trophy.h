// Measuring a deer, and the record of it that the trophy room shows.
#pragma once

#include "sample/game/hunt/deer.h"
#include "sample/game/hunt/gear.h"

namespace game {

// In inches, cut to eighths; 0 for a doe. The same deer always measures the same.
float ScoreOf(const DeerTraits& traits);
// "a 10 point buck" or "a doe".
std::string Describe(const DeerTraits& traits);

struct Shot {
    Weapon weapon;
    float distance = 0;
};

std::unique_ptr<SObjectDef> MakeTrophy(const Deer& deer, const Shot& shot, const Setup& setup, std::string_view area,
                                       std::time_t time);

} // namespace game
