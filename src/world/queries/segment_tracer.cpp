/*
 * Follows a segment through a band of cells and keeps the nearest hit. TraceSegment sets the
 * shared result to a miss at the target, offers it the trees and objects of one cell after
 * another, and tests ground and water last, against what is left of the way. The distance in the
 * result is the limit that models and surfaces must beat. Trees are not stored as an ActorDesc, so
 * one is built on the stack for the length of each test.
 */
#include "world/queries/segment_tracer.h"

#include "core/text/text.h"
#include "world/queries/ground_queries.h"
#include "world/queries/trace_geometry.h"
#include "world/queries/trace_request.h"
#include "world/scene/camera.h"
#include "world/session/parser_state.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"
#include "world/zone/tree_density.h"
#include "world/zone/tree_kinds.h"
#include "world/zone/world_grid.h"

namespace {

// A model tree's far sprite is hit at this much less than the tree's size.
constexpr float kFarSpriteDivisor = 3.5f;
// A trace stops this far before the ground, so that the next one can start from there.
constexpr float kSurfaceClearance = 0.01f;

bool IsAskedFor(const SD3D6CellPolygon& polygon, const TraceRequest& segment)
{
    return polygon.kind == SPolygonKind::Triangles &&
           ((polygon.surface == SSurfaceKind::Ground && segment.Has(TraceGround)) ||
            (polygon.surface == SSurfaceKind::Water && segment.Has(TraceWater)));
}

// The sign of the cross product in plan. Looking along +z, direction (0, 0, 1), an offset of (1,
// 0, 0) gives -1 and so side 1, while (-1, 0, 0) gives side -1. A point right on the line counts
// as -1.
int8_t GetSide(const SVector& offset, const SVector& direction)
{
    return offset.z * direction.x - offset.x * direction.z < 0.0f ? 1 : -1;
}

} // namespace

SSegmentTracer::SSegmentTracer(const Parts& parts) : m_Parts(parts), m_oBand(parts.grid) {}

bool SSegmentTracer::TraceSegment(const SVector& target, const SVector& origin, float nearSize, float farSize,
                                  int32_t flags)
{
    const SVector direction = target - origin;
    // The heading serves to build `across`, the level unit vector at right angles to the segment:
    // for a direction along +z the angle is 0 and `across` is (1, 0, 0).
    const SSinCos heading = SinCos(std::atan2(direction.x, direction.z));
    // Copied first: a caller may go on from the last result's point.
    const TraceRequest segment{.across = {heading.cosine, 0.0f, -heading.sine},
                               .origin = origin,
                               .target = target,
                               .direction = direction,
                               .nearSize = nearSize,
                               .farSize = farSize,
                               .flags = flags};
    SParserTraceResult& result = m_Parts.state.traceResult;
    // A miss is a result too: the point is the target and the distance the whole length. Starting
    // from there also keeps out hits beyond the target.
    result.kind = HitNothing;
    result.point = segment.target;
    result.distanceSquared = direction.LengthSquared();

    m_oBand.Gather(segment.origin, segment.target);
    const SRendererSwitches switches = m_Parts.context.GetSwitches();
    for (const uint16_t cell : m_oBand.GetCells()) {
        if (segment.Has(TraceTrees))
            TraceTreesOf(cell, segment, switches);
        if (!m_Parts.grid.GetCells()[cell].objects.empty())
            TraceObjectsOf(cell, segment);
    }
    if (segment.Has(TraceGround) || segment.Has(TraceWater))
        TraceSurfaces(segment);
    // Released only now, since TraceSurfaces goes through the band's cells once more.
    m_oBand.Release();

    // A nonzero side is so far just a request, left by a hit on a tree's face. It is answered
    // here, once the nearest hit is settled, from the position of the tree.
    if (result.kind != HitNothing && result.side != 0)
        result.side = GetSide(result.object.position - segment.origin, direction);
    return result.kind == HitNothing;
}

// A model tree is hit as what the camera shows of it.
void SSegmentTracer::TraceTreesOf(uint16_t cell, const TraceRequest& segment, const SRendererSwitches& switches)
{
    const SD3D6Cell& contents = m_Parts.grid.GetCells()[cell];
    if (contents.HasWater() || contents.trees.empty())
        return;

    const SRenderSettings& settings = m_Parts.settings;
    TraceRequest request = segment;
    request.cell = cell;
    for (const SD3D6TreeInstance& tree : contents.trees) {
        const bool isModel = m_Parts.treeKinds.IsModelKind(tree.kind);
        const int density = isModel ? switches.modelTrees : switches.spriteTrees;
        // The density switch differs for model and sprite trees, so the kind has to be looked up
        // before the tree can be passed over.
        if (tree.kind < 0 || !IsDensityClassShown(tree.serial, density, settings.hunt.treeDensity != 0))
            continue;

        // The trees lie in one contiguous array, so the difference of the addresses is the index.
        request.treeIndex = static_cast<uint8_t>(&tree - contents.trees.data());
        if (!isModel)
            TraceSpriteTree(tree, tree.kind, tree.GetSizeFactor(), request);
        else if (switches.billboard ||
                 m_Parts.camera.GetPosition().Distance(tree.position) > settings.GetTreeModelDistance())
            TraceSpriteTree(tree, tree.farKind, tree.GetSizeFactor() / kFarSpriteDivisor, request);
        else
            TraceModelTree(tree, request);
    }
}

void SSegmentTracer::TraceModelTree(const SD3D6TreeInstance& tree, TraceRequest request)
{
    const STreeKind* kind = m_Parts.treeKinds.Find(tree.kind);
    const ActorDesc description{.model = kind ? kind->model.get() : nullptr,
                                .flags = ActorDesc::Traceable,
                                .textureIndex = tree.kind,
                                .position = tree.position,
                                .angles = {0.0f, tree.scale, 0.0f},
                                .scale = tree.GetSizeFactor(),
                                .subKind = ActorDesc::Tree};
    // The request points to a local description. It was passed by value, so the pointer does not
    // get into the caller's request, which goes on to the next tree.
    request.description = &description;
    TraceRecord(request, {m_Parts.textures, m_Parts.treeKinds}, m_Parts.state.traceResult);
}

void SSegmentTracer::TraceSpriteTree(const SD3D6TreeInstance& tree, int16_t kind, float scale, TraceRequest request)
{
    const STreeKind* sprite = m_Parts.treeKinds.Find(kind);
    const SD3D6Lock* texture = sprite ? m_Parts.textures.Find(sprite->textureIndex) : nullptr;
    // Sprites whose texture carries this tag let the trace through. One without a texture is still
    // tested.
    if (texture && EqualsNoCase(texture->GetTagString(kIsCropKey), "yes"))
        return;

    const ActorDesc description{.flags = ActorDesc::Draw | ActorDesc::Traceable,
                                .textureIndex = kind,
                                .position = tree.position,
                                .scale = scale};
    request.description = &description;
    request.kind = TraceRequest::Kind::Tree;
    TraceRecord(request, {m_Parts.textures, m_Parts.treeKinds}, m_Parts.state.traceResult);
}

void SSegmentTracer::TraceObjectsOf(uint16_t cell, TraceRequest request)
{
    for (const SD3D6CellLink& link : m_Parts.grid.GetCells()[cell].objects) {
        request.description = m_Parts.state.Resolve(link.object, link.flags);
        request.nodeFlags = link.flags;
        // The link's own pointer, before resolving. A hit reports it when the object names no
        // owner.
        request.nodeObject = link.object;
        TraceRecord(request, {m_Parts.textures, m_Parts.treeKinds}, m_Parts.state.traceResult);
    }
}

// Up to what has been hit so far.
void SSegmentTracer::TraceSurfaces(const TraceRequest& segment)
{
    const SWorldGrid& grid = m_Parts.grid;
    SParserTraceResult& result = m_Parts.state.traceResult;
    // Of unit length, so that the crossing's t below is a distance in world units.
    const SVector heading = (result.point - segment.origin).Normalized();
    const float highest = std::max(segment.origin.y, result.point.y);

    const SD3D6CellPolygon* nearest = nullptr;
    float distance = std::numeric_limits<float>::max();
    for (const uint16_t cell : m_oBand.GetCells()) {
        for (const SD3D6CellPolygon& polygon : grid.GetCells()[cell].polygons) {
            if (!IsAskedFor(polygon, segment))
                continue;
            const STriangle corners = GetFirstTriangle(grid, polygon).corners;
            // A triangle that lies wholly above both ends cannot be crossed between them.
            if (highest < GetLowest(corners, &SVector::y))
                continue;
            const auto crossing = SegmentTriangle(segment.origin, heading, corners);
            if (crossing && crossing->t > 0.0f && crossing->t < distance) {
                // The clearance is already taken off for the comparisons that follow: after a
                // crossing at 50 the limit is 49.99, and one at 49.995 does not replace it.
                distance = crossing->t - kSurfaceClearance;
                nearest = &polygon;
            }
        }
    }
    // The crossings had no upper limit, so this is where those beyond an earlier hit or the target
    // drop out. Because of the clearance, ground at 100.005 still stops a trace of length 100, at
    // 99.995.
    if (nearest && distance * distance < result.distanceSquared) {
        BeginHit(result, nearest->surface == SSurfaceKind::Water ? HitWater : HitGround,
                 segment.origin + heading * distance, distance * distance);
    }
}
