#include "world/passes/triangle_stream.h"

#include "models/model/model_data.h"
#include "platform/gpu/device.h"
#include "world/records/particles.h"
#include "world/textures/texture_object.h"

#include <algorithm>

namespace {

constexpr uint16_t kTriangleIndices[] = {0, 1, 2};
constexpr uint16_t kQuadIndices[] = {0, 1, 2, 1, 3, 2};

// A sprite's texture coordinates stay clear of the picture's border.
constexpr float kNearBorder = 0.005f;
constexpr float kFarBorder = 0.995f;

} // namespace

void STriangleStream::SetRepeat(const SD3D6Lock& texture)
{
    const SD3DStageStates& second = texture.GetStateBlock().stages[1];
    m_fRepeatU = second.scaleU;
    m_fRepeatV = second.scaleV;
}

std::span<SD3D6LitVertex> STriangleStream::AddShapes(std::span<const SD3D6LitVertex> vertices,
                                                     std::size_t verticesPerShape,
                                                     std::span<const uint16_t> shapeIndices)
{
    const std::span<SD3D6LitVertex> copies = m_aBuffer.subspan(m_nCount, vertices.size());
    std::ranges::copy(vertices, copies.begin());
    for (const std::size_t end = m_nCount + vertices.size(); m_nCount < end; m_nCount += verticesPerShape) {
        for (const uint16_t index : shapeIndices)
            m_aIndices.push_back(static_cast<uint16_t>(m_nCount + index));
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

void STriangleStream::AddParticleMesh(const SParticleMesh& mesh)
{
    for (int corner = 0; corner < mesh.triangleCount * SDrawLists::kTriangleVertices; ++corner) {
        m_aIndices.push_back(static_cast<uint16_t>(m_nCount));
        m_aBuffer[m_nCount++] = mesh.vertices[mesh.indices[corner]];
    }
}

// A model's faces run clockwise, and that is the winding that textures cull unless they say otherwise.
void STriangleStream::AddModel(const SD3D6ModelBatch& batch, uint32_t color)
{
    // Written through plain pointers: a store of an index could otherwise be taken to change the mesh.
    const int faces = batch.mesh->FaceCount();
    const int16_t* corners = batch.mesh->cornerIndices.data();
    const std::size_t first = m_aIndices.size();
    m_aIndices.resize(first + std::size_t{3} * faces);
    uint16_t* indices = m_aIndices.data() + first;
    for (int face = 0; face < faces; ++face, corners += 3, indices += 3) {
        for (int i = 0; const int corner : {0, 2, 1})
            indices[i++] = static_cast<uint16_t>(m_nCount + corners[corner]);
    }
    for (const QFMRenderVertex& corner : batch.mesh->renderVertices) {
        const STransformedVertex& vertex = batch.vertices[corner.vertex];
        m_aBuffer[m_nCount++] = MakeVertex(vertex.position, vertex.normal, color, corner.u, corner.v);
    }
}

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

void STriangleStream::AddSpritePart(const SD3D6Sprite& sprite, const SpriteEdge& top, const SpriteEdge& bottom)
{
    const auto cornerAt = [&](const SpriteEdge& edge, bool right) {
        return SD3D6LitVertex{.position = (right ? sprite.rightBase : sprite.leftBase) + sprite.rise * edge.share,
                              .normal = m_Target.spriteNormal,
                              .color = edge.color,
                              .u = right ? kFarBorder : kNearBorder,
                              .v = edge.v,
                              .u2 = right ? m_fRepeatU : 0.0f,
                              .v2 = (1.0f - edge.share) * m_fRepeatV};
    };
    const SD3D6LitVertex quad[] = {cornerAt(top, true), cornerAt(top, false), cornerAt(bottom, true),
                                   cornerAt(bottom, false)};
    AddQuads(quad);
}

platform::Rect STriangleStream::GetPendingArea() const
{
    return m_Target.device->DrawnArea(platform::Primitive::TriangleList, m_aBuffer.first(m_nCount), m_aIndices);
}

void STriangleStream::Flush()
{
    if (m_nCount == 0)
        return;
    m_Target.device->DrawIndexedPrimitive(platform::Primitive::TriangleList, m_aBuffer.first(m_nCount), m_aIndices);
    *m_Target.vertexCounter += static_cast<int32_t>(m_nCount);
    *m_Target.triangleCounter += static_cast<int32_t>(m_aIndices.size() / SDrawLists::kTriangleVertices);
    m_nCount = 0;
    m_aIndices.clear();
}
