// One mesh of an FMF file. It is stored at full detail, with its arrays in the order in which vertex
// splits add to them, so that a coarser mesh is a prefix of each array with a few fields rewritten.
#pragma once

#include "models/model/model_data.h"

#include <optional>
#include <string_view>

// A material, kept as the bytes of the file: only three of its fields have a known meaning.
struct IMATERIAL_TAG {
    static constexpr std::size_t kFlagOffset = 308;
    static constexpr std::size_t kTextureOffset = 312;
    static constexpr std::size_t kSize = 824;

    std::array<char, kSize> bytes{};

    std::string_view GetName() const;
    std::string_view GetTextureName() const;
    // Whether the material lists of this material carry a second array.
    bool HasSecondArray() const;
};

struct IMESH {
    enum Flag : uint32_t {
        kHasFaceRecords = 0x1,
        kHasMaterialLists = 0x2,
    };

    static constexpr std::size_t kNameSize = 256;
    // The flag of each extra block, in the file's order.
    static constexpr std::array<uint32_t, 4> kExtraBlockFlags{0x4, 0x10, 0x8, 0x20};

    using Face = std::array<uint32_t, 3>;

    struct FaceRecord {
        uint32_t material = 0;
        uint32_t reserved = 0;
        std::array<uint32_t, 3> textureVertices{};
        std::array<uint32_t, 3> vectors{};

        bool operator==(const FaceRecord&) const = default;
    };

    struct MaterialList {
        uint32_t material = 0;
        std::vector<uint32_t> first; // as long as the variable list at the same position
        std::vector<uint32_t> second;
    };

    struct ExtraBlock {
        uint32_t elementCount = 0;
        uint32_t elementSize = 0;
        std::vector<uint8_t> data;
    };

    std::string name = "IMESH No Name";
    // How much of each array the current level of detail uses.
    uint32_t vertexCount = 0;
    uint32_t faceCount = 0;
    uint32_t textureVertexCount = 0;
    uint32_t vectorCount = 0;
    uint32_t flags = 0;
    std::vector<SVector> vertices;
    std::vector<Face> faces;
    std::vector<std::vector<uint32_t>> variableLists;
    std::vector<QFMTexCoord> textureVertices;
    std::vector<SVector> vectors;
    std::vector<FaceRecord> faceRecords;
    std::vector<MaterialList> materialLists;
    std::vector<IMATERIAL_TAG> materials;
    std::array<ExtraBlock, kExtraBlockFlags.size()> extraBlocks;

    // Both put material 0 first and drop what belongs to materials from `materialCount` on. The
    // vertex splits name faces by position, so they do not survive the first.
    void SortFacesByMaterial(uint32_t materialCount);
    void SortListsByMaterial(uint32_t materialCount);
};

// One field of one face that a vertex split rewrites.
struct SFMFChange {
    // Each selects the field of corner 0; the next two numbers select those of corners 1 and 2.
    enum Selector : uint32_t {
        kVertex = 1,
        kVector = 4,
        kTextureVertex = 7,
    };

    uint32_t face = 0;
    uint32_t selector = 0;
    uint32_t coarseValue = 0;
    uint32_t fineValue = 0;

    bool SelectsField() const { return selector >= kVertex && selector < kTextureVertex + 3; }
};

// Split k takes a mesh from k to k + 1 vertices.
struct SFMFVertexSplit {
    std::array<uint32_t, 2> reserved{};
    uint16_t faceDelta = 0;
    uint16_t vectorDelta = 0;
    uint16_t textureVertexDelta = 0;
    std::vector<SFMFChange> changes;
};

struct SFMFProgressiveMesh {
    uint32_t secondValue = 0;
    std::vector<SFMFVertexSplit> splits;
};

struct SFMFMeshEntry {
    // Of the two names that the file has before and after the vertex splits; neither is kept.
    static constexpr std::size_t kLabelSize = 32;

    uint32_t flags = 0;        // those of the group that the mesh becomes
    float lowPercent = 100.0f; // the detail levels span these shares of the mesh's vertices
    float highPercent = 100.0f;
    SFMFProgressiveMesh progressive;
    IMESH mesh;
    uint32_t vertexOffset = 0; // the vertices of the entries before this one

    // Refines or coarsens the mesh to that many vertices, as far as its splits reach.
    void SetLevel(uint32_t vertexCount);
};

// The import reverses each face: a model face's corner i is the mesh face's corner kFMFCornerOrder[i].
inline constexpr std::array<int, 3> kFMFCornerOrder{0, 2, 1};
