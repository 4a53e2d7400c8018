// Models, tested in their own space and in the frame on show, without blending.
#include "models/model/model.h"
#include "world/queries/trace_geometry.h"
#include "world/queries/trace_request.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"
#include "world/zone/tree_kinds.h"

namespace {

// What a test reports for a model tree, and for any other object.
struct HitKinds {
    SHitKind tree;
    SHitKind object;
};

bool HasGroupWith(const QFMHandle& instance, QFMGroupFlag flag)
{
    return std::ranges::any_of(instance.GetGroupStates(),
                               [flag](const QFMGroupHandle& group) { return (group.flags & flag) != 0; });
}

// Trees and map objects need their own flag on top of TraceObjects, not instead of it.
bool IsWanted(const TraceRequest& request, const ActorDesc& object)
{
    return object.kind == ActorDesc::Kind::Model && object.model && request.Has(TraceObjects) &&
           (object.subKind != ActorDesc::MapObject || request.Has(TraceMapObjects)) &&
           (object.subKind != ActorDesc::Tree || request.Has(TraceTrees));
}

// The inverse of the placement. Taking the translation off first keeps far models precise.
SVector ToModelSpace(const SPlacement& placement, const SVector& point)
{
    const SVector offset = point - placement.world.GetTranslation();
    // The transpose of a rotation is its inverse. Without a turn, at translation (100, 0, 0) and
    // size 2, the point (104, 0, 0) becomes (2, 0, 0).
    return placement.rotation.Transposed().TransformDirection(offset) / placement.size;
}

// The texture does not repeat for this test: beyond its edges nothing is solid, and 1 itself is
// already outside.
bool IsSolidAt(const STextureHitMask& mask, QFMTexCoord at)
{
    return at.u >= 0.0f && at.u < 1.0f && at.v >= 0.0f && at.v < 1.0f && mask.IsSolidAt(at.u, at.v);
}

// One placed model against the segment.
class ModelTrace {
public:
    // Needs a description with a model whose frame has been chosen, which TraceObject sees to.
    // Members are set in the order of their declaration, so the heading can use both ends. It is
    // of unit length, which makes t a distance in model space and not a fraction.
    ModelTrace(const TraceRequest& request, const SPlacement& placement, SParserTraceResult& result)
        : m_rRequest(request), m_rObject(*request.description), m_rInstance(*m_rObject.model),
          m_rModel(*m_rInstance.GetModel()), m_rFrame(*m_rInstance.GetRenderState().frame), m_rPlacement(placement),
          m_rResult(result), m_vStart(ToModelSpace(placement, request.origin)),
          m_vEnd(ToModelSpace(placement, request.target)), m_vHeading((m_vEnd - m_vStart).Normalized())
    {
    }

    void Run(const STextureStore& textures);

private:
    struct FaceHit {
        int group = -1;
        int face = -1;
        // So far away that the first crossing found is taken.
        STriangleCrossing crossing{std::numeric_limits<float>::max()};
    };

    void TestTriangles();
    void TestCollisionBox();
    void TestMaskedTriangles(const STextureStore& textures);
    void TestSweptVolume();

    SBoxCrossing CrossBox(const QFMBox& box) const;
    void FindNearerFace(int group, const STextureHitMask* mask, FaceHit& nearest) const;
    STriangle GetCorners(int face) const;
    SVector GetPointAt(float t) const { return m_vStart + m_vHeading * t; }
    QFMTexCoord GetTexCoord(int face, float t) const;

    // All three are false, and write nothing, unless the hit is the nearest so far.
    bool Record(HitKinds kinds, const SVector& worldPoint);
    bool RecordSurface(HitKinds kinds, const SVector& modelPoint, int group, int face);
    bool RecordFace(SHitKind kind, const FaceHit& hit);

    const TraceRequest& m_rRequest;
    const ActorDesc& m_rObject;
    QFMHandle& m_rInstance;
    const QFMObject& m_rModel;
    const QFMFrame& m_rFrame;
    const SPlacement& m_rPlacement;
    SParserTraceResult& m_rResult;
    SVector m_vStart; // the segment in the model's space
    SVector m_vEnd;
    SVector m_vHeading;
};

void ModelTrace::Run(const STextureStore& textures)
{
    // A start inside the bounds goes on, since only None means a miss. This check stands before
    // the swept volume too, which is thus tried only where the segment itself meets the bounds.
    if (CrossBox(m_rFrame.bounds).face == SBoxFace::None)
        return;
    if (m_rRequest.Has(TraceTriangles)) {
        // Groups marked for the triangle test take the place of the collision box; the two are not
        // combined. The tests after this one may still replace its hit, but only with a nearer
        // one.
        if (HasGroupWith(m_rInstance, kGroupTriangleTest))
            TestTriangles();
        else
            TestCollisionBox();
    }
    if (m_rRequest.Has(TraceMaskedTriangles))
        TestMaskedTriangles(textures);
    if (m_rRequest.Has(TraceSweptVolume))
        TestSweptVolume();
}

void ModelTrace::TestTriangles()
{
    FaceHit nearest;
    for (int group = 0; group < m_rInstance.GetGroupCount(); ++group) {
        if (m_rInstance.GetGroupFlags(group) & kGroupTriangleTest)
            FindNearerFace(group, nullptr, nearest);
    }
    // Recorded once, after the nearest face of the whole model is known. If none was crossed, its
    // index is still -1 and RecordFace refuses it.
    RecordFace(HitTriangle, nearest);
}

void ModelTrace::TestCollisionBox()
{
    // That of a face's normal on a box of two units a side.
    constexpr float kNormalLength = 4.0f;

    const SBoxCrossing crossing = CrossBox(m_rFrame.collisionBounds);
    // A segment that starts inside the collision box is on no face and so is not stopped. The
    // crossing is measured from the box's minimum, which has to be added back. No group or face is
    // named, hence -1 for both.
    if (!crossing.IsOnFace() ||
        !RecordSurface({HitTreeTrunk, HitBox}, crossing.point + m_rFrame.collisionBounds.minimum, -1, -1))
        return;
    // Scaled to match the normals of RecordFace, whose length grows with the square of the size:
    // at size 3, edges of 2 become 6, and 6 * 6 = 36 = 4 * 3 * 3.
    m_rResult.normal = m_rPlacement.rotation.TransformDirection(crossing.outward) *
                       (kNormalLength * m_rPlacement.size * m_rPlacement.size);
}

void ModelTrace::TestMaskedTriangles(const STextureStore& textures)
{
    const std::span<const QFMGroupHandle> groups = m_rInstance.GetGroupStates();
    FaceHit nearest;
    for (int group = 0; group < std::ssize(groups); ++group) {
        // One comparison for two conditions: the collision flag must be set and the flag against
        // mask tests must not.
        if ((groups[group].flags & (kGroupCollision | kGroupNoMaskTest)) != kGroupCollision)
            continue;
        const SD3D6Lock* texture = textures.Find(groups[group].texture);
        // Without a texture or a mask the whole face counts as solid.
        FindNearerFace(group, texture && !texture->GetHitMask().IsEmpty() ? &texture->GetHitMask() : nullptr, nearest);
    }
    if (!RecordFace(HitMaskedTriangle, nearest))
        return;

    // The first pair is the place in the form of ActorDesc's face weights, so that a child can sit there.
    const auto [t, u, v] = nearest.crossing;
    const auto [first, second, third] = GetCorners(nearest.face);
    const SVector farEdge = second - third;
    // The share of the second corner against the third, then the weight of the first: u = 0.3 and
    // v = 0.1 give 0.75 and 0.6. At the first corner itself u + v is 0, so the share is taken from
    // the foot of that corner on the opposite edge.
    m_rResult.firstPair[0] = u + v > 0.0f ? u / (u + v) : (first - third).Dot(farEdge) / farEdge.LengthSquared();
    m_rResult.firstPair[1] = 1.0f - u - v;
    const QFMTexCoord texCoord = GetTexCoord(nearest.face, t);
    m_rResult.secondPair[0] = texCoord.u;
    m_rResult.secondPair[1] = texCoord.v;
    // Must follow RecordFace, which resets this value to -1.
    m_rResult.secondGroupValue = static_cast<int16_t>(groups[nearest.group].texture);
}

// The volume is a cone around the segment. The groups that reach into it are marked as drawn.
void ModelTrace::TestSweptVolume()
{
    // A child's own position is only its offset from the parent.
    const SVector position = m_rRequest.parent.world.TransformPoint(m_rObject.position);
    // The volume's hit lies at the object's position, not at a vertex. If that is no nearer than
    // the last hit, counting vertices would be wasted.
    if (!(position.DistanceSquared(m_rRequest.origin) < m_rResult.distanceSquared))
        return;

    // The vertices are in model space, so the radii are brought there as well.
    const float nearRadius = m_rRequest.nearSize / m_rPlacement.size;
    const float farRadius = m_rRequest.farSize / m_rPlacement.size;
    const auto isInside = [&](int16_t vertex) {
        const auto distance = PointSegmentDistance(m_rFrame.positions[vertex] - m_vStart, m_vEnd - m_vStart);
        if (!distance)
            return false;
        // The cone widens evenly: radii of 1 and 3 give 1.5 at a quarter of the way. Vertices
        // before the start or past the end have been turned away above.
        const float radius = nearRadius + distance->fraction * (farRadius - nearRadius);
        return distance->squared <= radius * radius;
    };

    int inside = 0;
    int tested = 0;
    for (int group = 0; group < m_rInstance.GetGroupCount(); ++group) {
        if (!(m_rInstance.GetGroupFlags(group) & kGroupCollision))
            continue;
        const std::vector<int16_t>& vertices = m_rModel.GetGroups()[group].usedVertices;
        const auto count = static_cast<int>(std::ranges::count_if(vertices, isInside));
        if (count > 0)
            m_rInstance.MarkDrawn(group);
        // A vertex counts once for each group that lists it, in both sums, so the share stays
        // between 0 and 1.
        inside += count;
        tested += static_cast<int>(vertices.size());
    }
    if (inside > 0 && Record({HitTreeVolume, HitSweptVolume}, position)) {
        // One past the last group, as the hit belongs to no single one. With 5 of 20 vertices
        // inside, the share is 0.25; the division is sound because a vertex inside was also
        // tested.
        m_rResult.group = static_cast<int16_t>(m_rInstance.GetGroupCount());
        m_rResult.vertexShare = IntToFloat(inside) / IntToFloat(tested);
    }
}

SBoxCrossing ModelTrace::CrossBox(const QFMBox& box) const
{
    // SegmentBoxFace takes a box that starts at 0, so both ends are shifted by the minimum.
    return SegmentBoxFace(m_vStart - box.minimum, m_vEnd - box.minimum, box.maximum - box.minimum);
}

void ModelTrace::FindNearerFace(int group, const STextureHitMask* mask, FaceHit& nearest) const
{
    for (const int16_t face : m_rModel.GetGroups()[group].faces) {
        const auto crossing = SegmentTriangle(m_vStart, m_vHeading, GetCorners(face));
        // The mask comes last, as its texture coordinate is worth working out only for a nearer
        // face. A crossing at a clear spot leaves `nearest` alone, so that faces behind it can
        // still be hit.
        if (crossing && crossing->t > 0.0f && crossing->t < nearest.crossing.t &&
            (!mask || IsSolidAt(*mask, GetTexCoord(face, crossing->t))))
            nearest = {group, face, *crossing};
    }
}

STriangle ModelTrace::GetCorners(int face) const
{
    const auto& [a, b, c] = m_rModel.GetFaces()[face].vertices;
    // Positions of the current frame, so that hits follow the animation.
    return {m_rFrame.positions[a], m_rFrame.positions[b], m_rFrame.positions[c]};
}

QFMTexCoord ModelTrace::GetTexCoord(int face, float t) const
{
    return TriangleTexCoordAt(GetCorners(face), GetPointAt(t), m_rModel.GetFaces()[face].texCoords);
}

bool ModelTrace::Record(HitKinds kinds, const SVector& worldPoint)
{
    // Compared in world space, since distances in the spaces of models of different size do not
    // compare. An equally distant hit leaves the earlier one in place. Face crossings have no
    // upper limit, so a face at 120 on a segment of 100 is refused here: 14400 is not below 10000.
    const float distanceSquared = worldPoint.DistanceSquared(m_rRequest.origin);
    if (!(distanceSquared < m_rResult.distanceSquared))
        return false;

    const int32_t objectKind = kinds.object | (m_rObject.subKind == ActorDesc::MapObject ? TraceMapObjects : 0);
    BeginHit(m_rResult, m_rObject.subKind == ActorDesc::Tree ? kinds.tree : objectKind, worldPoint, distanceSquared);
    // A child without an owner reports the object of the link it was reached through, as the
    // request is handed down to it.
    m_rResult.hitObject = m_rObject.owner ? m_rObject.owner : m_rRequest.nodeObject;
    m_rResult.nodeFlags = m_rRequest.nodeFlags;
    m_rResult.treeKind = m_rObject.textureIndex;
    m_rResult.treeIndex = m_rRequest.treeIndex;
    m_rResult.cell = m_rRequest.cell;

    ActorDesc& copy = m_rResult.object;
    // Just the pointer is copied, so the result's model is usable only while the instance lives.
    copy.model = m_rObject.model;
    copy.flags = m_rObject.flags;
    copy.position = m_rObject.position;
    copy.angles = m_rObject.angles;
    copy.scale = m_rObject.scale;
    copy.kind = m_rObject.kind;
    copy.subKind = m_rObject.subKind;
    if (copy.name != m_rObject.name) // copying a name allocates
        copy.name = m_rObject.name;
    return true;
}

bool ModelTrace::RecordSurface(HitKinds kinds, const SVector& modelPoint, int group, int face)
{
    // The placement is undone here, from model space back to world space. The fields below are
    // written only after Record agrees, or they would mix with those of an earlier, nearer hit.
    if (!Record(kinds, m_rPlacement.world.TransformPoint(modelPoint)))
        return false;
    m_rResult.group = static_cast<int16_t>(group);
    m_rResult.face = static_cast<int16_t>(face);
    m_rResult.secondGroupValue = -1;
    return true;
}

bool ModelTrace::RecordFace(SHitKind kind, const FaceHit& hit)
{
    if (hit.face < 0 || !RecordSurface({HitTreeSprite, kind}, GetPointAt(hit.crossing.t), hit.group, hit.face))
        return false;
    const auto [a, b, c] = GetCorners(hit.face);
    const SMatrix& world = m_rPlacement.world;
    // The cross product of two edges, not normalized: its length is twice the area of the placed
    // face.
    m_rResult.normal = world.TransformDirection(b - a).Cross(world.TransformDirection(c - b));
    if (m_rObject.subKind == ActorDesc::Tree)
        m_rResult.side = kSideWanted;
    return true;
}

} // namespace

void TraceObject(const TraceRequest& request, const STraceParts& parts, SParserTraceResult& result, int depth)
{
    const ActorDesc& object = *request.description;
    // The order matters: ChooseFrames needs the model that IsWanted has checked, and ModelTrace
    // reads the chosen frame. An object refused here takes its children with it.
    if (!IsWanted(request, object) || !object.model->ChooseFrames(false))
        return;
    // A model without collision groups is not tested itself, but it is still placed when it has
    // children, because they hang on it.
    const bool collides = HasGroupWith(*object.model, kGroupCollision);
    if (!collides && object.Children().empty())
        return;

    const SPlacement placement = PlaceModel(request.parent, object, false);
    if (collides)
        ModelTrace(request, placement, result).Run(parts.textures);
    // An object at the greatest depth is still tested; only its children are left out. The limit
    // also ends the recursion if objects form a ring, since the check below catches just a direct
    // child that is the object itself.
    if (depth == ActorDesc::kMaxDepth)
        return;

    for (const ActorDesc* child : object.Children()) {
        if (!child || child == &object || !request.Accepts(*child))
            continue;
        // A copy, so that siblings start from the same values. The cell, tree index and link of
        // the root stay, while the parent becomes the place on this object's tag.
        TraceRequest childRequest = request;
        childRequest.description = child;
        childRequest.parent = PlaceOnTag(placement, object, *child, false);
        TraceObject(childRequest, parts, result, depth + 1);
    }
}
