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
    // Copies, so that the stores into the vertices cannot be taken to change the matrices.
    const SMatrix world = placement.world;
    const SMatrix rotation = placement.rotation;
    const SVector* positions = frames.frame->positions.data();
    const SVector* normals = frames.frame->normals.data();
    if (!frames.IsBlended()) {
        for (STransformedVertex& vertex : vertices) {
            vertex = {world.TransformPoint(*positions++), rotation.TransformDirection(*normals++)};
        }
        return;
    }
    const SVector* nextPositions = frames.nextFrame->positions.data();
    const SVector* nextNormals = frames.nextFrame->normals.data();
    const float blend = frames.blend;
    for (STransformedVertex& vertex : vertices) {
        vertex = {world.TransformPoint(Lerp(*positions++, *nextPositions++, blend)),
                  rotation.TransformDirection(Lerp(*normals++, *nextNormals++, blend))};
    }
}
