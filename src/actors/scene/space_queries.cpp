// What a world answers about room: traces, clear areas, and dry places to put an actor down.
#include "actors/scene/actor_world.h"

#include "platform/system/clock.h"
#include "world/renderer/parser.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kPlacementAttempts = 15;
constexpr float kClearRadius = 5.0f;

// Holds one flag of an actor's description, and then puts it back.
class HeldDescFlag {
public:
    // The former value is read before Set changes the flag. With a null actor the object does
    // nothing.
    HeldDescFlag(SActor* actor, ActorDesc::Flag flag, bool on)
        : m_pActor(actor), m_eFlag(flag), m_bFormer(actor && actor->m_oDesc.Has(flag))
    {
        Set(on);
    }
    ~HeldDescFlag() { Set(m_bFormer); }
    HeldDescFlag(const HeldDescFlag&) = delete;
    HeldDescFlag& operator=(const HeldDescFlag&) = delete;

private:
    void Set(bool on)
    {
        if (m_pActor)
            m_pActor->SetDescFlag(m_eFlag, on);
    }

    SActor* m_pActor;
    ActorDesc::Flag m_eFlag;
    bool m_bFormer;
};

// Spirals out from a start for dry ground. Each search goes on from where the last one stopped.
class ShoreSearch {
public:
    ShoreSearch(const SActorWorld& world, const SVector& start, float deepest, double reachSquared)
        : m_rWorld(world), m_vStart(start), m_fDeepest(deepest), m_dReachSquared(reachSquared)
    {
    }

    // A dry start comes back as it is. Otherwise the candidates come from the arm, a member that
    // keeps its direction and length for the next call.
    std::optional<SVector> FindNext()
    {
        Turn();
        SVector candidate = m_vStart;
        while (!IsDry(candidate)) {
            if (m_vArm.LengthSquared() >= m_dReachSquared)
                return std::nullopt;
            // A yaw below one turn means that the arm has just come round: 352 + 22 wraps to 14,
            // so the arm grows from 32 to 64. A ring thus has 16 or 17 points.
            if (m_vArm.GetAngles().y < kTurn)
                m_vArm.SetLength(m_vArm.Length() + kRingSpacing);
            candidate = m_vStart + m_vArm;
            Turn();
        }
        return WalkBack(candidate);
    }

private:
    static constexpr float kTurn = 22.0f;
    static constexpr float kRingSpacing = 32.0f;

    void Turn() { m_vArm.Rotate({0.0f, kTurn, 0.0f}); }

    bool IsDry(const SVector& point) const
    {
        SHeightPair heights;
        m_rWorld.HeightRangeAt(point, heights);
        // Heights off the map are cleared and would pass for dry, hence the test of IsOnMap.
        return m_rWorld.IsOnMap(point.x, point.z) && heights.WaterDepth() <= m_fDeepest;
    }

    // Halves the way to the start again and again, and keeps the last dry point with dry ground ahead.
    SVector WalkBack(SVector best) const
    {
        SVector point = best;
        SVector step;
        while (point.DistanceSquared(m_vStart) > 1.0f) {
            // The first pass adds a zero step and so tests the candidate itself. Say that the
            // points 32 and 16 units from the start are dry and the one at 8 is wet: 16 is refused
            // for the wet ground ahead of it, and 32 stays the best.
            point += step;
            step = (m_vStart - point) * 0.5f;
            if (IsDry(point + step) && IsDry(point))
                best = point;
        }
        return best;
    }

    const SActorWorld& m_rWorld;
    SVector m_vStart;
    float m_fDeepest;
    double m_dReachSquared;
    SVector m_vArm{0.0f, 0.0f, kRingSpacing};
};

bool IsActorOrMapObject(const ActorDesc& desc)
{
    return desc.owner || (desc.model && desc.kind == ActorDesc::Kind::Model && desc.subKind == ActorDesc::MapObject);
}

} // namespace

bool SActorWorld::Trace(SActor* actor, const SVector& target, const SVector& origin, float nearSize, float farSize,
                        int32_t flags)
{
    // Both flags are held until the function returns: the actor cannot be hit by its own trace,
    // and its target is marked NeverTraced.
    const HeldDescFlag tracer(actor, ActorDesc::Traceable, false);
    const HeldDescFlag aim(actor ? actor->m_pTarget : nullptr, ActorDesc::NeverTraced, true);
    const uint32_t start = platform::Ticks();
    const bool clear = !m_pRenderer ||
                       m_pRenderer->TraceSegment(target * kRendererUnitsPerZoneUnit, origin * kRendererUnitsPerZoneUnit,
                                                 ToRendererUnits(nearSize), ToRendererUnits(farSize), flags);
    m_iTraceTime += static_cast<int32_t>(platform::Ticks() - start);
    ++m_iTraceCount;
    return clear;
}

SParserTraceResult* SActorWorld::GetTraceResult() const
{
    return m_pRenderer ? m_pRenderer->GetTraceResult() : nullptr;
}

bool SActorWorld::IsAreaClear(const SVector& point, float radius)
{
    if (!IsHunt())
        return true;
    // One cell is added because a circle can reach over the edge of its cell: radius 5 with cells
    // of 4 gives 1 + 1 = 2. The clamp keeps the sum from 1 to kMaxReach.
    const int reach = std::clamp(ToCells(radius), 0, kMaxReach - 1) + 1;
    return !IsObjectWithin(point, radius, reach) && !IsTreeWithin(point, radius, reach);
}

bool SActorWorld::IsObjectWithin(const SVector& point, float radius, int reach)
{
    // The cells are only a coarse choice. The distance in zone units decides, and the rim counts
    // as inside.
    m_pRenderer->GetObjectsInCells(CellX(point), CellZ(point), static_cast<uint8_t>(reach), m_apFound, false);
    return std::ranges::any_of(m_apFound, [&](const ActorDesc* desc) {
        return IsActorOrMapObject(*desc) &&
               (desc->position / kRendererUnitsPerZoneUnit).DistanceSquared(point) <= radius * radius;
    });
}

bool SActorWorld::IsTreeWithin(const SVector& point, float radius, int reach) const
{
    const auto hasTreeWithin = [&](uint16_t cell) {
        for (uint8_t tree = 0; tree < m_pRenderer->GetTreeCount(cell); ++tree) {
            // Only x and z are asked of the renderer. Taking the point's own height makes the
            // distance a flat one.
            SVector foot{0.0f, ToRendererUnits(point.y), 0.0f};
            m_pRenderer->GetTreePosition(cell, tree, foot.x, foot.z);
            if ((foot / kRendererUnitsPerZoneUnit).DistanceSquared(point) <= radius * radius)
                return true;
        }
        return false;
    };
    const int cellX = CellX(point);
    const int cellZ = CellZ(point);
    for (int z = cellZ - reach; z <= cellZ + reach; ++z) {
        for (int x = cellX - reach; x <= cellX + reach; ++x) {
            // IsCell has to come first: -1 cast to uint8_t would be 255 and name another cell.
            if (IsCell(x, z) && hasTreeWithin(static_cast<uint16_t>(CellIndex(uint8_t(x), uint8_t(z)))))
                return true;
        }
    }
    return false;
}

void SActorWorld::FindPlacement(SActor* actor, SVector* point, float maxDistance)
{
    if (!actor || !IsHunt())
        return;
    // A reference, so that a find moves either the caller's point or the actor itself. If nothing
    // is found, the place is unchanged.
    SVector& place = point ? *point : actor->m_vPosition;
    // Water up to twice the wading depth still passes for dry. On a square map with sides of 512,
    // the search ends once the arm is 256 long, as 512 * 512 / 4 = 256 * 256.
    ShoreSearch search(*this, place, 2.0f * actor->m_fWadingDepth, GetMapArea() / 4.0);
    for (int attempt = 0; attempt < kPlacementAttempts; ++attempt) {
        const std::optional<SVector> candidate = search.FindNext();
        if (!candidate)
            return;
        // Zero or less means no limit. A candidate that is too far uses up an attempt, but the
        // search goes on.
        const bool tooFar = maxDistance > 0.0f && candidate->DistanceSquared(place) > maxDistance * maxDistance;
        if (!tooFar && IsAreaClear(*candidate, kClearRadius)) {
            place = *candidate;
            return;
        }
    }
}
