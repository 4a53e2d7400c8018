/*
 * Finds the rectangle of the viewport that a set of triangles can touch, without drawing them.
 * Each corner is taken to clip space, each triangle is cut at the near plane, and an Extent
 * gathers the points that remain in pixels. Where a point has no place on the target the answer
 * widens to the whole viewport, so errors fall on the large side.
 */
#include "platform/gpu/drawn_area.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform {
namespace {

// A pixel is touched when the triangle holds its centre, which lies on whole coordinates; OpenGL's rounding
// moves an edge by far less than a pixel.
constexpr int kSparePixels = 1;

struct ClipPoint {
    double x, y, z, w;
};

ClipPoint Lerp(const ClipPoint& a, const ClipPoint& b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

// The extent of points in pixels, or the whole viewport once one of them cannot be placed.
class Extent {
public:
    explicit Extent(const Rect& viewport) : m_viewport(viewport) {}

    void Add(const ClipPoint& point)
    {
        // Written as a negation so that a NaN is caught as well as a point level with the eye or
        // behind it.
        if (!(point.w > 0.0)) {
            m_bWhole = true;
            return;
        }
        // From -1..1 to pixels: 0.5 in a viewport from 0 to 640 gives 480. Below, y is turned over
        // because it points down on the target.
        const double x = m_viewport.left + (point.x / point.w + 1.0) * 0.5 * m_viewport.Width();
        const double y = m_viewport.top + (1.0 - point.y / point.w) * 0.5 * m_viewport.Height();
        // std::min and std::max would silently pass over a NaN here and leave the area too small.
        if (std::isnan(x) || std::isnan(y)) {
            m_bWhole = true;
            return;
        }
        m_fLeft = std::min(m_fLeft, x);
        m_fRight = std::max(m_fRight, x);
        m_fTop = std::min(m_fTop, y);
        m_fBottom = std::max(m_fBottom, y);
    }

    // The part of the near half of clip space (depth 0 and more) that the triangle covers.
    void AddTriangle(const std::array<ClipPoint, 3>& corners)
    {
        for (size_t i = 0; i < corners.size(); ++i) {
            const ClipPoint& from = corners[i];
            const ClipPoint& to = corners[(i + 1) % corners.size()];
            if (from.z >= 0.0)
                Add(from);
            // The edge crosses depth 0, so the two depths differ and the division is sound. From
            // depth 1 to -3 the cut lies at t = 1 / 4.
            if ((from.z >= 0.0) != (to.z >= 0.0))
                Add(Lerp(from, to, from.z / (from.z - to.z)));
        }
    }

    Rect Get() const
    {
        if (m_bWhole)
            return m_viewport;
        if (m_fLeft > m_fRight || m_fTop > m_fBottom)
            return {};
        // Clamped first, so that a point far outside still converts.
        const auto pixel = [](double value, int low, int high) {
            return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
        };
        const Rect& v = m_viewport;
        // Corners from x 10.4 to 20.2 give 9 and 22. The limits reach one pixel past the viewport,
        // so that an area wholly beside it stays outside and the intersection comes out empty.
        const Rect area{pixel(std::floor(m_fLeft) - kSparePixels, v.left - 1, v.right),
                        pixel(std::floor(m_fTop) - kSparePixels, v.top - 1, v.bottom),
                        pixel(std::ceil(m_fRight) + kSparePixels, v.left, v.right + 1),
                        pixel(std::ceil(m_fBottom) + kSparePixels, v.top, v.bottom + 1)};
        return area.Intersection(v);
    }

private:
    static constexpr double kNone = std::numeric_limits<double>::infinity();

    Rect m_viewport;
    bool m_bWhole = false;
    double m_fLeft = kNone, m_fTop = kNone, m_fRight = -kNone, m_fBottom = -kNone;
};

ClipPoint ToClip(const Matrix4& m, std::span<const std::byte> vertices, size_t stride, size_t index)
{
    Float3 p;
    std::memcpy(&p, vertices.data() + index * stride, sizeof p);
    const auto column = [&](int c) {
        // A row vector with w taken as 1, so the last row is added as it is. The position must be
        // the first thing in a vertex.
        return double{p.x} * m[c] + double{p.y} * m[4 + c] + double{p.z} * m[8 + c] + m[12 + c];
    };
    return {column(0), column(1), column(2), column(3)};
}

} // namespace

Matrix4 ChainTransforms(const Matrix4& first, const Matrix4& second, const Matrix4& third)
{
    const auto product = [](const Matrix4& a, const Matrix4& b) {
        Matrix4 result = {};
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                for (int k = 0; k < 4; ++k)
                    result[row * 4 + column] += a[row * 4 + k] * b[k * 4 + column];
            }
        }
        return result;
    };
    // With row vectors the leftmost matrix acts first.
    return product(product(first, second), third);
}

Rect DrawnArea(const Matrix4& toClip, const Rect& viewport, Primitive primitive, std::span<const std::byte> vertices,
               size_t stride, std::span<const uint16_t> indices)
{
    // The indices are not checked here; Device::DrawnArea does that before it calls.
    const size_t count = indices.empty() ? vertices.size() / stride : indices.size();
    const auto corner = [&](size_t i) { return ToClip(toClip, vertices, stride, indices.empty() ? i : indices[i]); };
    Extent extent(viewport);
    if (primitive == Primitive::TriangleList) {
        for (size_t i = 0; i + 2 < count; i += 3)
            extent.AddTriangle({corner(i), corner(i + 1), corner(i + 2)});
    } else {
        // Each corner from the third on forms a triangle with the two before it. Which way round
        // it runs makes no difference to the extent.
        for (size_t i = 0; i + 2 < count; ++i)
            extent.AddTriangle({corner(i), corner(i + 1), corner(i + 2)});
    }
    return extent.Get();
}

} // namespace platform
