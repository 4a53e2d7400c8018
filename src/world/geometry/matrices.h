// The renderer's names for the matrices that it builds, and mirroring in a plane. The conventions are
// those of core/math/matrix.h.
#pragma once

#include "core/math/matrix.h"

constexpr SMatrix MatrixZero()
{
    return {{}};
}

constexpr SMatrix MatrixIdentity()
{
    return SMatrix::Identity();
}

inline SMatrix MatrixRotationX(float radians)
{
    return SMatrix::RotationX(radians);
}

inline SMatrix MatrixRotationY(float radians)
{
    return SMatrix::RotationY(radians);
}

inline SMatrix MatrixRotationZ(float radians)
{
    return SMatrix::RotationZ(radians);
}

inline SMatrix MatrixTranslation(float x, float y, float z)
{
    return SMatrix::Translation(x, y, z);
}

inline SMatrix MatrixScaling(float x, float y, float z)
{
    return SMatrix::Scaling({x, y, z});
}

// A point meets `b` first.
inline SMatrix MatrixMultiply(const SMatrix& a, const SMatrix& b)
{
    return a * b;
}

// The points with a x + b y + c z + d = 0.
struct SPlane {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;

    bool operator==(const SPlane&) const = default;
    constexpr SVector GetNormal() const { return {a, b, c}; }
    // The signed distance, when the normal has length 1.
    constexpr float Evaluate(const SVector& point) const { return GetNormal().Dot(point) + d; }
};

// Its normal has length 1 and the direction of (p2 - p0) x (p1 - p0).
SPlane PlaneThrough(const SVector& p0, const SVector& p1, const SVector& p2);
// The same plane with a normal of length 1; all zero when it has no normal.
SPlane NormalizePlane(const SPlane& plane);
SMatrix BuildReflectionMatrix(const SPlane& plane);
