/*
 * Builds planes and the matrix that mirrors points in one.
 */
#include "world/geometry/matrices.h"

SPlane PlaneThrough(const SVector& p0, const SVector& p1, const SVector& p2)
{
    const SVector normal = (p2 - p0).Cross(p1 - p0).Normalized();
    return {normal.x, normal.y, normal.z, -normal.Dot(p0)};
}

SPlane NormalizePlane(const SPlane& plane)
{
    constexpr float kCloseEnough = 1e-5f;
    constexpr float kShortestSquared = 1e-10f;

    const float lengthSquared = plane.GetNormal().LengthSquared();
    if (std::abs(lengthSquared - 1.0f) <= kCloseEnough)
        return plane;
    // Written as a negation so that NaN is caught too; a normal this short has no usable
    // direction.
    if (!(lengthSquared > kShortestSquared))
        return {};
    const float scale = Reciprocal(SquareRoot(lengthSquared));
    return {plane.a * scale, plane.b * scale, plane.c * scale, plane.d * scale};
}

SMatrix BuildReflectionMatrix(const SPlane& plane)
{
    const SPlane unit = NormalizePlane(plane);
    const float distances[] = {unit.a, unit.b, unit.c, unit.d};
    SMatrix mirror;
    // For the plane y = 2, row 1 negates y and row 3 adds 4, so y = 5 lands at -1.
    for (int row = 0; row < 4; ++row)
        mirror.SetRow(row, mirror.GetRow(row) - unit.GetNormal() * (2.0f * distances[row]));
    return mirror;
}
