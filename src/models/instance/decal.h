// QFMDecal: a piece of a model's surface with a texture of its own. The renderer makes and fills it,
// and the instance on which it lies owns it.
#pragma once

#include "models/model/model_data.h"

struct QFMDecal {
    enum class Kind : uint32_t {
        Projected = 0,
        Shadow = 1, // stays empty and is never drawn: it marks an instance that casts a shadow
    };

    Kind kind = Kind::Projected;
    std::vector<int16_t> vertexMap; // the model vertex under each of the decal's vertices
    QFMRenderMesh mesh;             // the mesh and the faces name the decal's vertices
    std::vector<QFMFace> faces;
    int32_t texture = -1;
};
