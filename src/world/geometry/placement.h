// Where a model stands in the world, and where its children do. Drawing, traces and decals must all
// agree on this. Every function here takes the instance as it is: choose its frames first.
#pragma once

#include "core/math/matrix.h"
#include "world/geometry/transformed_vertex.h"

#include <span>

struct ActorDesc;
struct QFMRenderState;

// As made, the place of an object that has no parent.
struct SPlacement {
    SMatrix world;
    SMatrix rotation;  // the same without translation and scale, for normals
    float size = 1.0f; // the scale alone

    // A space inside this one: moved to `origin`, scaled and turned.
    SPlacement Inner(const SVector& origin, float scale, const SMatrix& turn) const;
};

// Takes +z along the direction, and keeps +x level.
SMatrix BuildUprightBasis(const SVector& direction);

// From the model's space into the world. A model with an active group stands on that marker, and the
// marker's pose is left in the instance. With `fixedScale` the description's scale is the only one.
SPlacement PlaceModel(const SPlacement& parent, const ActorDesc& object, bool fixedScale);

// What a child takes as its parent's placement: the marker that it names, else the model's active
// group, else the model's own placement.
SPlacement PlaceOnTag(const SPlacement& model, const ActorDesc& object, const ActorDesc& child, bool fixedScale);
// As above, but a child that names no marker may sit on a face.
SPlacement PlaceChild(const SPlacement& model, const ActorDesc& object, const ActorDesc& child, bool fixedScale);

// A vertex between the chosen frames, in the model's space and in the world.
SVector GetBlendedPosition(const QFMRenderState& frames, int vertex);
STransformedVertex TransformVertex(const QFMRenderState& frames, int vertex, const SPlacement& placement);
// The same for the first so many vertices, one in each place of `vertices`.
void TransformFirstVertices(const QFMRenderState& frames, const SPlacement& placement,
                            std::span<STransformedVertex> vertices);
