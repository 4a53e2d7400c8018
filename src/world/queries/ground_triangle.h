// Triangles as seen from above: whether a point lies over one, and what the triangle holds there.
// Ground queries, decals and shadows share these tests.
#pragma once

#include "world/device/vertices.h"
#include "world/geometry/matrices.h"

#include <algorithm>
#include <array>
#include <optional>

using STriangle = std::array<SVector, 3>;

struct SGroundTriangle {
    STriangle corners;
    SPlane plane;
};

// How far a point's fractions along an edge's x and z may differ for it to lie on that edge.
inline constexpr double kEdgeTolerance = 0.001;

inline float GetLowest(const STriangle& corners, float SVector::*axis)
{
    return std::min({corners[0].*axis, corners[1].*axis, corners[2].*axis});
}

inline float GetHighest(const STriangle& corners, float SVector::*axis)
{
    return std::max({corners[0].*axis, corners[1].*axis, corners[2].*axis});
}

// These four look at x and z only.
//
// Where the point lies on the line: 0 at `start`, 1 at `end`. Empty when it is off the line.
std::optional<float> FindFractionOnLine(const SVector& point, const SVector& start, const SVector& end,
                                        double tolerance = kEdgeTolerance);
// The same for a point strictly between the two.
std::optional<float> FindFractionOnEdge(const SVector& point, const SVector& start, const SVector& end,
                                        double tolerance = kEdgeTolerance);
// By the even-odd rule, which gives a point on a shared edge to one side only.
bool IsInsideTriangle(const SVector& point, const STriangle& corners);
bool IsWithinExtent(const SVector& point, const STriangle& corners);

// For a point in the triangle's plane: on a corner, on an edge or inside.
bool IsOnTriangle(const SVector& point, const STriangle& corners, double tolerance = kEdgeTolerance);

// Of the triangle's plane, which must not be vertical.
float GetPlaneHeight(float x, float z, const SGroundTriangle& triangle);
// Empty unless the point lies over the triangle.
std::optional<float> TriangleHeightAt(float x, float z, const SGroundTriangle& triangle);

// Both give `point` a normal and texture coordinates, and leave its position and colour alone.
void InterpolateVertexOnEdge(const SD3D6LitVertex& start, const SD3D6LitVertex& end, float fraction,
                             SD3D6LitVertex& point);
void InterpolateVertexAt(const SD3D6LitVertex& a, const SD3D6LitVertex& b, const SD3D6LitVertex& c,
                         SD3D6LitVertex& point);
