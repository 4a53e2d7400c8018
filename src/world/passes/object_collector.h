// What the model and the particle code share while they put one object into the draw lists.
#pragma once

#include "world/passes/draw_context.h"
#include "world/passes/draw_lists.h"
#include "world/passes/object_pass.h"
#include "world/records/actor_desc.h"

struct SObjectCollector {
    // False for a texture that does not exist.
    bool IsTranslucent(int texture) const;
    // Sorted by the depth of that point.
    void AddBlendItem(const SD3D6DrawItem& item, const SVector& point) const;
    void AddBlendedTriangle(int16_t texture, const SD3D6LitVertex& a, const SD3D6LitVertex& b, const SD3D6LitVertex& c,
                            SD3D6DrawItem::Kind kind = SD3D6DrawItem::Kind::Triangle) const;

    const SObjectPass::Parts& parts;
    SDrawLists& lists;
    const SD3D6DrawContext& context;
    const ActorDesc& object;
};
