/*
 * Places a model or tag item on a marker of its parent by extending a matrix. ComposeTagTransform
 * takes the mount from the parent's pose, then picks the child's own frames, and last builds the
 * child's stance from the pose those frames give. Both ends read poses through GetBlendedPose, so
 * a child hangs on whatever frames the parent had chosen before the call. The stance also leaves
 * its attachment values in the child's render state.
 */
#include "world/renderer/tag_transform.h"

#include "models/instance/model_handle.h"
#include "world/renderer/actor_desc.h"

namespace {

bool HasTags(const ActorDesc& object)
{
    return object.kind == ActorDesc::Kind::Model &&
           (object.subKind == ActorDesc::Actor || object.subKind == ActorDesc::MapObject) && object.model &&
           object.model->HasModel();
}

// Unlike drawing, this never blends an animation's last frame into its first.
bool ChooseTagFrames(QFMHandle& instance, bool interpolate)
{
    // With 10 frames, position 9 or later counts as the last frame and is shown unblended.
    const bool onLastFrame =
        instance.GetFramePosition(kCurrentAnimation) + 1 >= instance.GetAnimationFrameCount(kCurrentAnimation);
    return instance.ChooseFrames(interpolate && !onLastFrame);
}

// From the space of the marker that the child hangs on into the parent's model space.
SMatrix GetMount(const QFMHandle& parent, const ActorDesc& child)
{
    const bool named = child.parentTagIndex >= 0;
    const auto pose = GetBlendedPose(parent, named ? child.parentTagIndex : parent.GetActiveGroup());
    if (!pose)
        return SMatrix::Identity();
    // attachmentFraction slides the child along the tag: 0 is pointA, 1 is pointB. Without a tag
    // index the child hangs on pointA of the parent's active group.
    const SVector point = named ? Lerp(pose->pointA, pose->pointB, child.attachmentFraction) : pose->pointA;
    return SMatrix::Translation(-point) * SMatrix::Scaling(pose->length / parent.GetUnitScale()) *
           GetPoseRotation(*pose);
}

// Stands the model on its active group, and scales it.
SMatrix GetStance(const ActorDesc& object, QFMHandle* instance)
{
    const auto pose = instance ? GetBlendedPose(*instance, instance->GetActiveGroup()) : std::nullopt;
    if (!pose)
        return SMatrix::Scaling(object.scale);

    QFMRenderState& state = instance->GetRenderState();
    state.attachPosition = pose->pointA;
    state.attachAngles = pose->angles;
    // The inverse of the scaling in GetMount, times the object's own: a unit scale of 2 and a
    // length of 4 give 0.5 here and 2 there.
    state.attachScale = instance->GetUnitScale() / pose->length * object.scale;
    return SMatrix::Scaling(state.attachScale) * GetPoseRotation(*pose).Transposed() *
           SMatrix::Translation(pose->pointA);
}

} // namespace

std::optional<QFMGroupPose> GetBlendedPose(const QFMHandle& instance, int group)
{
    const QFMRenderState& state = instance.GetRenderState();
    const QFMFrame* frame = state.frame ? state.frame : instance.GetFrameOnShow();
    if (!frame || group < 0 || group >= std::ssize(frame->poses))
        return std::nullopt;

    const QFMGroupPose& pose = frame->poses[group];
    if (!state.IsBlended())
        return pose;
    // The group was checked against the current frame only, so blending relies on the next frame
    // having as many poses.
    const QFMGroupPose& next = state.nextFrame->poses[group];
    return QFMGroupPose{Lerp(pose.pointA, next.pointA, state.blend), Lerp(pose.pointB, next.pointB, state.blend),
                        Lerp(pose.angles, next.angles, state.blend),
                        pose.length + (next.length - pose.length) * state.blend};
}

void ComposeTagTransform(const ActorDesc* parent, const ActorDesc& child, SMatrix& matrix, bool interpolate)
{
    QFMHandle* instance = HasTags(child) ? child.model : nullptr;
    if (!instance && child.kind != ActorDesc::Kind::TagItem)
        return;

    const SMatrix mount = parent && HasTags(*parent) ? GetMount(*parent->model, child) : SMatrix::Identity();
    // Must come before GetStance, which reads the chosen frames. On failure the matrix stays as it
    // came.
    if (instance && !ChooseTagFrames(*instance, interpolate))
        return;
    matrix = matrix * mount * SMatrix::Translation(child.position) * GetObjectRotation(child.angles) *
             GetStance(child, instance);
}
