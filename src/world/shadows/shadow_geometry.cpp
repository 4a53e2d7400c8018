/*
 * Answers three separate questions: the least v that a caster's vertices reach, whether a texture
 * point lies in a polygon, and which part of a segment lies in a box.
 */
#include "world/shadows/shadow_geometry.h"

#include <algorithm>

std::optional<float> GetLowestProjectedV(const SD3D6ShadowCaster& caster)
{
    std::optional<float> lowest;
    for (const STransformedVertex& vertex : caster.vertices) {
        const float v = caster.shadowMatrix.TransformPoint(vertex.position).y;
        lowest = std::min(v, lowest.value_or(v));
    }
    return lowest;
}

bool IsPointInPolygon(QFMTexCoord point, std::span<const QFMTexCoord> polygon)
{
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QFMTexCoord from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        // Taking one end at or below and the other above counts a shared corner once and skips
        // level edges, which would divide by zero.
        if ((from.v <= point.v) != (to.v <= point.v) &&
            point.u < from.u + (point.v - from.v) * (to.u - from.u) / (to.v - from.v))
            inside = !inside;
    }
    return inside;
}

bool ClipSegmentToBox(SVector& start, SVector& end, const QFMBox& box, bool shorten)
{
    const SVector direction = end - start;
    float entry = 0.0f, exit = 1.0f;
    for (const auto axis : {&SVector::x, &SVector::y, &SVector::z}) {
        const float toLow = box.minimum.*axis - start.*axis;
        const float toHigh = box.maximum.*axis - start.*axis;
        const float speed = direction.*axis;
        if (speed != 0.0f) {
            // With start x -1, end x 3 and a box from 0 to 1, entry is 1/4 and exit 2/4.
            entry = std::max(entry, (speed > 0.0f ? toLow : toHigh) / speed);
            exit = std::min(exit, (speed > 0.0f ? toHigh : toLow) / speed);
        } else if (toLow > 0.0f || toHigh < 0.0f) {
            return false;
        }
    }
    if (entry > exit)
        return false;
    if (shorten) {
        // The end moves first, as both ends are measured from the old start.
        end = start + direction * exit;
        start += direction * entry;
    }
    return true;
}
