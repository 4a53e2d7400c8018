/*
 * Converts a zone into the arrays that the renderer and the ground queries read. Init sets the
 * measures and makes empty cells; Build, which must follow with the same zone, fills the vertices,
 * corners and polygon records, sums a texture basis for each vertex and classifies each cell's
 * water. SetTrees sorts the planted trees by cell. Cells own neither polygons nor trees: they hold
 * spans into arrays laid out cell by cell, so an array must have its final size before its spans
 * are handed out.
 */
#include "world/zone/world_grid.h"

#include "world/records/actor_desc.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <stdexcept>

namespace {

// Channels are expected from 0 to 1 and are not clamped: a larger one would carry into its
// neighbour. Red 1, green 0.2 and blue 0 give 0xFF3300.
uint32_t PackCornerColor(const SMapCorner& corner)
{
    const auto level = [](float channel) { return static_cast<uint32_t>(FloatToInt(255.0f * channel)); };
    return (level(corner.red) << 16) + (level(corner.green) << 8) + level(corner.blue);
}

// The directions in which a triangle's u and v grow, and their cross product.
SD3D6VertexBasis GetTriangleBasis(const SWorldGrid& grid, std::span<const SD3D6Corner, 3> corners)
{
    constexpr float kSmallestTextureArea = 1e-12f;
    const SVector edge1 = grid.GetPosition(corners[1]) - grid.GetPosition(corners[0]);
    const SVector edge2 = grid.GetPosition(corners[2]) - grid.GetPosition(corners[0]);
    const float u1 = corners[1].u - corners[0].u, v1 = corners[1].v - corners[0].v;
    const float u2 = corners[2].u - corners[0].u, v2 = corners[2].v - corners[0].v;
    const float area = u1 * v2 - v1 * u2;
    // Written as a negation so that NaN is caught as well. The zero basis adds nothing to the
    // vertices' sums.
    if (!(std::abs(area) > kSmallestTextureArea))
        return {};

    // Solves edge1 = u1 * tangent + v1 * binormal and edge2 = u2 * tangent + v2 * binormal. The
    // results are not normalized, so a triangle with its texture stretched over more ground weighs
    // more in a vertex's sum.
    const SVector tangent = (edge1 * v2 - edge2 * v1) / area;
    const SVector binormal = (edge2 * u1 - edge1 * u2) / area;
    return {tangent, binormal, tangent.Cross(binormal)};
}

// To be run once for each vertex, after all triangles are summed; a second run would turn the
// binormal back.
void FinishBasis(SD3D6VertexBasis& basis, const SVector& vertexNormal, float minAgreement)
{
    basis.tangent.Normalize();
    basis.binormal = -basis.binormal.Normalized();
    basis.normal.Normalize();
    // The flip comes before the comparison: with a minimum of 0.5, an agreement of -0.8 becomes
    // 0.8 and is kept, while 0.3 gives way to the vertex normal.
    if (basis.normal.Dot(vertexNormal) < 0.0f)
        basis.normal.Negate();
    if (basis.normal.Dot(vertexNormal) < minAgreement)
        basis.normal = vertexNormal;
}

// Starts inside out, so the first height included becomes both ends.
struct HeightRange {
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -std::numeric_limits<float>::infinity();

    bool IsEmpty() const { return lowest > highest; }
    void Include(float height)
    {
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
};

SCellWater ClassifyWater(const HeightRange& ground, const HeightRange& water)
{
    if (water.IsEmpty())
        return SCellWater::None;
    // Has to precede the next test: the lowest point of empty ground is infinity, which would make
    // all water there count as None.
    if (ground.IsEmpty())
        return SCellWater::Open;
    if (water.highest <= ground.lowest)
        return SCellWater::None;
    // For ground from 0 to 10, water level at 0 is None, at 5 is Shore and at 10 is Open.
    return water.lowest < ground.highest ? SCellWater::Shore : SCellWater::Open;
}

} // namespace

void SWorldGrid::Init(const SZoneContents& zone)
{
    // Also drops the build number to 0 and empties the trees and marks of an earlier zone.
    Clear();
    m_iGridWidth = zone.gridWidth;
    m_iGridHeight = zone.gridHeight;
    m_iPolygonCount = static_cast<int>(zone.polygons.size());
    m_fCellSize = zone.cellSize * kRendererUnitsPerZoneUnit;
    m_fInvCellSize = Reciprocal(m_fCellSize);
    m_vGridOrigin = zone.origin;
    m_aCells.resize(zone.cells.size());
    m_aCellMarks.resize(zone.cells.size());
}

void SWorldGrid::Build(const SZoneContents& zone, float minBasisAgreement, const TextureChooser& chooseTexture)
{
    static std::atomic<uint32_t> s_nBuilds = 0;
    // The counter is shared by all grids and atomic, so grids built on different threads still get
    // different numbers.
    m_nBuild = ++s_nBuilds;
    // A large area holds hundreds of thousands of these, so each array is made at its size at once.
    m_aVertices.clear();
    m_aVertices.reserve(zone.vertices.size());
    for (const SMapVertex& vertex : zone.vertices)
        m_aVertices.push_back({vertex.position * kRendererUnitsPerZoneUnit, vertex.normal});
    m_aBases.assign(m_aVertices.size(), {});
    std::vector<bool> used(m_aVertices.size());

    // A large area has hundreds of thousands of polygons: each cell's records are made straight from the
    // zone's, without a record of each polygon in between.
    const std::vector<uint32_t> firstCorners = ConvertCorners(zone);
    m_aPolygons.clear();
    std::size_t cellPolygonCount = 0;
    for (const SMapCell& cell : zone.cells)
        cellPolygonCount += cell.polygons.size();
    m_aPolygons.reserve(cellPolygonCount);
    for (const SMapCell& cell : zone.cells) {
        for (int32_t number : cell.polygons) {
            const SMapPolygon& source = zone.polygons[number];
            SD3D6CellPolygon& polygon = m_aPolygons.emplace_back(MakePolygon(source, number, firstCorners[number]));
            // A polygon listed in two cells adds its triangles twice to its vertices' sums.
            AddToBases(polygon, used);
            polygon.textureIndex = static_cast<int16_t>(chooseTexture(source.material));
        }
    }

    // The records are complete by now, so no growth can move them from under the spans. Cells with
    // 2, 0 and 3 polygons get records 0 to 1, none, and 2 to 4, which relies on both loops taking
    // the cells in the same order.
    std::span<SD3D6CellPolygon> rest = m_aPolygons;
    for (std::size_t i = 0; i < zone.cells.size(); ++i) {
        m_aCells[i].polygons = rest.first(zone.cells[i].polygons.size());
        rest = rest.subspan(zone.cells[i].polygons.size());
        FindWater(m_aCells[i]);
    }
    for (std::size_t i = 0; i < m_aBases.size(); ++i) {
        // Vertices that no cell's polygon uses keep a zero basis.
        if (used[i])
            FinishBasis(m_aBases[i], m_aVertices[i].normal, minBasisAgreement);
    }
}

// The corners of all the zone's polygons, polygon by polygon. Returns where each polygon's begin.
std::vector<uint32_t> SWorldGrid::ConvertCorners(const SZoneContents& zone)
{
    std::vector<uint32_t> firstCorners;
    firstCorners.reserve(zone.polygons.size());
    std::size_t cornerCount = 0;
    for (const SMapPolygon& source : zone.polygons) {
        // The total was checked after the previous polygon, so the cast loses nothing. Polygons
        // with 3, 6 and 3 corners begin at 0, 3 and 9.
        firstCorners.push_back(static_cast<uint32_t>(cornerCount));
        cornerCount += source.corners.size();
        // A polygon finds its corners by a 32-bit index and count.
        if (cornerCount > std::numeric_limits<uint32_t>::max())
            throw std::length_error("the zone has more polygon corners than the grid can index");
    }
    m_aCorners.clear();
    m_aCorners.reserve(cornerCount);
    for (const SMapPolygon& source : zone.polygons) {
        for (const SMapCorner& corner : source.corners)
            m_aCorners.push_back({corner.vertex, PackCornerColor(corner), corner.u, corner.v});
    }
    return firstCorners;
}

// Without its texture.
SD3D6CellPolygon SWorldGrid::MakePolygon(const SMapPolygon& source, int32_t number, uint32_t firstCorner) const
{
    // ConvertCorners saw that every polygon's corners end within 32 bits.
    return {.kind = source.kind,
            .surface = source.surface,
            .number = number,
            .firstCorner = firstCorner,
            .cornerCount = static_cast<uint32_t>(source.corners.size())};
}

SPlane SWorldGrid::GetFirstPlane(const SD3D6CellPolygon& polygon) const
{
    if (polygon.kind != SPolygonKind::Triangles)
        return {};
    const auto corners = GetCorners(polygon);
    return PlaneThrough(GetPosition(corners[0]), GetPosition(corners[1]), GetPosition(corners[2]));
}

void SWorldGrid::AddToBases(const SD3D6CellPolygon& polygon, std::vector<bool>& used)
{
    // Done for every kind of polygon, before the return below, so that vertices without triangles
    // get their basis finished too.
    for (const SD3D6Corner& corner : GetCorners(polygon))
        used[corner.vertex] = true;
    if (polygon.kind != SPolygonKind::Triangles)
        return;

    // The corners form separate triangles, not a fan: six make two triangles, and one or two left
    // over are ignored.
    for (auto rest = GetCorners(polygon); rest.size() >= 3; rest = rest.subspan(3)) {
        const SD3D6VertexBasis triangle = GetTriangleBasis(*this, rest.first<3>());
        for (const SD3D6Corner& corner : rest.first<3>()) {
            SD3D6VertexBasis& sum = m_aBases[corner.vertex];
            sum.tangent += triangle.tangent;
            sum.binormal += triangle.binormal;
            sum.normal += triangle.normal;
        }
    }
}

void SWorldGrid::FindWater(SD3D6Cell& cell) const
{
    HeightRange ground, water;
    for (const SD3D6CellPolygon& polygon : cell.polygons) {
        for (const SD3D6Corner& corner : GetCorners(polygon)) {
            if (polygon.surface == SSurfaceKind::Ground)
                ground.Include(GetPosition(corner).y);
            else if (polygon.surface == SSurfaceKind::Water)
                water.Include(GetPosition(corner).y);
        }
    }
    // Without water the highest is minus infinity, which the maximum turns into 0; the level is
    // never negative.
    cell.waterLevel = std::max(0.0f, water.highest);
    cell.water = ClassifyWater(ground, water);
}

SVector SWorldGrid::GetGridExtent() const
{
    return m_vGridOrigin + SVector{IntToFloat(m_iGridWidth), 0.0f, IntToFloat(m_iGridHeight)} * m_fCellSize;
}

SVector SWorldGrid::GetSkyCentre() const
{
    const SVector extent = GetGridExtent();
    return m_vGridOrigin + SVector{0.5f * extent.x, 0.0f, 0.5f * extent.z};
}

// A tree that already has a place keeps its index, so resetting it again does not lengthen the
// list. The index must come from this grid, since the last list was cleared.
void SWorldGrid::ResetTreePlacement(SD3D6TreeInstance& tree)
{
    if (tree.placement == SD3D6TreeInstance::kNoPlacement) {
        tree.placement = static_cast<uint32_t>(m_aTreePlacements.size()); // at most one for each tree
        m_aTreePlacements.emplace_back();
    }
    m_aTreePlacements[tree.placement].reset();
}

// A counting sort that keeps the order within a cell. Both spans must be equally long, and each
// entry in `cells` must be a valid cell index.
void SWorldGrid::SetTrees(std::span<const uint32_t> cells, std::span<const SD3D6TreeInstance> trees)
{
    std::vector<uint32_t> next(m_aCells.size() + 1);
    // Counted one slot ahead, so that the running sum leaves each cell's start in its own slot.
    // Trees for cells 2, 0, 2 of three cells count as 0, 1, 0, 2 and sum to 0, 1, 1, 3.
    for (const uint32_t cell : cells)
        ++next[cell + 1];
    for (std::size_t i = 1; i < next.size(); ++i)
        next[i] += next[i - 1];
    m_aTrees.assign(trees.size(), {});
    // The spans are cut before the trees are placed, because placing them advances the starts.
    for (std::size_t i = 0; i < m_aCells.size(); ++i)
        m_aCells[i].trees = std::span(m_aTrees).subspan(next[i], next[i + 1] - next[i]);
    // In that example the trees go to slots 1, 0 and 2.
    for (std::size_t i = 0; i < trees.size(); ++i)
        m_aTrees[next[cells[i]]++] = trees[i];
}

void SWorldGrid::ClearCellMarks()
{
    // Costs only as much as the number of marked cells, not the size of the grid.
    for (const uint16_t cell : m_aMarkedCells)
        m_aCellMarks[cell] = 0;
    m_aMarkedCells.clear();
}
