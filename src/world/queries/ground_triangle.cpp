/*
 * Tests points against triangles in plan and derives heights, normals and texture coordinates
 * there. TriangleHeightAt rejects by extent first, then takes the plane's height and asks
 * IsOnTriangle, which joins the even-odd test with the corner and edge tests. Interpolation at a
 * point is three blends along lines, each done by the edge version.
 */
#include "world/queries/ground_triangle.h"

std::optional<float> FindFractionOnLine(const SVector& point, const SVector& start, const SVector& end,
                                        double tolerance)
{
    // A line of constant x or z divides by zero here, which floats allow; the tests below then
    // take the other axis if the point shares that constant. From (0, 0) to (10, 20), the point
    // (4, 8) gives 0.4 on both axes, while (4, 9) gives 0.4 and 0.45 and is off the line.
    const float alongX = (point.x - start.x) / (end.x - start.x);
    const float alongZ = (point.z - start.z) / (end.z - start.z);
    if (start.x == point.x && end.x == point.x)
        return alongZ;
    if ((start.z == point.z && end.z == point.z) || std::abs(alongX - alongZ) < tolerance)
        return alongX;
    return std::nullopt;
}

std::optional<float> FindFractionOnEdge(const SVector& point, const SVector& start, const SVector& end,
                                        double tolerance)
{
    const std::optional<float> fraction = FindFractionOnLine(point, start, end, tolerance);
    // An empty optional compares below any number, so it fails the first test.
    return fraction > 0.0f && fraction < 1.0f ? fraction : std::nullopt;
}

bool IsInsideTriangle(const SVector& point, const STriangle& corners)
{
    bool inside = false;
    const SVector* previous = &corners.back();
    for (const SVector& corner : corners) {
        // Counts the edges that cross to the right of the point. Using the same <= for both ends
        // counts a corner passed sideways once, and skips level edges, whose slope would divide by
        // zero.
        if ((corner.z <= point.z) != (previous->z <= point.z)) {
            const double slope = (double{previous->x} - corner.x) / (double{previous->z} - corner.z);
            if (corner.x + (double{point.z} - corner.z) * slope > point.x)
                inside = !inside;
        }
        previous = &corner;
    }
    return inside;
}

bool IsWithinExtent(const SVector& point, const STriangle& corners)
{
    return point.x >= GetLowest(corners, &SVector::x) && point.x <= GetHighest(corners, &SVector::x) &&
           point.z >= GetLowest(corners, &SVector::z) && point.z <= GetHighest(corners, &SVector::z);
}

bool IsOnTriangle(const SVector& point, const STriangle& corners, double tolerance)
{
    const auto& [a, b, c] = corners;
    // The even-odd test leaves out points on some borders; the other tests bring them back, so
    // triangles that share an edge both cover it. The edge tests exclude their ends, hence the
    // corners.
    return IsInsideTriangle(point, corners) || point == a || point == b || point == c ||
           FindFractionOnEdge(point, a, b, tolerance) || FindFractionOnEdge(point, b, c, tolerance) ||
           FindFractionOnEdge(point, c, a, tolerance);
}

// Measured from a corner: far from the origin the plane's own constant is too coarse, and ridges would
// be found above their corners and have cracks.
float GetPlaneHeight(float x, float z, const SGroundTriangle& triangle)
{
    const SVector& corner = triangle.corners.front();
    const SPlane& plane = triangle.plane;
    return corner.y - (plane.a * (x - corner.x) + plane.c * (z - corner.z)) / plane.b;
}

std::optional<float> TriangleHeightAt(float x, float z, const SGroundTriangle& triangle)
{
    constexpr double kHeightTolerance = 0.001;

    const STriangle& corners = triangle.corners;
    // The test of b must precede GetPlaneHeight, which divides by it.
    if (!IsWithinExtent({x, 0.0f, z}, corners) || triangle.plane.b == 0.0f)
        return std::nullopt;
    const float y = GetPlaneHeight(x, z, triangle);
    if (y > GetHighest(corners, &SVector::y) + kHeightTolerance ||
        y < GetLowest(corners, &SVector::y) - kHeightTolerance || !IsOnTriangle({x, y, z}, corners))
        return std::nullopt;
    return y;
}

void InterpolateVertexOnEdge(const SD3D6LitVertex& start, const SD3D6LitVertex& end, float fraction,
                             SD3D6LitVertex& point)
{
    point.normal = Lerp(start.normal, end.normal, fraction);
    for (const auto value : {&SD3D6LitVertex::u, &SD3D6LitVertex::v, &SD3D6LitVertex::u2, &SD3D6LitVertex::v2})
        point.*value = start.*value + fraction * (end.*value - start.*value);
}

void InterpolateVertexAt(const SD3D6LitVertex& a, const SD3D6LitVertex& b, const SD3D6LitVertex& c,
                         SD3D6LitVertex& point)
{
    for (const SD3D6LitVertex* corner : {&a, &b, &c}) {
        // On corner a the line below would have no direction. Blending a corner with itself simply
        // copies its values.
        if (point.position.x == corner->position.x && point.position.z == corner->position.z) {
            InterpolateVertexOnEdge(*corner, *corner, 0.0f, point);
            return;
        }
    }

    // The line from a through the point meets the edge from b to c at `across`; the point lies at `out` on it.
    const SVector toPoint = point.position - a.position;
    const SVector toB = b.position - a.position;
    const SVector edge = c.position - b.position;
    const float denominator = edge.z * toPoint.x - edge.x * toPoint.z;
    // The line is parallel to the edge, or the triangle is flat in plan: the point keeps the
    // values it came with.
    if (denominator == 0.0f)
        return;
    // With a (0, 0), b (10, 0), c (0, 10) and the point (2, 2), the denominator is 40, across 0.5,
    // toEdge (5, 5) and out 0.4.
    const float across = (toPoint.z * toB.x - toPoint.x * toB.z) / denominator;
    const SVector toEdge = toB + edge * across;
    // Divides by the longer component, as the other may be zero.
    const float out = std::abs(toEdge.x) > std::abs(toEdge.z) ? toPoint.x / toEdge.x : toPoint.z / toEdge.z;

    SD3D6LitVertex towardB, towardC;
    InterpolateVertexOnEdge(a, b, out, towardB);
    InterpolateVertexOnEdge(a, c, out, towardC);
    InterpolateVertexOnEdge(towardB, towardC, across, point);
}
