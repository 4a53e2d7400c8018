/*
 * Finds the ground triangles that a shadow falls on, and makes a textured mesh of them. A line of
 * light is followed from cell to cell until it crosses a triangle, while the area under a caster
 * is gathered from the cells of its ground box. Both ways end in AddShadowHit, which keeps repeats
 * out of the caster's hits. A hit holds a pointer to a polygon and places among its corners, not
 * vertices, so the later steps need the same grid, with its polygons where they were. The caster's
 * box and clip planes must be set before the gathering, and its matrix before the mesh is built.
 */
#include "world/shadows/shadow_ground.h"

#include "world/queries/ground_queries.h"
#include "world/shadows/shadow_pool.h"

namespace {

// What is smaller counts as nothing.
constexpr double kTiny = 1e-9;

using CornerPlaces = std::array<int32_t, 3>;

// A strip of 5 corners holds 3 triangles, each sharing two corners with the one before. Kinds
// other than these two give 0, so no line can hit them.
int GetTriangleCount(const SD3D6CellPolygon& polygon)
{
    if (polygon.kind == SPolygonKind::Strip)
        return static_cast<int>(polygon.cornerCount) - 2;
    return polygon.kind == SPolygonKind::Triangles ? 1 : 0;
}

// The grid keeps no planes for strips.
SGroundTriangle GetTriangle(const SWorldGrid& grid, const SD3D6CellPolygon& polygon, CornerPlaces places)
{
    if (polygon.kind == SPolygonKind::Triangles)
        return GetFirstTriangle(grid, polygon);
    const auto at = [&](int corner) { return grid.GetPosition(grid.GetCorners(polygon)[places[corner]]); };
    return {{at(0), at(1), at(2)}, PlaneThrough(at(0), at(1), at(2))};
}

// `findPoint` is asked for each triangle of the cell, until it gives a point that is new.
template <class PointFinder>
bool AddFirstHit(const SWorldGrid& grid, const SD3D6Cell* cell, SD3D6ShadowCaster& caster, PointFinder findPoint)
{
    if (!cell)
        return false;
    for (const SD3D6CellPolygon& polygon : cell->polygons) {
        for (int j = 0; j < GetTriangleCount(polygon); ++j) {
            // Neighbours in a strip wind opposite ways. Swapping the last two corners of the odd
            // ones, as in {1, 3, 2} for j = 1, makes all face the same way.
            const CornerPlaces places = j % 2 ? CornerPlaces{j, j + 2, j + 1} : CornerPlaces{j, j + 1, j + 2};
            const std::optional<SVector> point = findPoint(GetTriangle(grid, polygon, places));
            // A point that the caster has already does not end the search: the next triangle is
            // tried.
            if (point && AddShadowHit(grid, caster, polygon, places, &*point))
                return true;
        }
    }
    return false;
}

// Also behind the point: the corner of a box may lie under the ground. The hit is in the triangle's plane,
// so its height needs no test, which on level ground would turn on the last bit.
std::optional<SVector> CrossTriangle(const SVector& point, const SVector& direction, float maxDistanceSquared,
                                     const SGroundTriangle& triangle)
{
    const SVector normal = triangle.plane.GetNormal();
    const float approach = normal.Dot(direction);
    // A line along the plane has no single crossing, and an upright triangle has no height to
    // stand on.
    if (std::abs(approach) <= kTiny || normal.y == 0.0f)
        return std::nullopt;
    const SVector hit = point + direction * (normal.Dot(triangle.corners[0] - point) / approach);
    // Written as a negated "less than" so that a distance that is not a number is refused too.
    if (!(hit.DistanceSquared(point) < maxDistanceSquared) || !IsOnTriangle(hit, triangle.corners, kTiny))
        return std::nullopt;
    return hit;
}

// One coordinate of a march. It counts cells, so that a point on a boundary cannot hold it up.
class MarchAxis {
public:
    MarchAxis(float offset, float speed, float cellSize, int cellCount)
        : m_dOffset(offset), m_dSpeed(speed), m_dCellSize(cellSize), m_iCellCount(cellCount),
          m_iCell(FloatToInt(std::floor(offset / cellSize)))
    {
    }

    int GetCell() const { return m_iCell; }
    // In multiples of the direction, from the start.
    double GetExitTime() const
    {
        // A line that hardly moves along this axis never leaves its cell by it, so the other axis
        // is always the nearer one.
        if (!(std::abs(m_dSpeed) >= kTiny))
            return std::numeric_limits<double>::infinity();
        // In cell 2 of size 10, at offset 25, a speed of 5 gives (30 - 25) / 5 = 1, and a speed of
        // -5 gives (20 - 25) / -5 = 1.
        return ((m_iCell + (m_dSpeed > 0.0 ? 1.0 : 0.0)) * m_dCellSize - m_dOffset) / m_dSpeed;
    }
    // False when that leaves the grid behind.
    bool Advance()
    {
        // Only the edge ahead counts, so a line that starts outside the grid can still walk in.
        if (m_dSpeed > 0.0 ? m_iCell >= m_iCellCount - 1 : m_iCell <= 0)
            return false;
        m_iCell += m_dSpeed > 0.0 ? 1 : -1;
        return true;
    }

private:
    double m_dOffset;
    double m_dSpeed;
    double m_dCellSize;
    int m_iCellCount;
    int m_iCell;
};

bool March(const SWorldGrid& grid, const SVector& point, const SVector& direction, float maxDistanceSquared,
           SD3D6ShadowCaster& caster)
{
    const SVector offset = point - grid.GetGridOrigin();
    MarchAxis x(offset.x, direction.x, grid.GetCellSize(), grid.GetWidth());
    MarchAxis z(offset.z, direction.z, grid.GetCellSize(), grid.GetHeight());
    const auto cross = [&](const SGroundTriangle& triangle) {
        return CrossTriangle(point, direction, maxDistanceSquared, triangle);
    };
    while (!AddFirstHit(grid, grid.FindCell(x.GetCell(), z.GetCell()), caster, cross)) {
        // The axis whose boundary comes first takes the step. At a corner both times are equal: z
        // steps now and x in the next round, so no cell is jumped.
        MarchAxis& next = z.GetExitTime() <= x.GetExitTime() ? z : x;
        const double time = next.GetExitTime();
        // The time is in multiples of the direction, hence its squared length. For an upright line
        // both times are infinite, and the march ends here after one cell.
        if (!(time * time * direction.LengthSquared() < maxDistanceSquared) || !next.Advance())
            return false;
    }
    return true;
}

bool IsClippedAway(const STriangle& corners, std::span<const SPlane> planes)
{
    // All three corners must be behind the same plane. A triangle with corners behind different
    // planes stays, as part of it may still be inside.
    return std::ranges::any_of(planes, [&](const SPlane& plane) {
        return std::ranges::all_of(corners, [&](const SVector& corner) { return plane.Evaluate(corner) < 0.0f; });
    });
}

} // namespace

bool AddShadowHit(const SWorldGrid& grid, SD3D6ShadowCaster& caster, const SD3D6CellPolygon& polygon,
                  CornerPlaces corners, const SVector* point)
{
    const SD3D6ShadowHit hit{&polygon, corners, point ? *point : SVector{}};
    const auto isSame = [&](const SD3D6ShadowHit& known) {
        for (int corner = 0; corner < 3; ++corner) {
            // Compares vertices, not polygons, and place by place: the same three in another order
            // count as another triangle.
            if (grid.GetCorners(*known.polygon)[known.corners[corner]].vertex !=
                grid.GetCorners(polygon)[corners[corner]].vertex)
                return false;
        }
        const SVector apart = known.point - hit.point;
        // Without a point the same triangle is enough. With one, a hit on it counts as new when it
        // is a unit or more away along some axis.
        return !point || std::max({std::abs(apart.x), std::abs(apart.y), std::abs(apart.z)}) < 1.0f;
    };
    if (std::ranges::any_of(caster.hits, isSame))
        return false;
    caster.hits.push_back(hit);
    return true;
}

bool TraceShadowToGround(const SWorldGrid& grid, const SVector& point, const SVector& direction,
                         float maxDistanceSquared, SD3D6ShadowCaster& caster)
{
    if (!grid.IsLoaded())
        return false;
    if (March(grid, point, direction, maxDistanceSquared, caster))
        return true;

    // Scales by the level part of the direction alone: for (0.6, -0.8, 0) and a squared distance
    // of 100, the factor is 10 / 0.6 and x moves by 10. An upright line stays above its own place.
    const float level = std::hypot(direction.x, direction.z);
    const SVector far = point + direction * (SquareRoot(maxDistanceSquared) / (level == 0.0f ? 1.0f : level));
    return AddFirstHit(grid, grid.FindCell(grid.GetColumn(far.x), grid.GetRow(far.z)), caster,
                       [&far](const SGroundTriangle& triangle) -> std::optional<SVector> {
                           const std::optional<float> height = TriangleHeightAt(far.x, far.z, triangle);
                           return height ? std::optional(SVector{far.x, *height, far.z}) : std::nullopt;
                       });
}

void CollectShadowTriangles(const SWorldGrid& grid, SD3D6ShadowCaster& caster)
{
    if (!grid.IsLoaded())
        return;
    const auto& [least, most] = caster.groundBox;
    for (int z = grid.GetNearestRow(least.z); z <= grid.GetNearestRow(most.z); ++z) {
        for (int x = grid.GetNearestColumn(least.x); x <= grid.GetNearestColumn(most.x); ++x) {
            for (const SD3D6CellPolygon& polygon : grid.FindCell(x, z)->polygons) {
                // Strips and water take no part here, though a traced line can hit both.
                if (polygon.kind == SPolygonKind::Triangles && polygon.surface != SSurfaceKind::Water &&
                    !IsClippedAway(GetFirstTriangle(grid, polygon).corners, caster.clipPlanes))
                    AddShadowHit(grid, caster, polygon, {0, 1, 2}, nullptr);
            }
        }
    }
}

void BuildShadowMesh(const SWorldGrid& grid, const SD3D6ShadowCaster& caster, SD3D6ShadowSlot& slot)
{
    // Keeps the mesh out of the plane of the ground it copies, where the two would compete in the
    // depth test.
    constexpr SVector kLiftAboveGround{0.0f, 0.25f, 0.0f};

    slot.mesh.clear();
    for (const SD3D6ShadowHit& hit : caster.hits) {
        for (const int32_t corner : hit.corners) {
            const SD3D6Vertex& vertex = grid.GetVertices()[grid.GetCorners(*hit.polygon)[corner].vertex];
            const SVector position = vertex.position + kLiftAboveGround;
            // Taken from the lifted position, so that the texture fits the mesh as it is drawn.
            const SVector seen = caster.shadowMatrix.TransformPoint(position);
            slot.mesh.push_back({position, vertex.normal, {seen.x, seen.y}});
        }
    }
}
