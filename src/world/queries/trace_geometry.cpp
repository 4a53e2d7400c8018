/*
 * Answers where segments meet triangles, boxes, lines and circles, by plain arithmetic without any
 * shared state. A test that finds nothing returns an empty optional, or a box crossing with no
 * face. Several comparisons are written so that a NaN from a segment without length fails them,
 * which turns such input into a miss without a separate check.
 */
#include "world/queries/trace_geometry.h"

#include "models/model/precise_vector.h"

namespace {

constexpr float SVector::*kAxes[] = {&SVector::x, &SVector::y, &SVector::z};

bool IsInBox(const SVector& point, const SVector& size)
{
    return std::ranges::all_of(kAxes, [&](auto axis) { return point.*axis >= 0.0f && point.*axis <= size.*axis; });
}

// Beside means that both ends lie beyond the same face. That settles many misses without a
// division; a segment that passes this test may still miss the box.
bool PassesBesideBox(const SVector& start, const SVector& end, const SVector& size)
{
    return std::ranges::any_of(kAxes, [&](auto axis) {
        return std::max(start.*axis, end.*axis) < 0.0f || std::min(start.*axis, end.*axis) > size.*axis;
    });
}

double Dot(const QFMPreciseVector& a, const QFMPreciseVector& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

// The test of Moeller and Trumbore.
std::optional<STriangleCrossing> SegmentTriangle(const SVector& origin, const SVector& direction,
                                                 const STriangle& corners)
{
    constexpr float kSmallestDeterminant = 1e-6f;

    const SVector edge1 = corners[1] - corners[0];
    const SVector edge2 = corners[2] - corners[0];
    const SVector p = direction.Cross(edge2);
    const float determinant = edge1.Dot(p);
    // Close to zero when the direction runs along the plane or the triangle has next to no area.
    // The sign is not looked at, which lets both sides be hit.
    if (std::abs(determinant) < kSmallestDeterminant)
        return std::nullopt;

    const SVector offset = origin - corners[0];
    const float u = offset.Dot(p) / determinant;
    if (!(u >= 0.0f && u <= 1.0f))
        return std::nullopt;
    const SVector q = offset.Cross(edge1);
    const float v = direction.Dot(q) / determinant;
    if (!(v >= 0.0f && u + v <= 1.0f))
        return std::nullopt;
    return STriangleCrossing{edge2.Dot(q) / determinant, u, v};
}

SBoxCrossing SegmentBoxFace(const SVector& start, const SVector& end, const SVector& size)
{
    constexpr struct {
        SBoxFace face;
        float SVector::*axis;
        bool high;
    } kFaces[] = {
        {SBoxFace::LowX, &SVector::x, false}, {SBoxFace::HighX, &SVector::x, true},
        {SBoxFace::LowZ, &SVector::z, false}, {SBoxFace::HighZ, &SVector::z, true},
        {SBoxFace::LowY, &SVector::y, false}, {SBoxFace::HighY, &SVector::y, true},
    };

    if (PassesBesideBox(start, end, size))
        return {};
    if (IsInBox(start, size))
        return {SBoxFace::Inside};

    const SVector direction = end - start;
    SBoxCrossing first;
    // The limit starts at the end of the segment and shrinks with each face found. From (-1, 1, 1)
    // to (3, 1, 1) with size (2, 2, 2), LowX is met at t = 0.25 and HighX at 0.75 no longer
    // counts. At an equal t, the face listed first wins.
    float best = 1.0f;
    for (const auto& [face, axis, high] : kFaces) {
        if (direction.*axis == 0.0f)
            continue;
        const float plane = high ? size.*axis : 0.0f;
        const float t = (plane - start.*axis) / direction.*axis;
        SVector point = start + direction * t;
        // Put exactly on the plane, since a rounding error there could make IsInBox refuse a real
        // hit.
        point.*axis = plane;
        if (t >= 0.0f && t < best && IsInBox(point, size)) {
            best = t;
            first = {face, point};
            first.outward.*axis = high ? 1.0f : -1.0f;
        }
    }
    return first;
}

std::optional<float> SegmentCrossing2D(const SVector& start, const SVector& end, const SVector& otherStart,
                                       const SVector& otherEnd)
{
    constexpr float kTouchingProduct = 1e-7f;

    const SVector other = Flattened(otherEnd - otherStart);
    const SVector along = other.Normalized();
    // At right angles to the other segment in plan, so the dot products below are signed distances
    // from its line.
    const SVector aside{along.z, 0.0f, -along.x};
    const float startAside = (start - otherStart).Dot(aside);
    const float endAside = (end - otherStart).Dot(aside);
    // Ends on the same side give a positive product; the small tolerance still admits an end that
    // touches the line. Equal distances mean parallel lines and would divide by zero below.
    if (startAside * endAside > kTouchingProduct || startAside == endAside)
        return std::nullopt;

    // Distances of 3 and -1 give 3 / 4 = 0.75 of the way.
    const float fraction = startAside / (startAside - endAside);
    const float place = Lerp(start - otherStart, end - otherStart, fraction).Dot(along);
    return place >= 0.0f && place <= other.Length() ? std::optional(fraction) : std::nullopt;
}

// In double precision: a thin trunk at the end of a long shot is lost in the difference of two squares.
std::optional<float> SegmentCircle2D(float radius, const SVector& start, const SVector& end)
{
    const QFMPreciseVector from{start.x, 0.0, start.z};
    const auto direction = QFMPreciseVector::Between(Flattened(start), Flattened(end));
    const double a = Dot(direction, direction);
    const double b = 2.0 * Dot(direction, from);
    const double c = Dot(from, from) - double{radius} * radius;
    const double discriminant = b * b - 4.0 * a * c;
    if (discriminant < 0.0)
        return std::nullopt;

    // The smaller root comes first: it is the entry, and only for a start inside the circle does
    // the exit count. With radius 1, from z = -3 to z = 1 at x = 0, a = 16, b = -24 and c = 8, so
    // t = (-8 + 24) / 32 = 0.5, which is z = -1.
    for (const double root : {-std::sqrt(discriminant), std::sqrt(discriminant)}) {
        if (const double t = (root - b) / (2.0 * a); t > 0.0 && t <= 1.0)
            return static_cast<float>(t);
    }
    return std::nullopt;
}

std::optional<SSegmentDistance> PointSegmentDistance(const SVector& point, const SVector& segment)
{
    // A segment of no length gives 0 / 0 here, and the negated test below turns that away.
    const float fraction = point.Dot(segment) / segment.LengthSquared();
    if (!(fraction >= 0.0f && fraction <= 1.0f))
        return std::nullopt;
    return SSegmentDistance{fraction, point.DistanceSquared(segment * fraction)};
}

// Cramer's rule, once the part of the point along the normal has been dropped.
QFMTexCoord TriangleTexCoordAt(const STriangle& corners, const SVector& point,
                               const std::array<QFMTexCoord, 3>& texCoords)
{
    const auto toB = QFMPreciseVector::Between(corners[0], corners[1]);
    const auto toC = QFMPreciseVector::Between(corners[0], corners[2]);
    const auto toPoint = QFMPreciseVector::Between(corners[0], point);
    const double bb = Dot(toB, toB), bc = Dot(toB, toC), cc = Dot(toC, toC);
    const double pb = Dot(toPoint, toB), pc = Dot(toPoint, toC);
    const double determinant = bb * cc - bc * bc;
    // For corners (0, 0, 0), (2, 0, 0), (0, 2, 0) and the point (1, 0, 5), bb and cc are 4, bc is
    // 0, pb is 2 and pc is 0: weightB is 8 / 16 = 0.5 and weightC is 0, whatever the 5 along the
    // normal. Weights are not clamped, so a point outside the triangle extrapolates.
    const double weightB = (pb * cc - pc * bc) / determinant;
    const double weightC = (pc * bb - pb * bc) / determinant;

    const auto& [a, b, c] = texCoords;
    return {static_cast<float>(a.u + weightB * (b.u - a.u) + weightC * (c.u - a.u)),
            static_cast<float>(a.v + weightB * (b.v - a.v) + weightC * (c.v - a.v))};
}
