// Adding, removing and finding a world's actors.
#include "actors/scene/actor_world.h"

#include <algorithm>
#include <limits>

namespace {

// Starting value of the search in FindNearestActor, so an actor this far away or farther is not
// found.
constexpr float kFarthestNeighbour = 99999.0f;
// A decal records its actor's index in 16 bits.
constexpr int kHighestActorIndex = std::numeric_limits<int16_t>::max();

// Accepts null, so that callers can pass free table entries straight in.
bool IsNamed(const SActor* actor, std::string_view text)
{
    return actor && !text.empty() && FindNoCase(actor->m_sName, text) != std::string_view::npos;
}

} // namespace

int SActorWorld::AddActor(SActor* actor, bool link, int index)
{
    const bool anywhere = index == kNoActor;
    // The entries end at the highest used index, so a search without a gap gives the index just
    // after it. With A, free, C the result is 1; with A, B it is 2; in an empty world it is 0.
    if (anywhere)
        index = static_cast<int>(std::ranges::find(GetEntries(), nullptr) - GetEntries().begin());
    if (!actor || index < 0 || index > kHighestActorIndex)
        return kNoActor;
    // An actor added again at its own index is only lifted out, as deleting the occupant would
    // destroy the very actor being added. The count then comes out right after the increment
    // below.
    if (!anywhere && GetActor(index) == actor)
        TakeOut(*actor);
    else if (!anywhere)
        DeleteActorAt(index, true);

    if (index >= std::ssize(m_apActors))
        m_apActors.resize(index + 1);
    m_apActors[index] = actor;
    // Taken anew here, since removing the former occupant may have lowered the highest index.
    m_iHighestIndex = std::max(m_iHighestIndex, index);
    ++m_iActorCount;

    actor->m_pWorld = this;
    actor->m_bInTable = true;
    if (link) {
        InsertActor(actor, nullptr);
        actor->m_vGridPosition = actor->m_vPosition;
    }
    return index;
}

int SActorWorld::FindActorIndex(const SActor* actor) const
{
    const auto entries = GetEntries();
    const auto found = std::ranges::find(entries, actor);
    // A null actor would match the first free entry, hence the test before the result is used.
    return actor && found != entries.end() ? static_cast<int>(found - entries.begin()) : kNoActor;
}

SActor* SActorWorld::GetActor(int index) const
{
    return index >= 0 && index <= m_iHighestIndex ? m_apActors[index] : nullptr;
}

// Only lowers the highest index past free entries at the end; the actor count is kept by AddActor
// and TakeOut. When index 3 is freed and 2 is free as well, the result is 1.
int SActorWorld::RecountActors()
{
    while (m_iHighestIndex >= 0 && !m_apActors[m_iHighestIndex])
        --m_iHighestIndex;
    return m_iHighestIndex;
}

// Removing ---------------------------------------------------------------------------------------

void SActorWorld::TakeOut(SActor& actor)
{
    if (m_pCamera == &actor)
        SetCamera(nullptr);
    // Goes through all entries without stopping at the first, so an actor held at two indices
    // leaves both, and the count drops once for each.
    for (SActor*& entry : std::span(m_apActors).first(GetEntries().size())) {
        if (entry == &actor) {
            entry = nullptr;
            --m_iActorCount;
        }
    }
    actor.m_bInTable = false;
    RecountActors();
}

void SActorWorld::Drop(SActor& actor)
{
    UnlinkActor(&actor);
    // Taken out before the loop, so the actor is not asked to forget itself. For one that
    // RemoveActor has already taken out this changes no count.
    TakeOut(actor);
    for (SActor* other : GetEntries()) {
        if (other)
            other->ForgetActor(&actor);
    }
}

void SActorWorld::Destroy(SActor& actor)
{
    // Before the others forget it, or its children would be let go without being set down.
    actor.SetChildrenDown();
    Drop(actor);
    delete &actor;
}

SActor* SActorWorld::RemoveActorAt(int index, bool force)
{
    return RemoveActor(GetActor(index), force);
}

SActor* SActorWorld::RemoveActor(SActor* actor, bool force)
{
    // Compares pointers only, so an actor that is not in this table is turned away before it is
    // dereferenced.
    if (FindActorIndex(actor) == kNoActor)
        return nullptr;
    const bool stuck = actor->m_bLinked && !UnlinkActor(actor);
    // An actor whose link was not found stays in the table without force and leaves it with force.
    // The result is null both times, so a caller has to go by the force it passed.
    if (!stuck || force)
        TakeOut(*actor);
    return stuck ? nullptr : actor;
}

void SActorWorld::UnlinkAllActors()
{
    // Counts down with its own index, so it does not matter that TakeOut lowers the highest index
    // on the way. Actors that UnlinkActor reports false for keep their entries.
    for (int index = m_iHighestIndex; index >= 0; --index) {
        if (SActor* actor = m_apActors[index]; actor && UnlinkActor(actor))
            TakeOut(*actor);
    }
    RecountActors();
}

SActor* SActorWorld::DeleteActorAt(int index, bool force)
{
    return DeleteActor(GetActor(index), force);
}

SActor* SActorWorld::DeleteActor(SActor* actor, bool force)
{
    if (!actor)
        return nullptr;
    if (SActor* parent = actor->GetParent()) {
        parent->DetachChild(actor);
        // It was set down at its offset from the parent, which may well be off the map.
        UnlinkActor(actor);
    }
    const bool removed = RemoveActor(actor, force) != nullptr;
    if (actor->m_bExternallyOwned)
        return removed ? actor : nullptr;
    if (removed)
        Destroy(*actor);
    else if (force && std::ranges::count(m_apPendingDeletions, actor) == 0)
        m_apPendingDeletions.push_back(actor);
    return nullptr;
}

void SActorWorld::DeleteFlaggedActors()
{
    // Deleting frees an entry without shifting the others, so no actor is skipped, and the limit
    // is read again each time because it may shrink. An actor that could not be removed keeps its
    // flag and is tried again at the next call.
    for (int index = 0; index <= m_iHighestIndex; ++index) {
        if (const SActor* actor = m_apActors[index]; actor && actor->Has(SActorFlag::DestroyMe))
            DeleteActorAt(index, false);
    }
}

void SActorWorld::DeleteActorsByName(std::string_view text)
{
    // The text may be the name of an actor that goes.
    const SString wanted = text;
    for (int index = 0; index <= m_iHighestIndex; ++index) {
        if (IsNamed(m_apActors[index], wanted))
            DeleteActorAt(index, false);
    }
}

// Searching --------------------------------------------------------------------------------------

SVector SActorWorld::GetEyeOf(SActor* actor)
{
    SVector eye, angles;
    if (actor)
        actor->GetPlacement(eye, angles);
    return eye;
}

int SActorWorld::FindActorByName(int index, std::string_view text) const
{
    // Remembers the first match for the way round. With matches at 2, 5 and 9, index 5 gives 9 and
    // index 9 gives 2; a sole match is returned even for its own index.
    int first = kNoActor;
    for (int candidate = 0; candidate <= m_iHighestIndex; ++candidate) {
        if (!IsNamed(m_apActors[candidate], text))
            continue;
        if (candidate > index)
            return candidate;
        if (first == kNoActor)
            first = candidate;
    }
    return first;
}

int SActorWorld::CountActorsByName(std::string_view text) const
{
    return static_cast<int>(std::ranges::count_if(GetEntries(), [&](SActor* actor) { return IsNamed(actor, text); }));
}

int SActorWorld::FindNearestByName(int index, std::string_view text) const
{
    const SVector reference = GetEyeOf(GetActor(index));
    // For a square map, twice the area is the square of the diagonal: a side of 100 gives 20000.
    // In a hunt, anything that far away or farther is not found.
    double leastSquared = IsHunt() ? 2.0 * GetMapArea() : std::numeric_limits<double>::infinity();
    int nearest = kNoActor;
    for (int candidate = 0; candidate <= m_iHighestIndex; ++candidate) {
        if (!IsNamed(m_apActors[candidate], text))
            continue;
        // Strictly less, so of two actors at equal distance the one with the lower index wins.
        if (const float squared = GetEyeOf(m_apActors[candidate]).DistanceSquared(reference); squared < leastSquared) {
            leastSquared = squared;
            nearest = candidate;
        }
    }
    return nearest;
}

SActor* SActorWorld::FindNearestActor(SActor* from, float maxDistance, bool visibleOnly, const char* text) const
{
    SVector eye, angles;
    if (from)
        from->GetPlacement(eye, angles);
    const auto isVisible = [&](const SActor* actor, float distance) {
        // Without an actor to look from nothing is visible, so a search for visible ones only then
        // returns null.
        return from && distance <= maxDistance && from->TestTarget(eye, angles, actor, FloatToInt(maxDistance), 0);
    };

    float least = kFarthestNeighbour;
    SActor* nearest = nullptr;
    for (SActor* actor : GetEntries()) {
        if (!actor || actor == from || (text && !IsNamed(actor, text)))
            continue;
        // The eye's height is put in for the actor's, so only the level distance counts: from (0,
        // 10, 0) to an actor at (3, 50, 4) it is 5.
        const float distance = eye.Distance({actor->m_vPosition.x, eye.y, actor->m_vPosition.z});
        // The nearer test comes first, which spares the sight test for actors that could not win
        // anyway.
        if (distance < least && (!visibleOnly || isVisible(actor, distance))) {
            least = distance;
            nearest = actor;
        }
    }
    return nearest;
}
