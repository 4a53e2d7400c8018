#include "world/shadows/texture_rasteriser.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Rounds down.
int Halfway(int a, int b)
{
    return static_cast<int>((int64_t{a} + b) >> 1);
}

// Where the edge crosses the value, found by halving. `low` is at or below it, `high` above it.
SPoint HalvingPoint(SPoint low, SPoint high, int SPoint::*axis, int value)
{
    for (;;) {
        const SPoint middle{Halfway(low.x, high.x), Halfway(low.y, high.y)};
        if (middle.*axis == value)
            return middle;
        (middle.*axis < value ? low : high) = middle;
    }
}

} // namespace

std::unique_ptr<CTexRen> CTexRen::Create(int quality)
{
    if (quality <= 0)
        return std::make_unique<CTexRen>();
    if (quality == 1)
        return std::make_unique<CTex2XAARen>();
    return std::make_unique<CTex4XAARen>();
}

// Clipping ---------------------------------------------------------------------------------------

// Cuts the edge to 0 .. limit along one axis. An end that lies exactly on 0 counts as outside, and
// slides along the edge to the first halving point there.
std::optional<CTexRen::Edge> CTexRen::ClipEdge(SPoint a, SPoint b, int SPoint::*axis, int limit)
{
    const bool rises = a.*axis < b.*axis;
    SPoint& low = rises ? a : b;
    SPoint& high = rises ? b : a;
    if (low.*axis > limit || high.*axis < 0)
        return std::nullopt;

    bool firstClipped = false;
    if (low.*axis <= 0) {
        low = high.*axis == 0 ? high : HalvingPoint(low, high, axis, 0);
        firstClipped = rises;
    }
    if (high.*axis >= limit) {
        if (high.*axis > limit)
            high = HalvingPoint(low, high, axis, limit);
        firstClipped |= !rises;
    }
    return Edge{a, b, firstClipped};
}

std::optional<CTexRen::Edge> CTexRen::ClipEdgeX(SPoint a, SPoint b) const
{
    return ClipEdge(a, b, &SPoint::x, m_rasterSize.width - 1);
}

std::optional<CTexRen::Edge> CTexRen::ClipEdgeY(SPoint a, SPoint b) const
{
    return ClipEdge(a, b, &SPoint::y, m_rasterSize.height - 1);
}

CTexRen::Polygon CTexRen::ClipTriangleX(const SRasterTriangle& triangle) const
{
    Polygon polygon;
    for (int i = 0; i < 3; ++i) {
        const auto edge = ClipEdgeX(m_aPoints[triangle[i]], m_aPoints[triangle[(i + 1) % 3]]);
        if (!edge)
            continue;
        if (edge->firstClipped)
            polygon.points[polygon.count++] = edge->first;
        polygon.points[polygon.count++] = edge->second;
    }
    return polygon;
}

// Filling ----------------------------------------------------------------------------------------

// Off the raster's first and last rows and columns, where clipping changes nothing.
bool CTexRen::IsInside(SPoint point) const
{
    return point.x > 0 && point.y > 0 && point.x < m_rasterSize.width - 1 && point.y < m_rasterSize.height - 1;
}

void CTexRen::Extent::Include(int at)
{
    first = std::min(first, at);
    last = std::max(last, at);
}

void CTexRen::Extent::Include(int one, int other)
{
    first = std::min(first, std::min(one, other));
    last = std::max(last, std::max(one, other));
}

void CTexRen::WalkEdge(SPoint a, SPoint b)
{
    if (const auto edge = ClipEdgeY(a, b)) {
        m_rows.Include(edge->first.y, edge->second.y);
        WalkClippedEdge(edge->first, edge->second);
    }
}

// Bresenham's line, widening the span of every row that it passes; the caller widens the rows. A steep line passes each
// row at one column; a flat one passes a row in a run of columns, of which only the two ends can widen the span.
void CTexRen::WalkClippedEdge(SPoint first, SPoint second)
{
    const int stepX = second.x < first.x ? -1 : 1, stepY = second.y < first.y ? -1 : 1;
    const int width = std::abs(second.x - first.x), height = std::abs(second.y - first.y);
    int x = first.x, y = first.y;
    if (height >= width) {
        int error = 2 * width - height;
        for (int step = 0; step <= height; ++step, y += stepY) {
            m_aSpans[y].Include(x);
            if (error >= 0) {
                x += stepX;
                error += 2 * (width - height);
            } else {
                error += 2 * width;
            }
        }
        return;
    }

    int error = 2 * height - width, runStart = x;
    for (int step = 0; step < width; ++step, x += stepX) {
        if (error >= 0) {
            m_aSpans[y].Include(runStart, x);
            y += stepY;
            runStart = x + stepX;
            error += 2 * (height - width);
        } else {
            error += 2 * height;
        }
    }
    m_aSpans[y].Include(runStart, x);
}

// A row's last touched column is left for the neighbouring triangle.
template <class Sample>
void CTexRen::FillTriangle(const SRasterTriangle& triangle, Sample* raster, Sample value)
{
    const SPoint& a = m_aPoints[triangle[0]];
    const SPoint& b = m_aPoints[triangle[1]];
    const SPoint& c = m_aPoints[triangle[2]];
    if (IsInside(a) && IsInside(b) && IsInside(c)) {
        // Clipping would keep every edge as it is, and start the polygon at the first edge's end.
        m_rows.Include(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}));
        WalkClippedEdge(b, c);
        WalkClippedEdge(c, a);
        WalkClippedEdge(a, b);
    } else {
        const Polygon polygon = ClipTriangleX(triangle);
        for (int i = 0; i < polygon.count; ++i)
            WalkEdge(polygon.points[i], polygon.points[i + 1 < polygon.count ? i + 1 : 0]);
    }

    const Extent rows = std::exchange(m_rows, {});
    for (int y = rows.first; y <= rows.last; ++y) {
        const Extent span = std::exchange(m_aSpans[y], {});
        Sample* row = raster + ptrdiff_t{y} * m_rasterSize.width;
        if (span.last > span.first)
            std::fill(row + span.first, row + span.last, value);
    }
}

template <class Sample>
void CTexRen::FillRaster(Sample* raster, Sample value)
{
    m_rasterSize = RasterSize();
    std::fill_n(raster, ptrdiff_t{m_rasterSize.width} * m_rasterSize.height, Sample{0});
    const auto isPoint = [this](int32_t index) { return index >= 0 && index < std::ssize(m_aPoints); };
    for (const SRasterTriangle& triangle : m_aTriangles) {
        if (std::ranges::all_of(triangle, isPoint))
            FillTriangle(triangle, raster, value);
    }
}

void CTexRen::FillTriangleSamples(uint8_t* samples, uint8_t value)
{
    FillRaster(samples, value);
}

// Shading ----------------------------------------------------------------------------------------

uint16_t CTexRen::Shade(unsigned darkness, int row) const
{
    return m_pRamp[static_cast<uint16_t>(darkness * static_cast<uint8_t>(m_pShades[row])) >> 8];
}

void CTexRen::Render(int value)
{
    const auto [width, height] = m_size;
    if (width < 1 || height < 1 || height > kMaxRasterRows)
        return;

    FillRaster(m_pTarget, static_cast<uint16_t>(value));
    for (int y = 0; y < height; ++y) {
        uint16_t* row = TargetRow(y);
        for (int x = 0; x < width; ++x) {
            const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            row[x] = border ? m_pRamp[0] : Shade(row[x], y);
        }
    }
}

template <int kFactor>
unsigned CTexAARen<kFactor>::Average(int x, int y) const
{
    const int stride = TextureSize().width * kFactor;
    const uint8_t* corner = &m_aSamples[(y * stride + x) * kFactor];
    unsigned sum = 0;
    for (int row = 0; row < kFactor; ++row) {
        for (int column = 0; column < kFactor; ++column)
            sum += corner[row * stride + column];
    }
    return sum / (kFactor * kFactor);
}

template <int kFactor>
void CTexAARen<kFactor>::Render(int value)
{
    const auto [width, height] = TextureSize();
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return;

    FillTriangleSamples(m_aSamples.data(), static_cast<uint8_t>(value));
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x)
            TargetRow(y)[x] = Shade(Average(x, y), y);
    }
}

template class CTexAARen<2>;
template class CTexAARen<4>;
