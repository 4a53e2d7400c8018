/*
 * Computes a brightness for each ground vertex from the trees listed near it, treating a tree's
 * shadow as a line on the ground that darkens what lies close. A refresh compares the light with
 * that of the running sweep, finishes the previous slice and marks the next one. Drawing then uses
 * up the marks, first for visible cells and then by a cursor, and a mark is cleared as its vertex
 * is shaded, so the two routes never do the same work twice. The cached tip heights hold for one
 * light, so they are emptied whenever a new one comes into use.
 */
#include "world/passes/terrain_shading.h"

#include "core/utilities/calendar.h"
#include "world/passes/colors.h"
#include "world/queries/ground_queries.h"
#include "world/scene/celestial_tracks.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/zone/near_trees.h"
#include "world/zone/tree_kinds.h"
#include "world/zone/world_grid.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr float kShadeLength = 120.0f;
constexpr uint32_t kRefreshInterval = 15000; // milliseconds
// What one tree takes from a vertex's brightness at the most.
constexpr float kShadeScale = 40.0f;
constexpr float kBumpShadeScale = 26.0f;

} // namespace

bool IsWinter(const platform::LocalTime& date)
{
    return date.dayOfYear + 1 >= kFirstWinterDay;
}

// The projection is left unnormalised, so it is compared with the squared length. From (0,0,0) to
// (10,0,0), the point (4,3,0) gives 40 against 100, so the nearest point is at 0.4 of the way and
// the distance is 3. A segment without length gives 0 and returns early, before the division.
float PointSegmentDistance(const SVector& point, const SVector& start, const SVector& end)
{
    const SVector way = end - start;
    const float along = way.Dot(point - start);
    if (along <= 0.0f)
        return point.Distance(start);
    return point.Distance(along >= way.LengthSquared() ? end : start + way * (along / way.LengthSquared()));
}

void STerrainShading::ShadeAll()
{
    // Clearing the sweep also clears the time of the last refresh, so the next refresh runs
    // without waiting for the interval.
    m_Sweep = {};
    m_oSlice.reset();
    m_abInSlice.clear();
    Hunt_ShadeVertices(FindLight(kShadeLength, kShadeLength), 0, m_Parts.nearTrees.GetVertices().size());
}

// The slices are sized so that a sweep ends in three quarters of the time that the light took to turn.
void STerrainShading::Hunt_RefreshShading()
{
    constexpr float kLeastTurn = 0.0001f; // in the cosine: about 0.8 degrees
    constexpr std::size_t kSliceWithoutLength = 20;

    if (m_Sweep.lastRefresh && platform::Ticks() - *m_Sweep.lastRefresh < kRefreshInterval)
        return;
    const SStageTimer timer(m_Parts.context, SRenderStage::TreeShade);
    // Must come before the sweep and the marks change: what is left of the old slice still needs
    // its own light and its own marks.
    FinishSlice();

    ++m_Sweep.refreshes;
    const SVector& light = m_Parts.tracks.GetLightDirection();
    // Both directions are taken as unit vectors, so their dot product is 1 while the light stands
    // still. A new sweep starts again at vertex 0 and keeps the old one's count of refreshes, this
    // one included, as its measure.
    if (std::abs(light.Dot(m_Sweep.direction) - 1.0f) > kLeastTurn)
        m_Sweep = {.direction = light, .formerLength = m_Sweep.refreshes};

    const std::size_t total = m_Parts.nearTrees.GetVertices().size();
    // With 9000 vertices and a former length of 6, a slice is 9000 * 4 / 6 / 3 = 2000, so five
    // refreshes cover them all. With a former length of 1 it would be 12000, which the next line
    // cuts to the total.
    const std::size_t slice = m_Sweep.formerLength ? total * 4 / m_Sweep.formerLength / 3 : kSliceWithoutLength;
    const std::size_t end = std::min(m_Sweep.cursor + slice, total);
    if (m_Sweep.cursor < end) {
        m_oSlice = Slice{FindLight(m_Sweep.direction.x * kShadeLength, m_Sweep.direction.z * kShadeLength),
                         m_Sweep.cursor, end};
        m_abInSlice.assign(total, false);
        std::fill(m_abInSlice.begin() + static_cast<std::ptrdiff_t>(m_Sweep.cursor),
                  m_abInSlice.begin() + static_cast<std::ptrdiff_t>(end), true);
        // The tips are looked up by tree alone, so heights found under the former light would be
        // taken for this one's.
        m_aTips.fill({});
        ForgetCellsDone();
    }
    m_Sweep.cursor = end;
    m_Sweep.lastRefresh = platform::Ticks();
}

void STerrainShading::Hunt_ShadeSliceFor(std::span<const uint16_t> visibleCells)
{
    // A share that ends a slice of every vertex in a fraction of a second.
    constexpr std::size_t kVerticesAFrame = 2048;

    if (!m_oSlice)
        return;
    if (m_abInSlice.size() != m_Parts.nearTrees.GetVertices().size()) {
        m_oSlice.reset(); // the lists were built anew, and shaded with them
        return;
    }
    const std::span<const SD3D6Cell> cells = m_Parts.grid.GetCells();
    // Cell numbers mean nothing across a rebuild of the grid, even if the count of cells is the
    // same.
    if (m_abCellsDone.size() != cells.size() || m_nCellsBuild != m_Parts.grid.GetBuild())
        ForgetCellsDone();
    for (const uint16_t cell : visibleCells) {
        if (m_abCellsDone[cell])
            continue;
        // Marked even if none of its vertices were in the slice, since the slice gains no vertices
        // later.
        m_abCellsDone[cell] = true;
        for (const SD3D6CellPolygon& polygon : cells[cell].polygons)
            for (const SD3D6Corner& corner : m_Parts.grid.GetCorners(polygon))
                ShadeIfInSlice(corner.vertex);
    }
    Slice& slice = *m_oSlice;
    const std::size_t end = std::min(slice.cursor + kVerticesAFrame, slice.end);
    // The cursor also passes over vertices that a visible cell has already had shaded, and these
    // count toward the share. A slice of 5000 therefore ends within three calls, at 2048, 4096 and
    // 5000.
    for (; slice.cursor < end; ++slice.cursor)
        ShadeIfInSlice(slice.cursor);
    if (slice.cursor == slice.end) {
        // Ends the life of what `slice` refers to, so it can't be used below.
        m_oSlice.reset();
        m_abInSlice.clear();
    }
}

// A vertex leaves the slice once shaded and never comes back to it, so a cell needs looking at once.
void STerrainShading::ForgetCellsDone()
{
    m_abCellsDone.assign(m_Parts.grid.GetCells().size(), false);
    m_nCellsBuild = m_Parts.grid.GetBuild();
}

void STerrainShading::FinishSlice()
{
    if (!m_oSlice)
        return;
    // A different size means that the lists were rebuilt, so the old marks no longer fit and are
    // dropped unused.
    if (m_abInSlice.size() == m_Parts.nearTrees.GetVertices().size())
        for (std::size_t index = m_oSlice->cursor; index < m_oSlice->end; ++index)
            ShadeIfInSlice(index);
    m_oSlice.reset();
    m_abInSlice.clear();
}

STerrainShading::Light STerrainShading::FindLight(float dx, float dz) const
{
    return {
        .dx = dx, .dz = dz, .winter = IsWinter(m_Parts.context.GetGameTime()), .bump = m_Parts.settings.terrainBump};
}

void STerrainShading::Hunt_ShadeVertices(const Light& light, std::size_t first, std::size_t end)
{
    m_aTips.fill({});
    for (std::size_t index = first; index < end; ++index)
        ShadeVertex(light, index);
}

void STerrainShading::ShadeIfInSlice(std::size_t index)
{
    // The bounds check also covers the time without a slice, when the marks are empty; a set mark
    // implies that m_oSlice holds a light.
    if (index < m_abInSlice.size() && m_abInSlice[index]) {
        m_abInSlice[index] = false;
        ShadeVertex(m_oSlice->light, index);
    }
}

void STerrainShading::ShadeVertex(const Light& light, std::size_t index)
{
    const float shadeScale = light.bump && !light.winter ? kBumpShadeScale : kShadeScale;
    const auto getTipHeight = [&](const SD3D6TreeInstance& tree, float x, float z) {
        // A small cache with one place for each remainder of the tree's address. Two trees that
        // share a place push each other out, which costs another height lookup but never gives a
        // wrong height, as the pointer is compared.
        Tip& tip = m_aTips[reinterpret_cast<std::uintptr_t>(&tree) / sizeof(SD3D6TreeInstance) % m_aTips.size()];
        if (tip.tree != &tree)
            tip = {.tree = &tree, .height = m_Parts.ground.GetGroundHeight(x, z)};
        return tip.height;
    };

    SD3D6NearTrees& vertex = m_Parts.nearTrees.GetVertices()[index];
    // The near-tree lists and the grid's vertices run in parallel, so one index serves both.
    const SVector& position = m_Parts.grid.GetVertices()[index].position;
    float darkness = 0.0f;
    for (const SD3D6TreeInstance* tree : m_Parts.nearTrees.GetTrees(index)) {
        const STreeKind* kind = m_Parts.treeKinds.Find(tree->kind);
        if (!kind)
            continue;
        SVector tip = tree->position + SVector{light.dx, 0.0f, light.dz};
        tip.y = getTipHeight(*tree, tip.x, tip.z);
        const float reach = tree->GetSizeFactor() * kind->height;
        const float distance = PointSegmentDistance(position, tree->position, tip);
        // Darkness falls off linearly to nothing at the tree's reach, and trees add up. With a
        // reach of 10, a distance of 4 and a scale of 40, one tree takes 24; two such trees leave
        // 255 - 48 = 207, which a winter without bump halves to 103.
        if (distance < reach)
            darkness += (1.0f - distance / reach) * shadeScale;
    }
    vertex.shade = ToChannel(255.0f - darkness);
    if (light.winter && !light.bump)
        vertex.shade /= 2;
}
