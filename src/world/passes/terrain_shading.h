// Darkens the ground where trees stand between it and the sun. Every vertex is shaded at the hunt's
// set-up; afterwards a sweep follows the sun, a slice of the vertices at a time.
//
// A slice can hold every vertex, which is far more than a frame has time for. So a refresh only takes
// note of its light and season; the vertices that a frame draws are shaded before it draws them, and the
// others a few at each frame. What a frame shows is the same as if the slice had been done at once.
#pragma once

#include "core/math/vector.h"
#include "platform/system/clock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class SCelestialTracks;
class SGroundQueries;
class SNearTreeLists;
class SRendererContext;
class STreeKinds;
class SWorldGrid;
struct SD3D6TreeInstance;
struct SRenderSettings;

// From mid-November to the end of the year.
bool IsWinter(const platform::LocalTime& date);
float PointSegmentDistance(const SVector& point, const SVector& start, const SVector& end);

class STerrainShading {
public:
    // What the shading reads, and the near-tree lists whose shade it changes.
    struct Parts {
        SRendererContext& context;
        const SRenderSettings& settings;
        const SCelestialTracks& tracks;
        const STreeKinds& treeKinds;
        const SWorldGrid& grid;
        const SGroundQueries& ground;
        SNearTreeLists& nearTrees;
    };

    explicit STerrainShading(const Parts& parts) : m_Parts(parts) {}

    // For a light from no direction in particular: the first frame finds the sun's.
    void ShadeAll();
    void Hunt_RefreshShading();
    // Before the cells are drawn: shades what they show of the slice that a refresh began, and a share
    // of the rest.
    void Hunt_ShadeSliceFor(std::span<const uint16_t> visibleCells);

private:
    struct Sweep {
        SVector direction; // of the light when it began
        std::size_t cursor = 0;
        std::size_t refreshes = 0;    // since it began
        std::size_t formerLength = 0; // the refreshes that the light took to turn, last time
        std::optional<uint32_t> lastRefresh;
    };

    // What a slice is shaded with, fixed when it begins.
    struct Light {
        float dx = 0.0f; // a tree's shade falls from its foot to (dx, dz) away
        float dz = 0.0f;
        bool winter = false;
        bool bump = false;
    };
    struct Slice {
        Light light;
        std::size_t cursor = 0; // of the vertices that no frame has needed yet
        std::size_t end = 0;
    };
    // The ground's height under the tips that were looked up last: the tip of a tree's shadow is the
    // same for each vertex around it, and neighbouring vertices share their trees.
    struct Tip {
        const SD3D6TreeInstance* tree = nullptr;
        float height = 0.0f;
    };

    Light FindLight(float dx, float dz) const;
    // Before the next slice begins.
    void FinishSlice();
    void Hunt_ShadeVertices(const Light& light, std::size_t first, std::size_t end);
    void ShadeVertex(const Light& light, std::size_t index);
    void ShadeIfInSlice(std::size_t index);
    void ForgetCellsDone();

    Parts m_Parts;
    Sweep m_Sweep;
    std::optional<Slice> m_oSlice;
    std::vector<bool> m_abInSlice; // of each vertex, while a slice is unfinished
    // Of each cell of the grid that was built so, while a slice is unfinished: none of its vertices is
    // in the slice any more.
    std::vector<bool> m_abCellsDone;
    uint32_t m_nCellsBuild = 0;
    std::array<Tip, 1024> m_aTips{};
};
