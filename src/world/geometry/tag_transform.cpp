/*
 * Reads marker poses out of an instance's chosen frames and multiplies a child's placement onto a
 * caller's matrix. ComposeTagTransform takes the parent's frames as they stand but chooses the
 * child's own, and both poses then come through GetBlendedPose.
 */
#include "world/geometry/tag_transform.h"

#include "models/instance/model_handle.h"
#include "world/geometry/placement.h"
#include "world/records/actor_desc.h"

namespace {

// Unlike drawing, this never blends an animation's last frame into its first.
bool ChooseTagFrames(QFMHandle& instance, bool interpolate)
{
    // With 10 frames, position 8.5 may still blend, but from 9 on 9 + 1 >= 10 holds and the frame
    // stands alone.
    const bool onLastFrame =
        instance.GetFramePosition(kCurrentAnimation) + 1 >= instance.GetAnimationFrameCount(kCurrentAnimation);
    return instance.ChooseFrames(interpolate && !onLastFrame);
}

} // namespace

bool IsActorOrMapModel(const ActorDesc& object)
{
    return object.kind == ActorDesc::Kind::Model &&
           (object.subKind == ActorDesc::Actor || object.subKind == ActorDesc::MapObject) && object.model &&
           object.model->HasModel();
}

std::optional<QFMGroupPose> GetBlendedPose(const QFMHandle& instance, int group)
{
    const QFMRenderState& state = instance.GetRenderState();
    // Until frames have been chosen, the frame on show answers.
    const QFMFrame* frame = state.frame ? state.frame : instance.GetFrameOnShow();
    if (!frame || group < 0 || group >= std::ssize(frame->poses))
        return std::nullopt;

    const QFMGroupPose& pose = frame->poses[group];
    if (!state.IsBlended())
        return pose;
    const QFMGroupPose& next = state.nextFrame->poses[group];
    return QFMGroupPose{Lerp(pose.pointA, next.pointA, state.blend), Lerp(pose.pointB, next.pointB, state.blend),
                        Lerp(pose.angles, next.angles, state.blend),
                        pose.length + (next.length - pose.length) * state.blend};
}

void ComposeTagTransform(const ActorDesc* parent, const ActorDesc& child, SMatrix& matrix, bool interpolate)
{
    QFMHandle* instance = IsActorOrMapModel(child) ? child.model : nullptr;
    if (!instance && child.kind != ActorDesc::Kind::TagItem)
        return;

    const SPlacement mount =
        parent && IsActorOrMapModel(*parent) ? PlaceOnTag({}, *parent, child, false) : SPlacement{};
    // Must come before PlaceModel, which reads the pose from these frames. On failure the matrix
    // stays as it was.
    if (instance && !ChooseTagFrames(*instance, interpolate))
        return;
    // Multiplied on the right, so a point meets the child's placement before the caller's matrix.
    matrix = matrix * PlaceModel(mount, child, false).world;
}
