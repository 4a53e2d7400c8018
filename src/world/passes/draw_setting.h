// The circumstances in which the draw lists are drawn. As made, those of a scene without a landscape.
#pragma once

#include "core/math/vector.h"

struct SSkybox;

struct SDrawSetting {
    bool mirrored = false;           // the second time round, for the water's reflection
    const SSkybox* skybox = nullptr; // what the water mirrors
    // The light of normal-mapped ground.
    SVector sunDirection; // toward the sun
    SVector sunPosition;
};
