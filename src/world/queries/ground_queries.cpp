/*
 * Finds ground and water by testing a point against the first triangles of a single cell's
 * polygons. One search takes the highest match, another stops at the first. The actors' highest
 * matches go through a table of answers, keyed by build, surface and exact coordinates, while the
 * renderer's are searched anew. Where no ground covers a point, GetGroundHeight, GetSurfaceHeight
 * and PlaceOnGround can continue a nearby triangle; the other public queries leave their result
 * null or untouched, or use the water alone.
 */
#include "world/queries/ground_queries.h"

#include <bit>

namespace {

bool IsTriangleOf(const SD3D6CellPolygon& polygon, SSurfaceKind surface)
{
    return polygon.kind == SPolygonKind::Triangles && polygon.surface == surface;
}

} // namespace

float SGroundQueries::GetGroundHeight(double x, double z, SGroundAsker asker) const
{
    const std::optional<Cover> ground = FindHighest(SSurfaceKind::Ground, x, z, asker);
    return ground ? ground->height : ContinueNearestGround(x, z);
}

double SGroundQueries::GetSurfaceHeight(double x, double z, SGroundAsker asker) const
{
    // Water wins even where it lies below the ground. A cell without water skips the search.
    const auto water = GetNearestCell(x, z).HasWater() ? FindHighest(SSurfaceKind::Water, x, z, asker) : std::nullopt;
    return water ? water->height : GetGroundHeight(x, z, asker);
}

void SGroundQueries::GetGroundAndWaterHeight(double x, double z, double& ground, double& water,
                                             SGroundAsker asker) const
{
    const std::optional<Cover> bed = FindHighest(SSurfaceKind::Ground, x, z, asker);
    const std::optional<Cover> surface = FindHighest(SSurfaceKind::Water, x, z, asker);
    // Without either surface the caller's variables keep their values, so they must be set
    // beforehand. With a bed at 12 and no water, both become 12.
    if (!bed && !surface)
        return;
    ground = (bed ? bed : surface)->height;
    water = (surface ? surface : bed)->height;
}

void SGroundQueries::PlaceOnGround(float x, float z, SD3D6LitVertex& vertex) const
{
    const std::optional<Cover> ground = FindHighest(SSurfaceKind::Ground, x, z);
    vertex.position = {x, ground ? ground->height : ContinueNearestGround(x, z), z};
    vertex.normal = ground ? m_rGrid.GetFirstPlane(*ground->polygon).GetNormal() : SVector{0.0f, 1.0f, 0.0f};
    vertex.u2 = vertex.u;
    vertex.v2 = vertex.v;
}

void SGroundQueries::GetGroundTexCoord(double x, double z, double& u, double& v) const
{
    const std::optional<Cover> ground = FindFirstGround(GetNearestCell(x, z), x, z);
    if (!ground)
        return;
    const auto vertexAt = [&](int index) {
        const SD3D6Corner& corner = m_rGrid.GetCorners(*ground->polygon)[index];
        return SD3D6LitVertex{.position = m_rGrid.GetPosition(corner), .u = corner.u, .v = corner.v};
    };
    SD3D6LitVertex point{.position = {static_cast<float>(x), ground->height, static_cast<float>(z)}};
    InterpolateVertexAt(vertexAt(0), vertexAt(1), vertexAt(2), point);
    u = point.u;
    v = point.v;
}

SD3D6CellPolygon* SGroundQueries::FindGroundPolygon(float x, float z) const
{
    // The column and row are not pulled to the nearest ones here, and a missing cell yields null.
    const SD3D6Cell* cell = m_rGrid.FindCell(m_rGrid.GetColumn(x), m_rGrid.GetRow(z));
    const std::optional<Cover> ground = cell ? FindFirstGround(*cell, x, z) : std::nullopt;
    return ground ? ground->polygon : nullptr;
}

const SD3D6Cell& SGroundQueries::GetNearestCell(double x, double z) const
{
    // Static, since a reference to it is returned. Having no polygons, it lets the callers' loops
    // run without a check for a world.
    static const SD3D6Cell kNoCell;
    return m_rGrid.IsLoaded() ? *m_rGrid.FindCell(m_rGrid.GetNearestColumn(x), m_rGrid.GetNearestRow(z)) : kNoCell;
}

std::optional<float> SGroundQueries::GetHeightOn(const SD3D6CellPolygon& polygon, SSurfaceKind surface, double x,
                                                 double z) const
{
    if (!IsTriangleOf(polygon, surface))
        return std::nullopt;
    return TriangleHeightAt(static_cast<float>(x), static_cast<float>(z), GetFirstTriangle(m_rGrid, polygon));
}

std::optional<SGroundQueries::Cover> SGroundQueries::FindFirstGround(const SD3D6Cell& cell, double x, double z) const
{
    for (SD3D6CellPolygon& polygon : cell.polygons) {
        if (const std::optional<float> height = GetHeightOn(polygon, SSurfaceKind::Ground, x, z))
            return Cover{&polygon, *height};
    }
    return std::nullopt;
}

std::optional<SGroundQueries::Cover> SGroundQueries::FindHighest(SSurfaceKind surface, double x, double z,
                                                                 SGroundAsker asker) const
{
    const uint32_t build = m_rGrid.GetBuild();
    // Build 0 marks an unused answer, so nothing may be stored under it.
    if (asker != SGroundAsker::Actors || build == 0 || !m_rGrid.IsLoaded())
        return SearchHighest(surface, x, z);
    // Comparing bits makes 0.0 and -0.0 two points, which costs a second search but changes no
    // height.
    const auto bitsX = std::bit_cast<uint64_t>(x), bitsZ = std::bit_cast<uint64_t>(z);
    constexpr uint64_t kMixer = 0x9E3779B97F4A7C15; // odd, with its bits well spread
    // A product carries its factors' bits only upward, so the pair is chosen by the highest bits. The
    // ground and the water under one point are asked together: they never take each other's place.
    const uint64_t mixed = (bitsX * kMixer ^ bitsZ) * kMixer;
    // Half of 1024 is 512, with 9 trailing zeros, so a shift by 55 leaves a pair from 0 to 511.
    // The surface's number must be 0 or 1 to stay within the pair.
    const size_t pair = mixed >> (64 - std::countr_zero(kAnswers / 2));
    Answer& answer = m_aAnswers[pair * 2 + static_cast<size_t>(surface)];
    // Different points can share a place, so the whole key is compared and the newcomer replaces
    // the other. A search that found nothing is kept as well and need not be repeated.
    if (answer.build != build || answer.surface != surface || answer.x != bitsX || answer.z != bitsZ)
        answer = {build, surface, bitsX, bitsZ, SearchHighest(surface, x, z)};
    return answer.cover;
}

std::optional<SGroundQueries::Cover> SGroundQueries::SearchHighest(SSurfaceKind surface, double x, double z) const
{
    std::optional<Cover> highest;
    for (SD3D6CellPolygon& polygon : GetNearestCell(x, z).polygons) {
        const std::optional<float> height = GetHeightOn(polygon, surface, x, z);
        // Strictly higher, so of equal heights the first in the cell's order stays.
        if (height && (!highest || *height > highest->height))
            highest = Cover{&polygon, *height};
    }
    return highest;
}

// No higher or lower than the triangle's corners.
float SGroundQueries::ContinueNearestGround(double x, double z) const
{
    float height = 0.0f;
    double nearest = std::numeric_limits<float>::max();
    for (const SD3D6CellPolygon& polygon : GetNearestCell(x, z).polygons) {
        if (!IsTriangleOf(polygon, SSurfaceKind::Ground))
            continue;
        const SGroundTriangle triangle = GetFirstTriangle(m_rGrid, polygon);
        // GetPlaneHeight would divide by zero on a vertical plane.
        if (triangle.plane.b == 0.0f)
            continue;
        const STriangle& corners = triangle.corners;
        // The distance is to the centre, not the border, so a small triangle may win over a large
        // one whose edge is closer.
        const SVector centre = (corners[0] + corners[1] + corners[2]) / 3.0f;
        if (const double distance = std::hypot(x - centre.x, z - centre.z); distance < nearest) {
            nearest = distance;
            // Where the plane has climbed to 40 at the point but the corners lie between 10 and
            // 25, the result is 25.
            height = std::clamp(GetPlaneHeight(static_cast<float>(x), static_cast<float>(z), triangle),
                                GetLowest(corners, &SVector::y), GetHighest(corners, &SVector::y));
        }
    }
    return height;
}
