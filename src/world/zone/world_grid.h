// The hunt's cells, row by row, with the ground and water polygons, trees and objects in each. Built
// once from a zone; afterwards only the marks, the links and a few values of trees and polygons change.
#pragma once

#include "core/math/matrix.h"
#include "world/geometry/matrices.h"
#include "world/geometry/placement.h"
#include "world/zone/zone_contents.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <forward_list>
#include <functional>
#include <optional>
#include <span>
#include <vector>

struct SD3D6Vertex {
    SVector position;
    SVector normal;
};

// A vertex's texture space, for normal mapping.
struct SD3D6VertexBasis {
    SVector tangent;
    SVector binormal;
    SVector normal;
};

struct SD3D6Corner {
    int32_t vertex = 0;
    uint32_t color = 0; // 0x00RRGGBB
    float u = 0.0f;
    float v = 0.0f;
};

// A polygon that lies in several cells has a record in each, with the same number. A large area has
// hundreds of thousands: the plane of a polygon's first triangle, which only the ground queries use, is
// worked out from its corners when they ask (GetFirstPlane).
struct SD3D6CellPolygon {
    SPolygonKind kind = SPolygonKind::Triangles;
    SSurfaceKind surface = SSurfaceKind::Ground;
    int16_t textureIndex = 0; // a material the game library set, where it set one
    int32_t number = 0;       // the zone's
    // Its corners in the grid's (SWorldGrid::GetCorners): at least three for Triangles. Indices rather
    // than a span, as a large area has hundreds of thousands of polygons.
    uint32_t firstCorner = 0;
    uint32_t cornerCount = 0;
};

struct SD3D6TreeInstance {
    static constexpr int16_t kNoTree = -1;
    static constexpr uint32_t kNoPlacement = UINT32_MAX;

    uint8_t serial = 0;     // among the sprite trees or the model trees; its low two bits are its density class
    uint8_t size = 0;       // in 255ths
    int16_t kind = kNoTree; // a hidden tree holds -kind - 2
    int16_t farKind = 0;    // what a model tree becomes at a distance: any kind, or kNoTree
    SVector position;
    float scale = 0.0f; // a model tree's turn about y, in radians
    // Of a model tree, where the grid keeps its placement as the object pass worked it out the first
    // time (FindTreePlacement): a forest has few model trees among its many sprites. kNoPlacement for a
    // sprite tree. An index rather than a pointer, as a large area has a hundred thousand trees.
    uint32_t placement = kNoPlacement;

    float GetSizeFactor() const { return static_cast<float>(size * (1.0 / 255.0)); }
};

// An object in a cell's list. It stays its owner's.
struct SCellLink {
    void* object = nullptr;
    uint8_t flags = 0; // SLinkFlag
};

enum class SCellWater : uint8_t { None = 0, Shore = 1, Open = 2 };

struct SD3D6Cell {
    std::span<SD3D6CellPolygon> polygons;
    std::span<SD3D6TreeInstance> trees;
    std::forward_list<SCellLink> objects; // the latest first
    float waterLevel = 0.0f;              // the highest corner of its water, also of water under the ground
    SCellWater water = SCellWater::None;
    uint8_t flag = 0; // the game library's

    bool HasWater() const { return water != SCellWater::None; }
    std::optional<float> GetWaterLevel() const { return HasWater() ? std::optional(waterLevel) : std::nullopt; }
};

class SWorldGrid {
public:
    // Answers the texture for a material. Asked once for each polygon of each cell, in order.
    using TextureChooser = std::function<int(uint16_t material)>;

    // Takes the zone's measures, with every cell empty.
    void Init(const SZoneContents& zone);
    // Fills the cells from the same zone. A vertex whose basis agrees with its normal less than
    // `minBasisAgreement` keeps that normal.
    void Build(const SZoneContents& zone, float minBasisAgreement, const TextureChooser& chooseTexture);
    void Clear() { *this = {}; }
    bool IsLoaded() const { return !m_aCells.empty(); }
    // Tells one Build from every other, also those of other grids: what was worked out from a grid's
    // vertices holds while this stays. 0 before the first.
    uint32_t GetBuild() const { return m_nBuild; }

    int GetWidth() const { return m_iGridWidth; }
    int GetHeight() const { return m_iGridHeight; }
    float GetCellSize() const { return m_fCellSize; }
    float GetInvCellSize() const { return m_fInvCellSize; }
    // The zone's, not scaled to the renderer's units.
    const SVector& GetGridOrigin() const { return m_vGridOrigin; }
    // The far corner.
    SVector GetGridExtent() const;
    // The point around which the sun and the moon are placed.
    SVector GetSkyCentre() const;

    // By cell coordinates.
    bool Contains(int x, int z) const { return x >= 0 && x < m_iGridWidth && z >= 0 && z < m_iGridHeight; }
    int GetCellIndex(int x, int z) const { return z * m_iGridWidth + x; }
    // Null outside the grid.
    SD3D6Cell* FindCell(int x, int z) { return Contains(x, z) ? &m_aCells[GetCellIndex(x, z)] : nullptr; }
    const SD3D6Cell* FindCell(int x, int z) const { return Contains(x, z) ? &m_aCells[GetCellIndex(x, z)] : nullptr; }
    std::span<SD3D6Cell> GetCells() { return m_aCells; }
    std::span<const SD3D6Cell> GetCells() const { return m_aCells; }

    // The column or row under a coordinate, in the grid or not. The first is twice as wide: it also takes
    // what lies less than a cell before the origin.
    int GetColumn(double x) const { return FloatToInt((x - m_vGridOrigin.x) * m_fInvCellSize); }
    int GetRow(double z) const { return FloatToInt((z - m_vGridOrigin.z) * m_fInvCellSize); }
    // The same, or the nearest one in the grid. The grid must be loaded.
    int GetNearestColumn(double x) const { return std::clamp(GetColumn(x), 0, m_iGridWidth - 1); }
    int GetNearestRow(double z) const { return std::clamp(GetRow(z), 0, m_iGridHeight - 1); }

    std::span<const SD3D6Vertex> GetVertices() const { return m_aVertices; }
    std::span<const SD3D6VertexBasis> GetBases() const { return m_aBases; }
    const SVector& GetPosition(const SD3D6Corner& corner) const { return m_aVertices[corner.vertex].position; }
    std::span<const SD3D6Corner> GetCorners(const SD3D6CellPolygon& polygon) const
    {
        return {m_aCorners.data() + polygon.firstCorner, polygon.cornerCount};
    }
    // Of the polygon's first triangle, for Triangles; all zero for the other kinds.
    SPlane GetFirstPlane(const SD3D6CellPolygon& polygon) const;
    // Of the zone: one more than the highest polygon number.
    int GetPolygonCount() const { return m_iPolygonCount; }

    // Gives the tree an empty place for its placement, or empties the one that it has. The places last
    // until the trees are planted again.
    void ResetTreePlacement(SD3D6TreeInstance& tree);
    // The tree's place, which the object pass fills once; null for a tree that has none.
    std::optional<SPlacement>* FindTreePlacement(const SD3D6TreeInstance& tree) const
    {
        return tree.placement == SD3D6TreeInstance::kNoPlacement ? nullptr : &m_aTreePlacements[tree.placement];
    }
    void ClearTreePlacements() { m_aTreePlacements.clear(); }
    // Gives each cell the trees whose entry in `cells` is its index, in their order, in place of those it had.
    // A large area has a hundred thousand trees: they lie in one array, cell by cell.
    void SetTrees(std::span<const uint32_t> cells, std::span<const SD3D6TreeInstance> trees);

    // One byte a cell, with which a frame or a trace visits each cell only once. Whoever marks cells
    // through the span unmarks them again; those that MarkCell marked stay so until ClearCellMarks.
    std::span<uint8_t> GetCellMarks() { return m_aCellMarks; }
    // False when the cell was marked already.
    bool MarkCell(uint16_t index)
    {
        if (m_aCellMarks[index])
            return false;
        m_aCellMarks[index] = 1;
        m_aMarkedCells.push_back(index);
        return true;
    }
    void ClearCellMarks();

private:
    std::vector<uint32_t> ConvertCorners(const SZoneContents& zone);
    SD3D6CellPolygon MakePolygon(const SMapPolygon& source, int32_t number, uint32_t firstCorner) const;
    void AddToBases(const SD3D6CellPolygon& polygon, std::vector<bool>& used);
    void FindWater(SD3D6Cell& cell) const;

    int m_iGridWidth = 0;
    int m_iGridHeight = 0;
    int m_iPolygonCount = 0;
    uint32_t m_nBuild = 0;
    float m_fCellSize = 0.0f;
    float m_fInvCellSize = 0.0f;
    SVector m_vGridOrigin;

    std::vector<SD3D6Cell> m_aCells;
    std::vector<uint8_t> m_aCellMarks;
    std::vector<uint16_t> m_aMarkedCells;      // by MarkCell: a frame marks a few of a large area's cells
    std::vector<SD3D6CellPolygon> m_aPolygons; // cell by cell
    std::vector<SD3D6Corner> m_aCorners;       // polygon by polygon
    std::vector<SD3D6TreeInstance> m_aTrees;   // cell by cell
    std::vector<SD3D6Vertex> m_aVertices;
    std::vector<SD3D6VertexBasis> m_aBases;
    // Filled by the object pass while it draws, hence mutable; a deque, so that a tree's place stays put.
    mutable std::deque<std::optional<SPlacement>> m_aTreePlacements;
};
