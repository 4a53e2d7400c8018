/*
 * Turns the zone's tree records into the grid's trees, in the order of the records. For an area,
 * Planter seeds the random numbers, has DrawPlaces choose all the places, then draws a variant for
 * each place and plants it. A single tree only takes a serial. Planted trees gather in two
 * parallel arrays, which go to the grid in one piece at the end. The number and order of the draws
 * decide the forest, so even a harmless-looking reordering changes it.
 */
#include "world/zone/tree_placement.h"

#include "platform/system/random.h"
#include "world/records/actor_desc.h"
#include "world/zone/world_grid.h"

#include <map>

namespace {

// Forests depend on these exact values, which are not quite the true ones.
constexpr double kQuarterTurn = 1.570795;
constexpr double kRadiansPerJitterDegree = 0.017453277777777776;

constexpr int kAttemptsPerTree = 3;

// The range must not be 0, as it is a divisor; callers with a range that can be 0 test it first.
int Draw(int64_t range)
{
    return static_cast<int>(platform::Random() % range);
}

bool Toss()
{
    return Draw(2) == 1;
}

SMapPoint Between(const SMapPoint& from, const SMapPoint& to, int percent)
{
    const float fraction = IntToFloat(percent) / 100.0f;
    return {from.x + (to.x - from.x) * fraction, from.z + (to.z - from.z) * fraction};
}

// The farther out a tree would stand, the likelier it is to be pulled toward the line.
int Thin(const SMapTreeArea& area, int distance)
{
    const float limit = IntToFloat(distance) / area.spread * 100.0f - (100.0f - area.thinningStart);
    // With a spread of 100, a thinningStart of 50 and a distance of 80, the limit is 80 - 50 = 30,
    // so draws of 0 to 29 pull the tree in. A thinningPull of 25 then makes the distance 60.
    return IntToFloat(Draw(100)) < limit ? FloatToInt((1.0 - area.thinningPull * 0.01) * distance) : distance;
}

double DrawDirection(const SMapTreeArea& area, const SMapPoint& from, const SMapPoint& to)
{
    // The toss is spent only when the area names neither side, so the side also decides how many
    // numbers are drawn.
    const bool left = area.side == SMapTreeArea::Side::Left || (area.side != SMapTreeArea::Side::Right && Toss());
    const double across = std::atan2(to.z - from.z, to.x - from.x) + (left ? kQuarterTurn : -kQuarterTurn);
    const double jitter = area.angleJitter > 0 ? Draw(area.angleJitter) * kRadiansPerJitterDegree : 0.0;
    // Tossed even when the jitter is 0, which keeps the count of draws the same.
    return Toss() ? across + jitter : across - jitter;
}

SMapPoint DrawCandidate(const SMapTreeArea& area)
{
    // Each draw has a statement of its own, because C++ leaves the order open in which a call's
    // arguments are evaluated.
    const int percent = Draw(100);
    const int wholeSpread = FloatToInt(area.spread);
    const int drawnDistance = wholeSpread > 0 ? Draw(wholeSpread) : 0;

    const auto segmentCount = std::ssize(area.points) - 1;
    // The result is dropped, but without this draw all later ones in the area would shift.
    Draw(segmentCount);
    const int segment = Draw(segmentCount);
    const SMapPoint& from = area.points[segment];
    const SMapPoint& to = area.points[segment + 1];

    const int distance = Thin(area, drawnDistance);
    // The percentage runs from 0 to 99, so it never reaches the far end of a segment; measuring
    // from either end lets both be drawn.
    const SMapPoint foot = Toss() ? Between(to, from, percent) : Between(from, to, percent);
    const double direction = DrawDirection(area, from, to);
    return {static_cast<float>(foot.x + distance * std::cos(direction)),
            static_cast<float>(foot.z + distance * std::sin(direction))};
}

// The places taken so far, ordered by x so that a large forest need not compare every pair.
class TakenPlaces {
public:
    explicit TakenPlaces(float leastDistance) : m_fLeastDistance(std::abs(leastDistance)) {}

    bool TryTake(const SMapPoint& place)
    {
        // A NaN key would break the map's ordering. Such a place is accepted without being
        // recorded, as is every place when there is no distance to keep.
        if (!std::isfinite(place.x) || !(m_fLeastDistance > 0.0f))
            return true;
        // Places farther apart than the least distance in x alone cannot be too close, so only
        // this window is compared.
        const auto end = m_Places.upper_bound(place.x + m_fLeastDistance);
        for (auto other = m_Places.lower_bound(place.x - m_fLeastDistance); other != end; ++other) {
            const float dx = other->first - place.x, dz = other->second - place.z;
            // With a least distance of 6, a place 3 and 4 away is refused (25 < 36), while one
            // exactly 6 away is accepted.
            if (dx * dx + dz * dz < m_fLeastDistance * m_fLeastDistance)
                return false;
        }
        m_Places.emplace(place.x, place.z);
        return true;
    }

private:
    float m_fLeastDistance;
    std::multimap<float, float> m_Places;
};

// A tree whose three candidates are all too close is given up, so there can be fewer places than
// treeCount. Places are compared within one area only; trees of different areas may stand close
// together.
std::vector<SMapPoint> DrawPlaces(const SMapTreeArea& area)
{
    std::vector<SMapPoint> places;
    TakenPlaces taken(2.0f * area.spacing);
    for (int tree = 0; tree < area.treeCount; ++tree) {
        for (int attempt = 0; attempt < kAttemptsPerTree; ++attempt) {
            const SMapPoint candidate = DrawCandidate(area);
            if (taken.TryTake(candidate)) {
                places.push_back(candidate);
                break;
            }
        }
    }
    return places;
}

SD3D6TreeInstance DrawTree(const SMapTreeArea& area)
{
    const SMapTreeArea::Variant& variant = area.variants[Draw(SMapTreeArea::kVariantCount)];
    SD3D6TreeInstance tree{.size = variant.minSize,
                           .kind = static_cast<int16_t>(variant.kind),
                           .farKind = static_cast<int16_t>(variant.farKind),
                           .scale = variant.minScale};
    // The largest size itself is never drawn: 100 to 110 gives 100 to 109. Equal sizes draw
    // nothing.
    if (variant.maxSize != variant.minSize)
        tree.size = static_cast<uint8_t>(variant.minSize + Draw(variant.maxSize - variant.minSize));
    // Only the whole part of the range counts: for 2.4, Draw(200) adds 0 to 1.99.
    if (const int64_t wholeRange = FloatToInt(variant.maxScale - variant.minScale))
        tree.scale = static_cast<float>(variant.minScale + Draw(wholeRange * 100) * 0.01);
    return tree;
}

class Planter {
public:
    Planter(SWorldGrid& grid, int spriteKindCount, const SGroundHeightQuery& groundHeight)
        : m_rGrid(grid), m_iSpriteKindCount(spriteKindCount), m_fnGroundHeight(groundHeight)
    {
    }

    void operator()(const SMapTreeArea& area)
    {
        platform::SeedRandom(static_cast<uint32_t>(area.seed));
        if (!area.PlantsTrees())
            return;
        // All places are drawn before the first tree's variant. DrawTree runs also for a place
        // that Plant then rejects, so the grid's bounds do not affect the draws.
        for (const SMapPoint& place : DrawPlaces(area))
            Plant(DrawTree(area), ToRendererUnits(place));
    }

    // A single tree is not planted, but it shifts the density classes of those that follow.
    void operator()(const SMapSingleTree& tree)
    {
        if (FindCell(ToRendererUnits(tree.position)))
            NextSerial(static_cast<int16_t>(tree.kind));
    }

    void GiveTreesToGrid() const { m_rGrid.SetTrees(m_aCells, m_aTrees); }

private:
    static SMapPoint ToRendererUnits(const SMapPoint& place)
    {
        return {place.x * kRendererUnitsPerZoneUnit, place.z * kRendererUnitsPerZoneUnit};
    }

    void Plant(SD3D6TreeInstance tree, const SMapPoint& place)
    {
        // FindCell alone would accept a place slightly before the first cell, because the
        // conversion to int drops the fraction. A NaN coordinate fails here too, before it is
        // converted.
        const bool inside = place.x >= 0.0f && place.x < IntToFloat(m_rGrid.GetWidth()) * m_rGrid.GetCellSize() &&
                            place.z >= 0.0f && place.z < IntToFloat(m_rGrid.GetHeight()) * m_rGrid.GetCellSize();
        SD3D6Cell* cell = inside ? FindCell(place) : nullptr;
        if (!cell)
            return;
        tree.position = {place.x, m_fnGroundHeight(place.x, place.z), place.z};
        // Taken only once the tree has a cell, so rejected trees leave no gaps in the density
        // classes.
        tree.serial = NextSerial(tree.kind);
        // Must come before the tree is copied into m_aTrees, as it writes the index of the
        // placement into it.
        if (tree.kind >= m_iSpriteKindCount)
            m_rGrid.ResetTreePlacement(tree);
        m_aCells.push_back(static_cast<uint32_t>(cell - m_rGrid.GetCells().data()));
        m_aTrees.push_back(tree);
    }

    SD3D6Cell* FindCell(const SMapPoint& place)
    {
        const SVector& origin = m_rGrid.GetGridOrigin();
        return m_rGrid.FindCell(FloatToInt((place.x - origin.x) / m_rGrid.GetCellSize()),
                                FloatToInt((place.z - origin.z) / m_rGrid.GetCellSize()));
    }

    // Sprites and models count separately. The wrap from 255 to 0 does not disturb the four
    // density classes, since 256 is a multiple of 4.
    uint8_t NextSerial(int16_t kind) { return kind < m_iSpriteKindCount ? m_uSpriteSerial++ : m_uModelSerial++; }

    SWorldGrid& m_rGrid;
    int m_iSpriteKindCount;
    const SGroundHeightQuery& m_fnGroundHeight;
    uint8_t m_uSpriteSerial = 0;
    uint8_t m_uModelSerial = 0;
    // The trees in the order they were planted, with the index of each one's cell.
    std::vector<uint32_t> m_aCells;
    std::vector<SD3D6TreeInstance> m_aTrees;
};

} // namespace

void PlantTrees(const SZoneContents& zone, SWorldGrid& grid, const SGroundHeightQuery& groundHeight)
{
    // The old trees keep indices into the emptied list until GiveTreesToGrid replaces them, so no
    // placement may be looked up in between.
    grid.ClearTreePlacements();
    Planter planter(grid, static_cast<int>(zone.spriteTreeNames.size()), groundHeight);
    // The planter is passed as an lvalue, so its serials and trees carry on from record to record.
    for (const SMapTQ3Tree& record : zone.trees)
        std::visit(planter, record);
    planter.GiveTreesToGrid();
}
