// Keeping a world's actors linked into the renderer's grid.
#include "actors/scene/actor_world.h"

#include "world/renderer/parser.h"

#include <utility>

namespace {

// Squared distances.
constexpr float kLeastMove = 0.001f;
constexpr float kNearPlace = 0.1f;

// Where the game library keeps actors that are not placed yet, besides the origin.
constexpr SVector kWaitingPlace{16.0f, 0.0f, 16.0f};

bool IsPlaced(const SVector& position)
{
    return position.LengthSquared() > kNearPlace && position.DistanceSquared(kWaitingPlace) > kNearPlace;
}

} // namespace

void SActorWorld::SetCallback(MoveCallback callback)
{
    m_fnOnMove = std::move(callback);
}

void SActorWorld::InsertAllActors()
{
    for (SActor* actor : GetEntries())
        InsertActor(actor, nullptr);
}

void SActorWorld::UnlinkAllFromGrid(int)
{
    for (SActor* actor : GetEntries())
        UnlinkActor(actor);
}

void SActorWorld::InsertActor(SActor* actor, const SVector* position)
{
    if (!actor || actor->m_bLinked)
        return;
    if (position)
        actor->m_vPosition = *position;
    actor->m_vGridPosition = actor->m_vPosition;
    // Its parent draws it; a link of its own would show it a second time, near the origin.
    if (actor->GetParent())
        return;
    if (m_pRenderer && m_bGridLinking)
        Link(*actor, actor->m_vPosition * kRendererUnitsPerZoneUnit);
    actor->m_bLinked = true;
}

void SActorWorld::Link(SActor& actor, const SVector& place)
{
    m_pRenderer->LinkObject(&actor, LinkResolved | LinkActor, place.x, place.z);
    actor.m_vLinkPlace = place;
}

bool SActorWorld::UnlinkActor(SActor* actor)
{
    const bool wasLinked = actor && std::exchange(actor->m_bLinked, false);
    if (!actor || !m_pRenderer)
        return true;
    if (!wasLinked || !m_bGridLinking)
        return wasLinked;
    // The other places are for a link that the game library has moved by itself.
    for (const SVector& place : {actor->m_vLinkPlace, actor->m_vPosition * kRendererUnitsPerZoneUnit,
                                 actor->m_oDesc.position, actor->m_vGridPosition * kRendererUnitsPerZoneUnit}) {
        if (m_pRenderer->UnlinkObject(actor, place.x, place.z))
            return true;
    }
    return false;
}

void SActorWorld::RelinkActor(SActor* actor, const SVector& position)
{
    if (!m_pRenderer || !actor || !(actor->m_vGridPosition.DistanceSquared(position) > kLeastMove))
        return;
    if (m_fnOnMove && IsPlaced(actor->m_vGridPosition))
        m_fnOnMove(actor, position, actor->m_vGridPosition);
    if (actor->m_bLinked && m_bGridLinking)
        MoveLink(*actor, position * kRendererUnitsPerZoneUnit);
    actor->m_vGridPosition = position;
}

void SActorWorld::MoveLink(SActor& actor, const SVector& place)
{
    const SVector& from = actor.m_vLinkPlace;
    if (m_pRenderer->MoveObject(&actor, from.x, from.z, place.x, place.z))
        actor.m_vLinkPlace = place;
    else if (!IsInGrid(from) && IsInGrid(place))
        Link(actor, place); // it was inserted off the map, which made no link
}

bool SActorWorld::IsInGrid(const SVector& place) const
{
    const double cellSize = ToRendererUnits(m_pRenderer->GetZoneCellSize());
    return IsCell(FloatToInt(place.x / cellSize), FloatToInt(place.z / cellSize));
}
