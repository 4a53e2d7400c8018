// What ActorDesc::particleData points at, by the description's sub-kind. Whoever fills the
// description owns the records.
#pragma once

#include "core/math/vector.h"

#include <cstdint>

struct SD3D6LitVertex;

// OrientedQuads, FacingQuads and UprightSprites: `particleCount` of these.
struct SParticle {
    SVector offset; // from the description's position
    float size = 0.0f;
};

// TumblingQuads: `particleCount` of these.
struct STumblingParticle {
    SVector angles;
    SVector offset;
    float size = 0.0f;
};

// Mesh: one of these, in world space.
struct SParticleMesh {
    int16_t vertexCount = 0;
    int16_t triangleCount = 0;
    const SD3D6LitVertex* vertices = nullptr;
    const int16_t* indices = nullptr; // three a triangle
};
