// Wounds and marks on models: a square of texture is projected onto an object and its children. Each
// instance that it covers gets a QFMDecal of its own, which follows the faces as they move.
#pragma once

#include "world/geometry/placement.h"

#include <cstdint>

struct ActorDesc;

struct ModelDecalRequest {
    const ActorDesc* object = nullptr;
    SPlacement parent;
    bool blendFrames = false;
    int depth = 0;
};

struct SDecalProjector {
    int16_t texture = 0;
    SVector from;        // faces that are turned away from here get nothing
    SVector centre;      // of the square
    float extent = 0.0f; // its edge
    float spin = 0.0f;   // about the line between the two points, in radians
};

// False without a model to show or a square to project; true also when no face is covered. Faces are
// taken whole, however far they stick out of the square, and nothing shields those behind.
bool ProjectModelDecal(const ModelDecalRequest& request, const SDecalProjector& projector);
