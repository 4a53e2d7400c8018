// A model that casts a shadow in this frame. The object pass registers the frame's casters in one
// array, and a caster names those that are attached to it by their places there.
#pragma once

#include "world/passes/transformed_vertex.h"

#include <span>
#include <vector>

class QFMHandle;

struct SD3D6ShadowCaster {
    QFMHandle* instance = nullptr;                    // with its frames and detail levels chosen
    std::span<const SD3D6TransformedVertex> vertices; // in the frame's buffer

    int shadowWidth = 0; // of its slot's texture
    int shadowHeight = 0;
    std::vector<int> attached; // -1 for a child that casts no shadow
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
