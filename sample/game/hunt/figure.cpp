/*
 * Moves, animates, attaches and removes actors together with whatever is attached to them. Most of
 * it walks the tree of children recursively, so one call on the root reaches antlers, wounds and
 * the like. Trail is the smooth way to move an actor and ends in MoveActor, which keeps the
 * world's links and the children up to date.
 */
#include "sample/game/hunt/figure.h"

#include "actors/scene/actor_world.h"
#include "models/instance/model_handle.h"
#include "sample/game/hunt/headings.h"

#include <span>

namespace game {
namespace {

constexpr float kLeapDistance = 10; // from farther off, an actor is simply put there
// At this rate 0.1 seconds covers about 63 percent of the remaining way, whatever the frame rate.
constexpr float kTrailRate = 10;

// Walked every frame, so not copied: nothing may be attached to the actor or taken off it meanwhile.
std::span<SActor* const> ChildrenOf(const SActor& actor)
{
    const SActorList* children = actor.GetChildren();
    return children ? std::span<SActor* const>(*children) : std::span<SActor* const>();
}

// What rides on the actor moves with it.
void MarkMovedWithChildren(SActor& actor)
{
    actor.MarkMoved();
    for (SActor* child : ChildrenOf(actor))
        MarkMovedWithChildren(*child);
}

} // namespace

void StartAnimation(SActor& actor, std::string_view name, bool loop)
{
    QFMHandle* model = actor.GetModel();
    // Without a model or the named animation the index is -1, and the current animation goes on.
    if (const int animation = model ? model->FindAnimation(name) : -1; animation >= 0)
        model->PlayAnimation(animation, 1, loop ? kPlayLoop : 0);
}

void KeepAnimation(SActor& actor, std::string_view name, bool loop)
{
    if (const QFMHandle* model = actor.GetModel(); model && model->GetCurrentAnimation() != model->FindAnimation(name))
        StartAnimation(actor, name, loop);
}

void AdvanceAnimations(SActor& actor, float seconds)
{
    if (QFMHandle* model = actor.GetModel())
        model->AdvanceAnimation(seconds);
    for (SActor* child : ChildrenOf(actor))
        AdvanceAnimations(*child, seconds);
}

void MoveActor(SActor& actor, const SVector& position, float heading)
{
    actor.m_vPosition = position;
    actor.m_vOrientation.y = NormalizeDegrees(heading);
    // The world must learn of the new position as well; setting the field alone would leave the
    // actor linked at its old place.
    actor.m_pWorld->RelinkActor(&actor, position);
    MarkMovedWithChildren(actor);
}

void Trail(SActor& actor, const Land& land, const Place& place, float seconds)
{
    const bool leaps = LevelDistance(actor.m_vPosition, place.position) > kLeapDistance;
    const float share = leaps ? 1 : Approach(kTrailRate, seconds);
    const float heading = actor.m_vOrientation.y;
    MoveActor(actor, land.OnGround(Lerp(actor.m_vPosition, place.position, share)),
              heading + TurnBetween(heading, place.heading) * share);
}

SActor& AttachModel(SActor& parent, std::string_view marker, std::string_view model)
{
    SActor& child = *parent.m_pWorld->CreateActor(false);
    child.SetModelName(model);
    // The marker is looked up in the parent's model as it is now, so the parent needs its model
    // before anything is attached.
    child.SetAttachmentGroup(parent.GetModel() ? parent.GetModel()->FindGroup(marker) : -1);
    parent.AttachChild(&child);
    return child;
}

void RemoveActor(SActor& actor)
{
    const std::span<SActor* const> children = ChildrenOf(actor);
    // Walks a copy, because removing a child changes the parent's own list.
    for (SActor* child : SActorList(children.begin(), children.end()))
        RemoveActor(*child);
    actor.m_pWorld->DeleteActor(&actor, true);
}

} // namespace game
