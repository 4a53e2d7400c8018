/*
 * Files one object's see-through geometry in the blend list: it looks a texture up to tell whether
 * it needs blending, and adds items and single triangles under a depth key.
 */
#include "world/passes/object_collector.h"

#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"

bool SObjectCollector::IsTranslucent(int texture) const
{
    const SD3D6Lock* found = parts.textures.Find(texture);
    return found && found->GetSortClass() == TextureSortClass::Alpha;
}

void SObjectCollector::AddBlendItem(const SD3D6DrawItem& item, const SVector& point) const
{
    // The object's own height decides, not the point's, so its pieces all get the same bias.
    const bool underWater = context.waterLevel && object.position.y < *context.waterLevel;
    lists.AddBlendItem(item, context.view.GetDepthKey(point) + (underWater ? SDrawLists::kUnderWaterBias : 0.0f));
}

void SObjectCollector::AddBlendedTriangle(int16_t texture, const SD3D6LitVertex& a, const SD3D6LitVertex& b,
                                          const SD3D6LitVertex& c, SD3D6DrawItem::Kind kind) const
{
    SD3D6LitVertex* vertices = lists.frameVertices.Take(SDrawLists::kTriangleVertices);
    if (!vertices)
        return;
    vertices[0] = a;
    vertices[1] = b;
    vertices[2] = c;
    AddBlendItem({kind, texture, SDrawLists::kTriangleVertices, vertices}, GetCentroid(vertices));
}
