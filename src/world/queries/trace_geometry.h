// The small geometric tests that traces are made of. Those named "2D" look at x and z only.
#pragma once

#include "models/model/model_data.h"
#include "world/queries/ground_triangle.h"

#include <optional>

struct STriangleCrossing {
    float t = 0.0f; // along the direction; of any size and sign
    float u = 0.0f; // the weight of the second corner
    float v = 0.0f; // and of the third
};

// Where a line crosses a triangle, from either side.
std::optional<STriangleCrossing> SegmentTriangle(const SVector& origin, const SVector& direction,
                                                 const STriangle& corners);

enum class SBoxFace : int16_t { Inside = -1, None = 0, LowX, HighX, LowZ, HighZ, LowY, HighY };

struct SBoxCrossing {
    SBoxFace face = SBoxFace::None;
    SVector point; // both only for a real face
    SVector outward;

    bool IsOnFace() const { return face > SBoxFace::None; }
};

// The face through which a segment enters the box from 0 to `size`. One that starts inside enters
// through none, and one that only ends on a face does not reach it.
SBoxCrossing SegmentBoxFace(const SVector& start, const SVector& end, const SVector& size);

// Both answer the fraction of the way from `start` to `end`.
std::optional<float> SegmentCrossing2D(const SVector& start, const SVector& end, const SVector& otherStart,
                                       const SVector& otherEnd);
// The first meeting with the circle about the origin.
std::optional<float> SegmentCircle2D(float radius, const SVector& start, const SVector& end);

struct SSegmentDistance {
    float fraction = 0.0f;
    float squared = 0.0f;
};

// For a segment that starts at the origin. Empty for a point before or beyond it.
std::optional<SSegmentDistance> PointSegmentDistance(const SVector& point, const SVector& segment);

// Of the triangle's point that is nearest to `point`, in its plane.
QFMTexCoord TriangleTexCoordAt(const STriangle& corners, const SVector& point,
                               const std::array<QFMTexCoord, 3>& texCoords);

constexpr SVector Flattened(const SVector& v)
{
    return {v.x, 0.0f, v.z};
}
