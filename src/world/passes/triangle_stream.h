// Gathers the triangles of many draw items into one draw. Both drawing passes write through one.
#pragma once

#include "platform/geometry.h"
#include "world/passes/draw_lists.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class SD3D6Lock;

namespace platform {
class Device;
}

class STriangleStream {
public:
    // What stays the same while a pass runs.
    struct Target {
        platform::Device* device = nullptr;
        int32_t* vertexCounter = nullptr; // each draw adds to both
        int32_t* triangleCounter = nullptr;
        SVector spriteNormal;
    };

    void SetTarget(const Target& target) { m_Target = target; }
    // Nothing may be pending. The caller must not add more than there is room for.
    void SetBuffer(std::span<SD3D6LitVertex> buffer) { m_aBuffer = buffer; }
    bool HasRoomFor(int vertexCount) const { return m_nCount + vertexCount <= m_aBuffer.size(); }
    // The second texture coordinates of what follows repeat as that texture's second stage asks.
    void SetRepeat(const SD3D6Lock& texture);

    // These two copy the vertices, and answer the copies.
    std::span<SD3D6LitVertex> AddTriangles(std::span<const SD3D6LitVertex> vertices);
    // Room for one triangle, drawn as it is wound, whose vertices the caller fills in.
    std::span<SD3D6LitVertex, 3> AddTriangle()
    {
        const std::size_t first = m_nCount;
        PutShape(AddIndices(std::size(kTriangleIndices)), first, kTriangleIndices);
        m_nCount = first + std::size(kTriangleIndices);
        return std::span<SD3D6LitVertex, 3>(m_aBuffer.data() + first, 3);
    }
    std::span<SD3D6LitVertex> AddQuads(std::span<const SD3D6LitVertex> vertices);
    void AddParticleMesh(const SParticleMesh& mesh);
    void AddModel(const SD3D6ModelBatch& batch, uint32_t color);
    void AddSpriteUpper(const SD3D6Sprite& sprite, uint32_t color);
    void AddSpriteLower(const SD3D6Sprite& sprite, uint32_t waterLineColor, uint32_t baseColor);

    SD3D6LitVertex MakeVertex(const SVector& position, const SVector& normal, uint32_t color, float u, float v) const
    {
        return {position, normal, color, u, v, u * m_fRepeatU, v * m_fRepeatV};
    }

    // Draws what is pending, with the device's states as they are now.
    void Flush();
    // The part of the target that the next Flush may touch.
    platform::Rect GetPendingArea() const;
    // What the next Flush draws: the first so many vertices of the buffer, by these indices.
    std::span<const uint16_t> GetPendingIndices() const { return std::span(m_aIndices).first(m_nIndexCount); }

private:
    // A level line across a sprite.
    struct SpriteEdge {
        float share; // of the height
        float v;
        uint32_t color;
    };

    static SpriteEdge GetWaterLine(const SD3D6Sprite& sprite, uint32_t color);
    void AddSpritePart(const SD3D6Sprite& sprite, const SpriteEdge& top, const SpriteEdge& bottom);
    template <std::size_t kShapeIndices>
    std::span<SD3D6LitVertex> AddShapes(std::span<const SD3D6LitVertex> vertices, std::size_t verticesPerShape,
                                        const uint16_t (&shapeIndices)[kShapeIndices]);
    static constexpr uint16_t kTriangleIndices[] = {0, 1, 2};

    // One shape's indices, from the vertex `first` on. Written out, as the compiler keeps a loop over so
    // few, which costs more than their stores.
    template <std::size_t kShapeIndices>
    static void PutShape(uint16_t* indices, std::size_t first, const uint16_t (&shapeIndices)[kShapeIndices])
    {
        [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>)
        {
            ((indices[kIndex] = static_cast<uint16_t>(first + shapeIndices[kIndex])), ...);
        }
        (std::make_index_sequence<kShapeIndices>());
    }

    // Room for that many more indices.
    uint16_t* AddIndices(std::size_t count)
    {
        const std::size_t first = m_nIndexCount;
        m_nIndexCount += count;
        if (m_nIndexCount > m_aIndices.size())
            GrowIndices();
        return m_aIndices.data() + first;
    }
    void GrowIndices();

    Target m_Target;
    std::span<SD3D6LitVertex> m_aBuffer;
    std::size_t m_nCount = 0;
    // Only grows, so that adding to a draw seldom allocates or clears; the first so many are pending.
    std::vector<uint16_t> m_aIndices;
    std::size_t m_nIndexCount = 0;
    float m_fRepeatU = 1.0f;
    float m_fRepeatV = 1.0f;
};
