// How models are placed by their markers ("tags"): a model stands on its active group, and a child
// hangs on a marker of its parent. Drawing, traces and decals must all agree on this.
#pragma once

#include "core/math/matrix.h"
#include "models/model/model_data.h"

#include <optional>

class QFMHandle;
struct ActorDesc;

// With a model that is still there. Only these have tags to ask for, and take decals.
bool IsActorOrMapModel(const ActorDesc& object);

// A marker's pose between the instance's chosen frames; empty for a group that it does not have.
std::optional<QFMGroupPose> GetBlendedPose(const QFMHandle& instance, int group);

// The turn that a description's angles give it.
inline SMatrix GetObjectRotation(const SVector& angles)
{
    return SMatrix::ObjectRotation(angles.x, -angles.y, -angles.z);
}

// From a marker's own space into its model's.
inline SMatrix GetPoseRotation(const QFMGroupPose& pose)
{
    return SMatrix::ObjectRotation(-pose.angles.x, pose.angles.y, pose.angles.z);
}

// The body of SParser::GetTagTransform. It leaves the child's chosen frames in its instance.
void ComposeTagTransform(const ActorDesc* parent, const ActorDesc& child, SMatrix& matrix, bool interpolate);
