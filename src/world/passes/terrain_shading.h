// Darkens the ground where trees stand between it and the sun. Every vertex is shaded at the hunt's
// set-up; afterwards a sweep follows the sun, a slice of the vertices at a time.
#pragma once

#include "core/math/vector.h"
#include "platform/system/clock.h"

#include <cstddef>
#include <cstdint>
#include <optional>

class SCelestialTracks;
class SGroundQueries;
class SNearTreeLists;
class SRendererContext;
class STreeKinds;
class SWorldGrid;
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

private:
    struct Sweep {
        SVector direction; // of the light when it began
        std::size_t cursor = 0;
        std::size_t refreshes = 0;    // since it began
        std::size_t formerLength = 0; // the refreshes that the light took to turn, last time
        std::optional<uint32_t> lastRefresh;
    };

    // A tree's shade falls from its foot to (dx, dz) away.
    void Hunt_ShadeVertices(float dx, float dz, std::size_t first, std::size_t end);

    Parts m_Parts;
    Sweep m_Sweep;
};
