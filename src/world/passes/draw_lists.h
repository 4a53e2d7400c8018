// What a frame is going to draw. The collecting passes (ground, objects, trees, shadows) fill the two
// lists and the buffers that their items point into; the batched and the blended pass draw them.
#pragma once

#include "world/device/vertices.h"
#include "world/geometry/transformed_vertex.h"
#include "world/passes/colors.h"
#include "world/session/frame_buffer.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

struct QFMRenderMesh;
struct SD3D6CellPolygon;
struct SParticleMesh;

// An upright picture that faces along the camera's yaw.
struct SD3D6Sprite {
    // An upright sprite whose base runs `halfWidth` to each side of `foot`.
    static SD3D6Sprite Standing(const SVector& foot, const SVector& halfWidth, float height)
    {
        return {.rightBase = foot + halfWidth, .leftBase = foot - halfWidth, .rise = {0.0f, height, 0.0f}};
    }

    SVector rightBase;
    SVector leftBase;
    SVector rise;                   // from the base to the top edge: the height, and the sway in x and z
    uint32_t lowerColor = 0xFFFFFF; // of the part under water, at its base
    uint32_t upperColor = 0xFFFFFF; // and at the water line
    float submersion = 0.0f;        // the share of the height that is under water
};

// A model's group at the detail level chosen for this object, or a decal on it.
struct SD3D6ModelBatch {
    const QFMRenderMesh* mesh = nullptr;
    const STransformedVertex* vertices = nullptr;
};

struct SD3D6DrawItem {
    enum class Kind : int16_t {
        GroundPolygon,  // an SD3D6CellPolygon
        ModelGroup,     // an SD3D6ModelBatch
        ParticleMesh,   // an SParticleMesh
        SpriteUpper,    // of an SD3D6Sprite, the part above the water line
        SpriteLower,    // and the part below
        Quads,          // frame vertices, four a quad
        Triangle,       // three frame vertices, as are the rest
        TreeTriangle,   // of a tree model with detail levels
        WaterTriangle,  // marks where the reflection shows
        ShadowTriangle, // takes no fog, and has no reflection
    };

    using Reference = std::variant<const SD3D6LitVertex*, const SD3D6CellPolygon*, const SD3D6ModelBatch*,
                                   const SParticleMesh*, const SD3D6Sprite*>;

    template <class Record>
    const Record* Get() const
    {
        return std::get<const Record*>(reference);
    }

    std::span<const SD3D6LitVertex> GetVertices() const
    {
        return {Get<SD3D6LitVertex>(), static_cast<std::size_t>(vertexCount)};
    }

    Kind kind = Kind::Triangle;
    int16_t texture = 0;
    int32_t vertexCount = 0; // that it adds to a draw
    Reference reference;
    // Both set by the list.
    float key = 0.0f;      // the list is drawn in ascending order
    uint32_t sequence = 0; // decides between equal keys, so that frames repeat
};

class SDrawLists {
public:
    static constexpr int kTriangleVertices = 3;
    static constexpr int kQuadVertices = 4;
    // Added to the depth keys, so that what stands above the water is blended over it, and the water
    // over the feet of the sprites that stand in it.
    static constexpr float kUnderWaterBias = -1000.0f; // the water's own as well
    static constexpr float kSpriteLowerBias = -2000.0f;

    // As made, there are no buffers. A map shot needs larger ones, by its view range in cells.
    void Allocate(int shotViewRange = 0);
    void Hunt_ResetDrawLists();

    // An item that does not fit is left out. Inline, as the ground and the trees add many a frame.
    void AddBatchItem(const SD3D6DrawItem& item)
    {
        const auto sequence = static_cast<uint32_t>(m_BatchList.GetCount());
        if (SD3D6DrawItem* added = m_BatchList.Take()) {
            *added = item;
            added->key = item.texture;
            added->sequence = sequence;
        }
    }
    void AddBlendItem(const SD3D6DrawItem& item, float depthKey);
    // By texture.
    void Hunt_SortBatchList();
    // From far to near.
    void Hunt_SortBlendList();

    std::span<const SD3D6DrawItem> GetBatchList() const { return m_BatchList.GetRecords(); }
    std::span<const SD3D6DrawItem> GetBlendList() const { return m_BlendList.GetRecords(); }

    SFrameBuffer<SD3D6Sprite> sprites;
    SFrameBuffer<SD3D6ModelBatch> modelBatches;
    SFrameBuffer<SD3D6LitVertex> frameVertices;
    SFrameBuffer<STransformedVertex> transformedVertices;
    // The top of the last water triangle; empty in a frame without water.
    std::optional<float> waterLevel;

private:
    SFrameBuffer<SD3D6DrawItem> m_BatchList;
    SFrameBuffer<SD3D6DrawItem> m_BlendList;
    // Room for sorting the batch list, reserved with it: only what a frame uses is touched.
    std::vector<SD3D6DrawItem> m_aSortBuffer;
};

// A white vertex with the same coordinates for both texture stages.
constexpr SD3D6LitVertex MakeLitVertex(const SVector& position, const SVector& normal, float u, float v)
{
    return {position, normal, kWhiteVertex, u, v, u, v};
}

// Of the three vertices from `first` on.
constexpr SVector GetCentroid(const SD3D6LitVertex* first)
{
    return (first[0].position + first[1].position + first[2].position) * 0.3333333f;
}
