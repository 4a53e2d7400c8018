/*
 * Walks the visible cells and turns their triangles into draw items, each polygon number at most
 * once per call. Ground becomes batch items that point at the grid's own polygons. Water gets
 * fresh vertices from the frame buffer, since its texture drifts and its opacity depends on the
 * camera, and goes into the blend list with a depth key. It also leaves the water level in the
 * lists, from which the hunt frame places its mirror.
 */
#include "world/passes/ground_pass.h"

#include "world/passes/colors.h"
#include "world/passes/draw_context.h"
#include "world/passes/draw_lists.h"
#include "world/session/parser_state.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/zone/near_trees.h"
#include "world/zone/world_grid.h"

namespace {

// The entries of the offset table that move the water, so that it drifts in as many phases.
constexpr int kFirstWaterOffset = 10;
// Entries 10 to 14 of the table are used.
constexpr int kWaterPhases = 5;

} // namespace

void SGroundPass::Hunt_CollectPolygons(std::span<const uint16_t> cells, const SFrameView& view)
{
    constexpr int kBitsAWord = 64;

    const SStageTimer timer(m_Parts.context, SRenderStage::Terrain);
    // Rounded up to whole words, so 65 polygons take two. Assigning zeros also forgets the marks
    // of the previous call.
    m_aSeen.assign((static_cast<std::size_t>(m_Parts.grid.GetPolygonCount()) + kBitsAWord - 1) / kBitsAWord, 0);

    // From copies: a store of an item could otherwise be taken to change the grid or the marks.
    const std::span<const SD3D6Cell> gridCells = m_Parts.grid.GetCells();
    uint64_t* const seen = m_aSeen.data();
    for (const uint16_t cell : cells) {
        for (const SD3D6CellPolygon& polygon : gridCells[cell].polygons) {
            uint64_t& word = seen[static_cast<uint32_t>(polygon.number) / kBitsAWord];
            const uint64_t bit = uint64_t{1} << (static_cast<uint32_t>(polygon.number) % kBitsAWord);
            if ((word & bit) != 0 || polygon.kind != SPolygonKind::Triangles)
                continue;
            word |= bit;
            if (polygon.surface == SSurfaceKind::Water)
                AddWater(polygon, view);
            else
                m_rLists.AddBatchItem({SD3D6DrawItem::Kind::GroundPolygon, static_cast<int16_t>(polygon.textureIndex),
                                       SDrawLists::kTriangleVertices, &polygon});
        }
    }
}

void SGroundPass::AddWater(const SD3D6CellPolygon& polygon, const SFrameView& view)
{
    // When the buffer has no room, this triangle is left out, and the water level is not set from
    // it.
    SD3D6LitVertex* vertices = m_rLists.frameVertices.Take(SDrawLists::kTriangleVertices);
    if (!vertices)
        return;

    for (int i = 0; i < SDrawLists::kTriangleVertices; ++i) {
        const SD3D6Corner& corner = m_Parts.grid.GetCorners(polygon)[i];
        const SD3D6Vertex& vertex = m_Parts.grid.GetVertices()[corner.vertex];
        // The phase follows from the vertex number, so triangles that share a vertex shift it
        // alike. Vertex 7 has phase 2 and reads entry 12.
        const SVector& drift = m_Parts.state.offsetTable[kFirstWaterOffset + corner.vertex % kWaterPhases];
        vertices[i] = MakeLitVertex(vertex.position, vertex.normal, corner.u + drift.x, corner.v + drift.y);
        vertices[i].color = Hunt_WaterVertexColour(corner, view);
    }
    m_rLists.waterLevel = std::max({vertices[0].position.y, vertices[1].position.y, vertices[2].position.y});
    m_rLists.AddBlendItem({SD3D6DrawItem::Kind::WaterTriangle, static_cast<int16_t>(polygon.textureIndex),
                           SDrawLists::kTriangleVertices, vertices},
                          view.GetDepthKey(GetCentroid(vertices)) + SDrawLists::kUnderWaterBias);
}

// Near water is seen through; from 768 units on it is opaque.
uint32_t SGroundPass::Hunt_WaterVertexColour(const SD3D6Corner& corner, const SFrameView& view) const
{
    constexpr float kAlphaPerUnit = 255.0f / 768.0f;
    constexpr int kLeastAlpha = 112;

    const SEngineSettings& settings = m_Parts.settings.hunt;
    const int least = settings.reflection > 0 ? settings.minAlphaWaterRefl : kLeastAlpha;
    // At 384 units the alpha is 127.5. At 100 units it would be about 33, so without reflection
    // the least value of 112 takes its place, as it does up to about 337 units.
    const float alpha = view.position.Distance(m_Parts.grid.GetPosition(corner)) * kAlphaPerUnit;
    return MakeGrey(ToChannel(std::max(alpha, IntToFloat(least))),
                    m_Parts.nearTrees.GetVertices()[corner.vertex].shade);
}
