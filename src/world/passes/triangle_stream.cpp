/*
 * Gathers shapes as vertices and 16-bit indices until Flush sends them to the device as one
 * indexed triangle list. Each Add method numbers its indices from the current vertex count, writes
 * its vertices there and moves the count on. None of them checks the vertex buffer, so callers
 * must ask HasRoomFor beforehand. SetTarget must come before sprites and Flush, which read what it
 * sets.
 */
#include "world/passes/triangle_stream.h"

#include "models/model/model_data.h"
#include "platform/gpu/device.h"
#include "world/records/particles.h"
#include "world/textures/texture_object.h"

#include <algorithm>

namespace {

// Both halves wind the same way and share the edge from 1 to 2, so a quad's vertices come as two
// rows, 0 and 1, then 2 and 3, not around its outline.
constexpr uint16_t kQuadIndices[] = {0, 1, 2, 1, 3, 2};

// A sprite's texture coordinates stay clear of the picture's border.
constexpr float kNearBorder = 0.005f;
constexpr float kFarBorder = 0.995f;

} // namespace

// The factors are multiplied into models and sprites as they are added, so a change leaves the
// pending ones as they were.
void STriangleStream::SetRepeat(const SD3D6Lock& texture)
{
    const SD3DStageStates& second = texture.GetStateBlock().stages[1];
    m_fRepeatU = second.scaleU;
    m_fRepeatV = second.scaleV;
}

void STriangleStream::GrowIndices()
{
    // The count already includes the new indices, so it alone sizes an empty vector, where
    // doubling gives 0. Resizing may move the storage, so a pointer from AddIndices holds only
    // until the next call.
    m_aIndices.resize(std::max(m_nIndexCount, 2 * m_aIndices.size()));
}

template <std::size_t kShapeIndices>
std::span<SD3D6LitVertex> STriangleStream::AddShapes(std::span<const SD3D6LitVertex> vertices,
                                                     std::size_t verticesPerShape,
                                                     const uint16_t (&shapeIndices)[kShapeIndices])
{
    const std::span<SD3D6LitVertex> copies = m_aBuffer.subspan(m_nCount, vertices.size());
    std::ranges::copy(vertices, copies.begin());
    // Two quads, 8 vertices, give (8 + 3) / 4 = 2 shapes and 12 indices. With 100 vertices
    // pending, the second quad starts at 104.
    const std::size_t shapes = (vertices.size() + verticesPerShape - 1) / verticesPerShape;
    uint16_t* indices = AddIndices(shapes * kShapeIndices);
    for (std::size_t shape = 0; shape < shapes; ++shape, m_nCount += verticesPerShape) {
        for (const uint16_t index : shapeIndices)
            *indices++ = static_cast<uint16_t>(m_nCount + index);
    }
    return copies;
}

std::span<SD3D6LitVertex> STriangleStream::AddTriangles(std::span<const SD3D6LitVertex> vertices)
{
    return AddShapes(vertices, SDrawLists::kTriangleVertices, kTriangleIndices);
}

std::span<SD3D6LitVertex> STriangleStream::AddQuads(std::span<const SD3D6LitVertex> vertices)
{
    return AddShapes(vertices, SDrawLists::kQuadVertices, kQuadIndices);
}

// Each corner gets a vertex of its own, so the buffer needs room for three per triangle. A
// negative triangle count adds nothing.
void STriangleStream::AddParticleMesh(const SParticleMesh& mesh)
{
    const int corners = std::max(mesh.triangleCount * SDrawLists::kTriangleVertices, 0);
    uint16_t* indices = AddIndices(static_cast<std::size_t>(corners));
    for (int corner = 0; corner < corners; ++corner) {
        *indices++ = static_cast<uint16_t>(m_nCount);
        m_aBuffer[m_nCount++] = mesh.vertices[mesh.indices[corner]];
    }
}

// A model's faces run clockwise, and that is the winding that textures cull unless they say otherwise.
void STriangleStream::AddModel(const SD3D6ModelBatch& batch, uint32_t color)
{
    // Written through plain pointers and from copies: a store could otherwise be taken to change the
    // mesh or the repeat.
    const int faces = batch.mesh->FaceCount();
    const int16_t* corners = batch.mesh->cornerIndices.data();
    uint16_t* indices = AddIndices(std::size_t{3} * faces);
    const auto first = static_cast<uint16_t>(m_nCount);
    for (int face = 0; face < faces; ++face, corners += 3, indices += 3) {
        // Swapping the last two corners turns the winding round: with 100 vertices pending, the
        // face 4, 5, 6 becomes 104, 106, 105.
        indices[0] = static_cast<uint16_t>(first + corners[0]);
        indices[1] = static_cast<uint16_t>(first + corners[2]);
        indices[2] = static_cast<uint16_t>(first + corners[1]);
    }
    const float repeatU = m_fRepeatU;
    const float repeatV = m_fRepeatV;
    const STransformedVertex* vertices = batch.vertices;
    SD3D6LitVertex* added = m_aBuffer.data() + m_nCount;
    // Several render vertices may name one transformed vertex with different texture coordinates,
    // so room is needed for renderVertices.
    for (const QFMRenderVertex& corner : batch.mesh->renderVertices) {
        const STransformedVertex& vertex = vertices[corner.vertex];
        *added++ = {vertex.position, vertex.normal, color, corner.u, corner.v, corner.u * repeatU, corner.v * repeatV};
    }
    m_nCount += batch.mesh->renderVertices.size();
}

// At a submersion of 0.5 the line lies at half the height, at v = 0.995 - 0.45 = 0.545. Both parts
// of a sprite take their common edge from here, so position and picture meet there.
STriangleStream::SpriteEdge STriangleStream::GetWaterLine(const SD3D6Sprite& sprite, uint32_t color)
{
    constexpr float kShareOfPicture = 0.9f;
    return {sprite.submersion, kFarBorder - kShareOfPicture * sprite.submersion, color};
}

void STriangleStream::AddSpriteUpper(const SD3D6Sprite& sprite, uint32_t color)
{
    AddSpritePart(sprite, {1.0f, kNearBorder, color}, GetWaterLine(sprite, color));
}

void STriangleStream::AddSpriteLower(const SD3D6Sprite& sprite, uint32_t waterLineColor, uint32_t baseColor)
{
    AddSpritePart(sprite, GetWaterLine(sprite, waterLineColor), {0.0f, kFarBorder, baseColor});
}

// Inline: trees give a frame hundreds of sprites.
[[gnu::always_inline]] inline void STriangleStream::AddSpritePart(const SD3D6Sprite& sprite, const SpriteEdge& top,
                                                                  const SpriteEdge& bottom)
{
    // From copies: a store of a corner could otherwise be taken to change the sprite or the stream.
    const SVector rightBase = sprite.rightBase, leftBase = sprite.leftBase, rise = sprite.rise;
    const SVector normal = m_Target.spriteNormal;
    const float repeatU = m_fRepeatU, repeatV = m_fRepeatV;
    const auto cornersAt = [&](const SpriteEdge& edge, SD3D6LitVertex* corners) {
        const SVector up = rise * edge.share;
        // Measured over the whole sprite and not the part: 0 at the top and the full repeat at the
        // base, so the second texture carries on across the water line.
        const float v2 = (1.0f - edge.share) * repeatV;
        corners[0] = {rightBase + up, normal, edge.color, kFarBorder, edge.v, repeatU, v2};
        corners[1] = {leftBase + up, normal, edge.color, kNearBorder, edge.v, 0.0f, v2};
    };
    uint16_t* indices = AddIndices(std::size(kQuadIndices));
    const auto first = static_cast<uint16_t>(m_nCount);
#pragma GCC unroll 6
    for (const uint16_t index : kQuadIndices)
        *indices++ = static_cast<uint16_t>(first + index);
    SD3D6LitVertex* quad = m_aBuffer.data() + m_nCount;
    cornersAt(top, quad);
    cornersAt(bottom, quad + 2);
    m_nCount += SDrawLists::kQuadVertices;
}

platform::Rect STriangleStream::GetPendingArea() const
{
    return m_Target.device->DrawnArea(platform::Primitive::TriangleList, m_aBuffer.first(m_nCount),
                                      GetPendingIndices());
}

void STriangleStream::Flush()
{
    if (m_nCount == 0)
        return;
    m_Target.device->DrawIndexedPrimitive(platform::Primitive::TriangleList, m_aBuffer.first(m_nCount),
                                          GetPendingIndices());
    *m_Target.vertexCounter += static_cast<int32_t>(m_nCount);
    *m_Target.triangleCounter += static_cast<int32_t>(m_nIndexCount / SDrawLists::kTriangleVertices);
    // Only the counts go back; the index storage, buffer, target and repeat stay for the next
    // draw.
    m_nCount = 0;
    m_nIndexCount = 0;
}
