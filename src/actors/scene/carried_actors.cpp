// Where in the world an actor is that rides on another.
#include "actors/scene/actor_world.h"

#include "models/instance/model_handle.h"
#include "world/renderer/parser.h"

#include <utility>

namespace {

// This counts the actor itself, so at most 31 parents are followed. The cap also ends the walk if
// parents form a loop.
constexpr int kLongestChain = 32;

// The result is in the model's own space. Without a model, or without a pose for its active group,
// it falls back to the positive z direction.
SVector GetMarkerDirection(const QFMHandle* model)
{
    const QFMGroupPose* marker = model ? model->GetGroupPose(model->GetActiveGroup()) : nullptr;
    // A pose's points are negated, so this runs from the edge's start to its end.
    return marker ? (marker->pointA - marker->pointB).Normalized() : SVector{0.0f, 0.0f, 1.0f};
}

} // namespace

void SActorWorld::GetActorMatrix(SActor* actor, SMatrix& matrix) const
{
    matrix = SMatrix::Identity();
    if (!m_pRenderer || !actor)
        return;
    std::array<SActor*, kLongestChain> chain{actor};
    int top = 0;
    for (; top + 1 < kLongestChain && chain[top]->GetParent(); ++top)
        chain[top + 1] = chain[top]->GetParent();

    const ActorDesc* root = chain[top]->PrepareRender();
    // An actor without a parent skips this and the loop, and keeps the identity.
    if (top > 0)
        m_pRenderer->GetTagTransform(nullptr, root, matrix, false);
    // Goes from the root's child down to the actor: with top at 2, level 1 rides on chain[2], then
    // level 0 on chain[1].
    for (int level = top - 1; level >= 0; --level) {
        ActorDesc& carried = chain[level]->m_oDesc;
        // Position and angles are blanked for the call only. They must be put back, as the next
        // level uses this same descriptor as its parent.
        const SVector position = std::exchange(carried.position, {});
        const SVector angles = std::exchange(carried.angles, {});
        m_pRenderer->GetTagTransform(&chain[level + 1]->m_oDesc, &carried, matrix, false);
        carried.position = position;
        carried.angles = angles;
    }
}

SMatrix SActorWorld::GetMatrixOr(SActor* actor, const SMatrix* given) const
{
    if (given)
        return *given;
    SMatrix matrix;
    GetActorMatrix(actor, matrix);
    return matrix;
}

void SActorWorld::PlaceActorModel(SActor* actor, SVector& point, const SMatrix* matrix) const
{
    if (!m_pRenderer || !actor)
        return;
    // A copy, so the marker's transform can build on it without changing the caller's matrix.
    SMatrix toWorld = GetMatrixOr(actor, matrix);
    if (const QFMHandle* model = actor->GetModel()) {
        ActorDesc onMarker;
        onMarker.kind = ActorDesc::Kind::TagItem;
        onMarker.parentTagIndex = static_cast<int16_t>(model->GetActiveGroup());
        m_pRenderer->GetTagTransform(&actor->m_oDesc, &onMarker, toWorld, false);
    }
    SVector origin;
    point = m_pRenderer->TransformPoint(origin, toWorld) / kRendererUnitsPerZoneUnit;
}

void SActorWorld::PlaceActorModelByName(SActor* actor, SVector& angles, const SMatrix* matrix) const
{
    if (!m_pRenderer || !actor)
        return;
    // As a direction: the difference of two points far from the origin would make the view tremble.
    const SMatrix toWorld = GetMatrixOr(actor, matrix);
    // Added to the caller's angles, whereas PlaceActorModel overwrites its point.
    angles += toWorld.TransformDirection(GetMarkerDirection(actor->GetModel())).Normalized().GetAngles();
}
