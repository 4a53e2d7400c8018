#include "world/geometry/placement.h"

#include "models/instance/model_handle.h"
#include "models/model/model.h"
#include "world/geometry/tag_transform.h"
#include "world/records/actor_desc.h"

#include <cstring>

namespace {

bool SitsOnFace(const ActorDesc& child, const QFMHandle& parent)
{
    return child.parentTagIndex < 0 && child.faceWeightA != 0.0f && child.faceWeightB != 0.0f && child.faceIndex >= 0 &&
           child.faceIndex < parent.GetModel()->GetFaceCount();
}

// The child looks along the face's normal.
SPlacement PlaceOnFace(const SPlacement& model, const QFMHandle& instance, const ActorDesc& child)
{
    const auto& corners = instance.GetModel()->GetFaces()[child.faceIndex].vertices;
    const SVector a = GetBlendedPosition(instance.GetRenderState(), corners[0]);
    const SVector b = GetBlendedPosition(instance.GetRenderState(), corners[1]);
    const SVector c = GetBlendedPosition(instance.GetRenderState(), corners[2]);
    const auto active = GetBlendedPose(instance, instance.GetActiveGroup());
    return model.Inner(Lerp(Lerp(c, b, child.faceWeightA), a, child.faceWeightB),
                       active ? active->length / instance.GetUnitScale() : 1.0f,
                       BuildUprightBasis((b - a).Cross(c - b)));
}

} // namespace

SMatrix BuildUprightBasis(const SVector& direction)
{
    const SVector forward = direction.Normalized();
    const SVector level{forward.z, 0.0f, -forward.x};
    const SVector right = level.IsNonZero() ? level.Normalized() : SVector{0.0f, 0.0f, 1.0f};
    SMatrix basis;
    basis.SetRow(0, right);
    basis.SetRow(1, forward.Cross(right));
    basis.SetRow(2, forward);
    return basis;
}

SPlacement SPlacement::Inner(const SVector& origin, float scale, const SMatrix& turn) const
{
    return {world * SMatrix::Translation(origin) * SMatrix::Scaling(scale) * turn, rotation * turn, size * scale};
}

SPlacement PlaceModel(const SPlacement& parent, const ActorDesc& object, bool fixedScale)
{
    const SMatrix turn = GetObjectRotation(object.angles);
    QFMHandle* instance = object.kind == ActorDesc::Kind::Model ? object.model : nullptr;
    const auto pose = instance ? GetBlendedPose(*instance, instance->GetActiveGroup()) : std::nullopt;
    if (!pose)
        return parent.Inner(object.position, object.scale, turn);

    QFMRenderState& state = instance->GetRenderState();
    state.attachPosition = pose->pointA;
    state.attachAngles = pose->angles;
    state.attachScale = fixedScale ? object.scale : instance->GetUnitScale() / pose->length * object.scale;

    SPlacement placement = parent.Inner(object.position, state.attachScale, turn * GetPoseRotation(*pose).Transposed());
    placement.world = placement.world * SMatrix::Translation(pose->pointA);
    return placement;
}

SPlacement PlaceOnTag(const SPlacement& model, const ActorDesc& object, const ActorDesc& child, bool fixedScale)
{
    const QFMHandle& instance = *object.model;
    const bool named = child.parentTagIndex >= 0;
    const auto pose = GetBlendedPose(instance, named ? child.parentTagIndex : instance.GetActiveGroup());
    if (!pose)
        return model;
    const SVector point = named ? Lerp(pose->pointA, pose->pointB, child.attachmentFraction) : pose->pointA;
    return model.Inner(-point, pose->length / (fixedScale ? object.scale : instance.GetUnitScale()),
                       GetPoseRotation(*pose));
}

SPlacement PlaceChild(const SPlacement& model, const ActorDesc& object, const ActorDesc& child, bool fixedScale)
{
    return SitsOnFace(child, *object.model) ? PlaceOnFace(model, *object.model, child)
                                            : PlaceOnTag(model, object, child, fixedScale);
}

SVector GetBlendedPosition(const QFMRenderState& frames, int vertex)
{
    const SVector& position = frames.frame->positions[vertex];
    return frames.IsBlended() ? Lerp(position, frames.nextFrame->positions[vertex], frames.blend) : position;
}

STransformedVertex TransformVertex(const QFMRenderState& frames, int vertex, const SPlacement& placement)
{
    SVector normal = frames.frame->normals[vertex];
    if (frames.IsBlended())
        normal = Lerp(normal, frames.nextFrame->normals[vertex], frames.blend);
    return {placement.world.TransformPoint(GetBlendedPosition(frames, vertex)),
            placement.rotation.TransformDirection(normal)};
}

namespace {

using Lanes = float __attribute__((vector_size(16)));

Lanes LoadLanes(const float* from)
{
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

void StoreLanes(float* to, const Lanes& lanes)
{
    std::memcpy(to, &lanes, sizeof lanes);
}

Lanes Broadcast(float value)
{
    return Lanes{value, value, value, value};
}

// Four vectors, one lane each, component by component.
struct Quartet {
    Lanes x, y, z;
};

// Twelve floats, x y z x y z ..., from `from` on.
Quartet LoadQuartet(const float* from)
{
    const Lanes a = LoadLanes(from), b = LoadLanes(from + 4), c = LoadLanes(from + 8);
    const Lanes xy = __builtin_shufflevector(b, c, 2, 3, 5, 6); // x2 y2 x3 y3
    const Lanes yz = __builtin_shufflevector(a, b, 1, 2, 4, 5); // y0 z0 y1 z1
    return {__builtin_shufflevector(a, xy, 0, 3, 4, 6), __builtin_shufflevector(yz, xy, 0, 2, 5, 7),
            __builtin_shufflevector(yz, c, 1, 3, 4, 7)};
}

Quartet Lerp(const Quartet& from, const Quartet& to, const Lanes& fraction)
{
    return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction,
            from.z + (to.z - from.z) * fraction};
}

// As four vertices of six floats each.
void StoreVertices(const Quartet& position, const Quartet& normal, STransformedVertex* vertices)
{
    float* to = &vertices->position.x;
    const Lanes xyLow = __builtin_shufflevector(position.x, position.y, 0, 4, 1, 5);
    const Lanes xyHigh = __builtin_shufflevector(position.x, position.y, 2, 6, 3, 7);
    const Lanes zxLow = __builtin_shufflevector(position.z, normal.x, 0, 4, 1, 5);
    const Lanes zxHigh = __builtin_shufflevector(position.z, normal.x, 2, 6, 3, 7);
    const Lanes yzLow = __builtin_shufflevector(normal.y, normal.z, 0, 4, 1, 5);
    const Lanes yzHigh = __builtin_shufflevector(normal.y, normal.z, 2, 6, 3, 7);
    StoreLanes(to, __builtin_shufflevector(xyLow, zxLow, 0, 1, 4, 5));
    StoreLanes(to + 4, __builtin_shufflevector(yzLow, xyLow, 0, 1, 6, 7));
    StoreLanes(to + 8, __builtin_shufflevector(zxLow, yzLow, 2, 3, 6, 7));
    StoreLanes(to + 12, __builtin_shufflevector(xyHigh, zxHigh, 0, 1, 4, 5));
    StoreLanes(to + 16, __builtin_shufflevector(yzHigh, xyHigh, 0, 1, 6, 7));
    StoreLanes(to + 20, __builtin_shufflevector(zxHigh, yzHigh, 2, 3, 6, 7));
}

// A matrix's first three columns, each element in all four lanes.
struct SpreadMatrix {
    explicit SpreadMatrix(const SMatrix& matrix)
    {
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column)
                m[row][column] = Broadcast(matrix.m[row][column]);
        }
    }

    // Each component as SMatrix computes it, in the same order, so that the results are the same to
    // the bit as those of the vector alone.
    Quartet TransformDirection(const Quartet& v) const
    {
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
    }
    Quartet TransformPoint(const Quartet& v) const
    {
        const Quartet direction = TransformDirection(v);
        return {direction.x + m[3][0], direction.y + m[3][1], direction.z + m[3][2]};
    }

    Lanes m[4][3];
};

} // namespace

// Four vertices at a time, one in each lane; the rest one by one. Where the processor has them, the
// three-operand forms spare the copies of registers.
[[gnu::target_clones("avx", "default")]] void TransformFirstVertices(const QFMRenderState& frames,
                                                                     const SPlacement& placement,
                                                                     std::span<STransformedVertex> vertices)
{
    static_assert(sizeof(SVector) == 3 * sizeof(float) && sizeof(STransformedVertex) == 2 * sizeof(SVector));
    constexpr std::size_t kLanes = 4, kFloats = 3 * kLanes;
    const std::size_t whole = vertices.size() / kLanes * kLanes;
    const SpreadMatrix world(placement.world), turn(placement.rotation);
    const float* positions = &frames.frame->positions.data()->x;
    const float* normals = &frames.frame->normals.data()->x;
    if (!frames.IsBlended()) {
        for (std::size_t first = 0; first < whole; first += kLanes) {
            const std::size_t at = kFloats / kLanes * first;
            StoreVertices(world.TransformPoint(LoadQuartet(positions + at)),
                          turn.TransformDirection(LoadQuartet(normals + at)), &vertices[first]);
        }
    } else {
        const float* nextPositions = &frames.nextFrame->positions.data()->x;
        const float* nextNormals = &frames.nextFrame->normals.data()->x;
        const Lanes blend = Broadcast(frames.blend);
        for (std::size_t first = 0; first < whole; first += kLanes) {
            const std::size_t at = kFloats / kLanes * first;
            const Quartet position = Lerp(LoadQuartet(positions + at), LoadQuartet(nextPositions + at), blend);
            const Quartet normal = Lerp(LoadQuartet(normals + at), LoadQuartet(nextNormals + at), blend);
            StoreVertices(world.TransformPoint(position), turn.TransformDirection(normal), &vertices[first]);
        }
    }
    for (std::size_t i = whole; i < vertices.size(); ++i)
        vertices[i] = TransformVertex(frames, static_cast<int>(i), placement);
}
