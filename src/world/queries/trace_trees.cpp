// Trees as upright sprites that face the segment, and as trunks.
#include "world/queries/trace_geometry.h"
#include "world/queries/trace_request.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"
#include "world/zone/tree_kinds.h"

namespace {

// Height is already scaled here; a trunk hit leaves the texture coordinates at their default.
struct TreeHit {
    SHitKind kind;
    SVector point;
    float height;
    QFMTexCoord texCoord;
};

// Both sizes are unscaled; HitTrunk multiplies them by the size of the tree's scale, without its
// sign.
struct Trunk {
    float height;
    float radius;
};

// Trees compete by their level distance.
void RecordIfNearer(const TraceRequest& request, const TreeHit& hit, SParserTraceResult& result)
{
    // A hit (3, 50, 4) away from the origin counts as 9 + 16 = 25, so its height has no part in
    // the order.
    const float distanceSquared = Flattened(hit.point - request.origin).LengthSquared();
    // The negated form refuses a NaN distance too, and of two equally near hits the first one
    // stays.
    if (!(distanceSquared < result.distanceSquared))
        return;

    const ActorDesc& tree = *request.description;
    BeginHit(result, hit.kind, hit.point, distanceSquared);
    result.object.flags = ActorDesc::Draw | ActorDesc::Traceable;
    result.object.textureIndex = result.treeKind = result.secondGroupValue = tree.textureIndex;
    result.object.position = tree.position;
    result.object.angles = {};
    result.object.scale = tree.scale;
    result.height = hit.height;
    result.side = kSideWanted;
    result.treeIndex = request.treeIndex;
    result.cell = request.cell;
    result.firstPair[0] = result.secondPair[0] = hit.texCoord.u;
    result.firstPair[1] = result.secondPair[1] = hit.texCoord.v;
    result.face = -1;
}

float KeepOnTexture(float coordinate)
{
    constexpr float kInsideFarEdge = 0.98f;
    return coordinate >= 1.0f ? kInsideFarEdge : std::max(coordinate, 0.0f);
}

// A negative scale mirrors the picture.
std::optional<TreeHit> HitSprite(const TraceRequest& request, const SD3D6Lock& texture)
{
    const ActorDesc& tree = *request.description;
    // This is half the base, so a texture 64 wide at scale 1 makes a sprite 128 wide. A negative
    // scale reverses the vector, which swaps the two ends and so mirrors u.
    const SVector halfBase = request.across * (IntToFloat(texture.GetWidth()) * tree.scale);
    const SVector left = tree.position - halfBase;
    const auto fraction = SegmentCrossing2D(request.origin, request.target, left, tree.position + halfBase);
    if (!fraction)
        return std::nullopt;

    const SVector point = request.origin + request.direction * *fraction;
    const float height = 2.0f * IntToFloat(texture.GetHeight()) * std::abs(tree.scale);
    const float above = point.y - tree.position.y;
    if (!(above > 0.0f && above < height))
        return std::nullopt;

    // Projects the hit onto the base: 0 at `left`, 0.5 at the tree's position, 1 at the far end. A
    // zero scale never gets to this division, because the height test above fails first.
    const float u = KeepOnTexture((point - left).Dot(halfBase) / (2.0f * halfBase.LengthSquared()));
    // Measured down from the top: 32 above the foot of a sprite 128 high gives 0.75.
    const float v = KeepOnTexture((height - above) / height);
    if (!texture.GetHitMask().IsSolidAt(u, v))
        return std::nullopt;
    return TreeHit{HitTreeSprite, point, height, {u, v}};
}

// Only a segment that ends no farther from the axis than it starts is stopped, so that nobody is
// caught inside a trunk.
std::optional<TreeHit> HitTrunk(const TraceRequest& request, Trunk trunk)
{
    const ActorDesc& tree = *request.description;
    const SVector start = Flattened(request.origin - tree.position);
    const SVector end = Flattened(request.target - tree.position);
    if (end.LengthSquared() > start.LengthSquared())
        return std::nullopt;
    const auto fraction = SegmentCircle2D(trunk.radius * std::abs(tree.scale), start, end);
    if (!fraction)
        return std::nullopt;

    const SVector point = request.origin + request.direction * *fraction;
    const float height = trunk.height * std::abs(tree.scale);
    // The two sizes shift the limits. With farSize 10, nearSize 40 and a trunk from 0 to 100, the
    // point must lie above -10 and below 60.
    if (!(point.y + request.farSize > tree.position.y && point.y + request.nearSize < tree.position.y + height))
        return std::nullopt;
    return TreeHit{HitTreeTrunk, point, height};
}

} // namespace

void TraceTree(const TraceRequest& request, const STraceParts& parts, SParserTraceResult& result)
{
    // A texture 96 wide and 128 high gives a trunk of radius about 32 and height 128, before
    // scaling.
    constexpr float kTrunkShareOfSprite = 0.3333f;

    const int kindIndex = request.description->textureIndex;
    const STreeKind* kind = parts.treeKinds.Find(kindIndex);
    if (!kind || !request.Has(TraceTrees))
        return;

    const SD3D6Lock* texture = parts.textures.Find(kind->textureIndex);
    std::optional<TreeHit> hit;
    // Sprites win when both flags are set; a kind without a texture is then not tried as a trunk.
    if (request.Has(TraceTreeSprites)) {
        if (texture)
            hit = HitSprite(request, *texture);
    } else if (request.Has(TraceTreeTrunks)) {
        if (parts.treeKinds.IsModelKind(kindIndex))
            hit = HitTrunk(request, {std::trunc(kind->collisionHeight), std::trunc(kind->collisionRadius)});
        else if (texture)
            hit = HitTrunk(request,
                           {IntToFloat(texture->GetHeight()), IntToFloat(texture->GetWidth()) * kTrunkShareOfSprite});
    }
    if (hit)
        RecordIfNearer(request, *hit, result);
}
