#include "world/geometry/placement.h"

#include "models/instance/model_handle.h"
#include "models/model/model.h"
#include "world/geometry/tag_transform.h"
#include "world/records/actor_desc.h"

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

void TransformFirstVertices(const QFMRenderState& frames, const SPlacement& placement,
                            std::span<STransformedVertex> vertices)
{
    // Four lanes at a time, each computed as SMatrix and Lerp compute that component, in the same
    // order: the results are the same to the bit.
    using Lanes = float __attribute__((vector_size(16)));
    const auto load = [](const SVector& v) { return Lanes{v.x, v.y, v.z, 0.0f}; };
    const auto row = [](const SMatrix& matrix, int index) {
        const float* m = matrix.m[index];
        return Lanes{m[0], m[1], m[2], 0.0f};
    };
    const auto store = [](const Lanes& lanes) { return SVector{lanes[0], lanes[1], lanes[2]}; };
    const Lanes world[4] = {row(placement.world, 0), row(placement.world, 1), row(placement.world, 2),
                            row(placement.world, 3)};
    const Lanes turn[3] = {row(placement.rotation, 0), row(placement.rotation, 1), row(placement.rotation, 2)};
    const auto transform = [&](const Lanes& position, const Lanes& normal) {
        const Lanes point = world[0] * position[0] + world[1] * position[1] + world[2] * position[2] + world[3];
        const Lanes direction = turn[0] * normal[0] + turn[1] * normal[1] + turn[2] * normal[2];
        return STransformedVertex{store(point), store(direction)};
    };

    const SVector* positions = frames.frame->positions.data();
    const SVector* normals = frames.frame->normals.data();
    if (!frames.IsBlended()) {
        for (STransformedVertex& vertex : vertices)
            vertex = transform(load(*positions++), load(*normals++));
        return;
    }
    const SVector* nextPositions = frames.nextFrame->positions.data();
    const SVector* nextNormals = frames.nextFrame->normals.data();
    const float blend = frames.blend;
    const auto lerp = [blend](const Lanes& from, const Lanes& to) { return from + (to - from) * blend; };
    for (STransformedVertex& vertex : vertices) {
        vertex =
            transform(lerp(load(*positions++), load(*nextPositions++)), lerp(load(*normals++), load(*nextNormals++)));
    }
}
