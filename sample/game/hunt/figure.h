// Small things that every actor of the hunt needs.
#pragma once

#include "actors/scene/actor.h"
#include "sample/game/hunt/land.h"

namespace game {

// Does nothing for an actor without that animation.
void StartAnimation(SActor& actor, std::string_view name, bool loop);
// Only when another one is current.
void KeepAnimation(SActor& actor, std::string_view name, bool loop);
// Those of its children too.
void AdvanceAnimations(SActor& actor, float seconds);

void MoveActor(SActor& actor, const SVector& position, float heading);
// Closes in on a place over the ground, which hides the steps in which news of that place comes.
void Trail(SActor& actor, const Land& land, const Place& place, float seconds);
// A new actor of the parent's world, on the parent's marker.
SActor& AttachModel(SActor& parent, std::string_view marker, std::string_view model);
// With its children.
void RemoveActor(SActor& actor);

} // namespace game
