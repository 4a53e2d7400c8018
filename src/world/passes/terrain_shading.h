// Darkens the ground where trees stand between it and the sun. Every vertex is shaded at the hunt's
// set-up; afterwards a sweep follows the sun, a slice of the vertices at a time.
#pragma once

#include "core/math/vector.h"
#include "platform/system/clock.h"

#include <cstddef>
#include <cstdint>
#include <optional>

class SParser;
struct SRendererParts;

// From mid-November to the end of the year.
bool IsWinter(const platform::LocalTime& date);
float PointSegmentDistance(const SVector& point, const SVector& start, const SVector& end);

class STerrainShading {
public:
    // The renderer answers the ground's heights.
    STerrainShading(SRendererParts& parts, const SParser& renderer) : m_rParts(parts), m_rRenderer(renderer) {}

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

    SRendererParts& m_rParts;
    const SParser& m_rRenderer;
    Sweep m_Sweep;
};
