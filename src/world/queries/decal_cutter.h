// The work mesh of a ground decal: a quad that is cut along the ground's edges, so that it folds with them.
#pragma once

#include "world/queries/ground_triangle.h"

#include <span>

class SDecalCutter {
public:
    static constexpr int kMaxVertices = 136;
    static constexpr int kMaxIndices = 204;

    // The corners run in two rows.
    explicit SDecalCutter(const std::array<SD3D6LitVertex, 4>& quad);

    // Splits each triangle that the edge runs over, seen from above, and whose whole range of heights
    // it spans. When the mesh is nearly full, the rest stay whole.
    void CutDecalMesh(const SVector& p, const SVector& q);

    std::span<const SD3D6LitVertex> GetVertices() const { return std::span(m_aVertices).first(m_iVertexCount); }
    // Three a triangle.
    std::span<const int16_t> GetIndices() const { return std::span(m_aIndices).first(m_iIndexCount); }

private:
    // Where a cut ends. The values are the letters of the table of splits.
    enum class Place : char { Corner = 'o', EdgeAB = 'x', EdgeBC = 'y', EdgeCA = 'z', Inside = 'v', Outside = 0 };

    struct CutEnd {
        Place place = Place::Outside;
        int16_t vertex = 0; // on an edge or inside
    };

    using Corners = std::span<int16_t, 3>;

    static Place GetEdgePlace(int edge) { return std::array{Place::EdgeAB, Place::EdgeBC, Place::EdgeCA}[edge]; }

    bool HasRoomForCut() const;
    STriangle GetPositions(Corners corners) const;
    CutEnd Classify(Corners corners, const SVector& point);
    std::pair<CutEnd, CutEnd> FindEntryAndExit(Corners corners, const SVector& p, const SVector& q);
    CutEnd AddEdgeVertex(Corners corners, int edge, float fraction, const SVector& position);
    CutEnd AddInnerVertex(Corners corners, const SVector& position);
    void Split(Corners corners, CutEnd entry, CutEnd exit);

    std::array<SD3D6LitVertex, kMaxVertices> m_aVertices;
    std::array<int16_t, kMaxIndices> m_aIndices{0, 2, 1, 1, 2, 3};
    int16_t m_iVertexCount = 4;
    int m_iIndexCount = 6;
};
