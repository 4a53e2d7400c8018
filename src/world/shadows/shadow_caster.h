// A model that casts a shadow in this frame. The object pass registers the frame's casters in one
// array, and a caster names those that are attached to it by their places there.
#pragma once

#include "models/model/model_data.h"
#include "world/geometry/matrices.h"
#include "world/geometry/transformed_vertex.h"

#include <span>
#include <vector>

class QFMHandle;
struct ActorDesc;
struct SD3D6CellPolygon;

// In place of a slot's number.
inline constexpr int16_t kNoShadowSlot = -1;
inline constexpr int16_t kShadowedWithParent = -2;

// A triangle of the ground.
struct SD3D6ShadowHit {
    const SD3D6CellPolygon* polygon = nullptr;
    std::array<int32_t, 3> corners{}; // their places in the polygon
    SVector point;                    // only when a ray has found it
};

// The records are used again from frame to frame, so that their lists keep their memory.
struct SD3D6ShadowCaster {
    // Filled by the object pass.
    const ActorDesc* object = nullptr;                // good for this frame only
    QFMHandle* instance = nullptr;                    // with its frames and detail levels chosen
    std::span<const SD3D6TransformedVertex> vertices; // in the frame's buffer
    int16_t subKind = 0;                              // ActorDesc::ModelKind
    SVector position;                                 // the description's: a child's is relative to its parent
    SVector rootPosition;                             // of the last caster without a parent
    SMatrix parentTransform;
    SVector viewDirection;
    SVector cameraPosition;

    // Filled by the shadow scheduler.
    int currentSlot = kNoShadowSlot;
    int16_t treeSlot = kNoShadowSlot; // the trees of a kind share one instance, so theirs is kept here
    int shadowWidth = 0;              // of its slot's texture
    int shadowHeight = 0;
    std::vector<int> attached; // -1 for a child that casts no shadow

    // Filled while its shadow is made.
    float lightPitch = 0.0f;
    float lightYaw = 0.0f;
    SMatrix shadowMatrix;             // from the world to the texture's u and v, and a depth
    std::array<SPlane, 6> clipPlanes; // the shadow lies on their positive sides
    QFMBox modelBox;                  // in the world
    QFMBox groundBox;                 // of the points where the light takes the model box's corners
    std::vector<SD3D6ShadowHit> hits;
};

// Children hang no deeper than the object pass draws them.
inline constexpr int kMaxAttachedDepth = 3;

// Visits a caster and then all that is attached to it: together they throw one shadow.
template <class Visitor>
void ForEachShadowPart(const SD3D6ShadowCaster& caster, std::span<const SD3D6ShadowCaster> casters, Visitor&& visit,
                       int depth = 0)
{
    visit(caster);
    if (depth == kMaxAttachedDepth)
        return;
    for (const int index : caster.attached) {
        if (index >= 0 && index < std::ssize(casters) && &casters[index] != &caster)
            ForEachShadowPart(casters[index], casters, visit, depth + 1);
    }
}
