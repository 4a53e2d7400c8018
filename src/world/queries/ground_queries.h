// What lies under a point of the hunt's area: ground, water and their textures. Only triangle lists
// count, and of each only the first triangle.
#pragma once

#include "world/queries/ground_triangle.h"
#include "world/zone/world_grid.h"

#include <array>

inline SGroundTriangle GetFirstTriangle(const SWorldGrid& grid, const SD3D6CellPolygon& polygon)
{
    const auto corners = grid.GetCorners(polygon);
    return {{grid.GetPosition(corners[0]), grid.GetPosition(corners[1]), grid.GetPosition(corners[2])},
            grid.GetFirstPlane(polygon)};
}

// Who asks about the heights, which decides whether the answers are kept: the renderer's own passes ask
// about each point once, the actors and the game library about the same points frame after frame.
enum class SGroundAsker : uint8_t { Renderer, Actors };

class SGroundQueries {
public:
    explicit SGroundQueries(SWorldGrid& grid) : m_rGrid(grid) {}

    // Of the highest ground. Where none covers the point, as beyond the border, the nearest triangle of
    // the nearest cell is continued; 0 when that cell has no ground.
    float GetGroundHeight(double x, double z, SGroundAsker asker = SGroundAsker::Renderer) const;
    double GetSurfaceHeight(double x, double z, SGroundAsker asker = SGroundAsker::Renderer) const;
    void GetGroundAndWaterHeight(double x, double z, double& ground, double& water,
                                 SGroundAsker asker = SGroundAsker::Renderer) const;
    // Gives the vertex the position and normal of the ground, and its first texture coordinates twice.
    // Where no ground covers the point, it gets GetGroundHeight and faces up.
    void PlaceOnGround(float x, float z, SD3D6LitVertex& vertex) const;

    // These take the first ground that covers the point, which need not be the highest.
    void GetGroundTexCoord(double x, double z, double& u, double& v) const;
    // Null when there is none.
    SD3D6CellPolygon* FindGroundPolygon(float x, float z) const;

private:
    struct Cover {
        SD3D6CellPolygon* polygon = nullptr;
        float height = 0.0f;
    };

    // Empty without a world.
    const SD3D6Cell& GetNearestCell(double x, double z) const;
    std::optional<float> GetHeightOn(const SD3D6CellPolygon& polygon, SSurfaceKind surface, double x, double z) const;
    std::optional<Cover> FindFirstGround(const SD3D6Cell& cell, double x, double z) const;
    std::optional<Cover> FindHighest(SSurfaceKind surface, double x, double z,
                                     SGroundAsker asker = SGroundAsker::Renderer) const;
    std::optional<Cover> SearchHighest(SSurfaceKind surface, double x, double z) const;
    float ContinueNearestGround(double x, double z) const;

    // The latest answers of FindHighest to the actors, for which it would try every polygon of the cell
    // again: where an actor stands still, where a walking one stood when it tried its step. An answer
    // holds for the grid's build that gave it, as neither the heights nor the polygons change within
    // one. Only the main thread asks.
    struct Answer {
        uint32_t build = 0; // none
        SSurfaceKind surface = SSurfaceKind::Ground;
        uint64_t x = 0, z = 0; // the bits of the coordinates
        std::optional<Cover> cover;
    };
    static constexpr size_t kAnswers = 1024; // in pairs, ground and water; a power of two

    SWorldGrid& m_rGrid;
    mutable std::array<Answer, kAnswers> m_aAnswers{};
};
