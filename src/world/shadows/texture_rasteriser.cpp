#include "world/shadows/texture_rasteriser.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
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
bool CTexRen::IsInside(int left, int top, int right, int bottom) const
{
    return left > 0 && top > 0 && right < m_rasterSize.width - 1 && bottom < m_rasterSize.height - 1;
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
// row at one column; a flat one passes a row in a run of columns, of which only the two ends can widen the span. The
// run on row n of a flat line, counting from 0, ends where the error turns: at step (2 n width + width - 1) /
// (2 height). So the line goes from run to run, not from column to column.
[[gnu::always_inline]] inline void CTexRen::WalkClippedEdge(SPoint first, SPoint second)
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

    int runStart = x;
    if (height > 0) {
        const int twoHeight = 2 * height;
        const int quotient = 2 * width / twoHeight, remainder = 2 * width % twoHeight;
        int step = (width - 1) / twoHeight, over = (width - 1) % twoHeight;
        for (int row = 0; row < height; ++row, y += stepY) {
            const int runEnd = first.x + step * stepX;
            m_aSpans[y].Include(runStart, runEnd);
            runStart = runEnd + stepX;
            step += quotient;
            over += remainder;
            if (over >= twoHeight) {
                over -= twoHeight;
                ++step;
            }
        }
    }
    m_aSpans[y].Include(runStart, second.x);
}

namespace {

// Bits first up to last of the words that they lie in, last being beyond first.
struct SRunMask {
    SRunMask(int first, int last)
        : firstWord(first >> 6), lastWord((last - 1) >> 6), head(~uint64_t{0} << (first & 63)),
          tail(~uint64_t{0} >> (63 - ((last - 1) & 63)))
    {
    }

    void SetIn(uint64_t* row) const
    {
        if (firstWord == lastWord) {
            row[firstWord] |= head & tail;
            return;
        }
        row[firstWord] |= head;
        std::fill(row + firstWord + 1, row + lastWord, ~uint64_t{0});
        row[lastWord] |= tail;
    }

    bool IsSetIn(const uint64_t* row) const
    {
        if (firstWord == lastWord)
            return (row[firstWord] & (head & tail)) == (head & tail);
        return (row[firstWord] & head) == head && (row[lastWord] & tail) == tail &&
               std::all_of(row + firstWord + 1, row + lastWord, [](uint64_t word) { return word == ~uint64_t{0}; });
    }

    int firstWord, lastWord;
    uint64_t head, tail;
};

} // namespace

[[gnu::always_inline]] inline void CTexRen::FillSpan(int y, int first, int last)
{
    SRunMask(first, last).SetIn(m_aCoverage.data() + ptrdiff_t{y} * m_nCoverageWords);
}

// Whether the samples from column left up to right are set in every row from top to bottom.
[[gnu::always_inline]] inline bool CTexRen::IsCovered(int left, int right, int top, int bottom) const
{
    if (right <= left)
        return true;
    const SRunMask mask(left, right);
    for (int y = top; y <= bottom; ++y) {
        if (!mask.IsSetIn(CoverageRow(y)))
            return false;
    }
    return true;
}

// A row's last touched column is left for the neighbouring triangle.
void CTexRen::FillTriangle(const SRasterTriangle& triangle)
{
    const SPoint& a = m_aPoints[triangle[0]];
    const SPoint& b = m_aPoints[triangle[1]];
    const SPoint& c = m_aPoints[triangle[2]];
    const int left = std::min({a.x, b.x, c.x}), right = std::max({a.x, b.x, c.x});
    const int top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
    if (IsInside(left, top, right, bottom)) {
        // Every sample that it could fill lies inside its box, so with the box filled already it adds
        // nothing. Most of a model's silhouette is drawn over more than once, by its far side and its
        // inner parts.
        if (IsCovered(left, right, top, bottom))
            return;
        // Clipping would keep every edge as it is, and start the polygon at the first edge's end.
        m_rows.Include(top, bottom);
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
        if (span.last > span.first)
            FillSpan(y, span.first, span.last);
    }
}

void CTexRen::ReserveCoverage(SSize raster)
{
    const auto words = static_cast<std::size_t>((raster.width + 63) / 64) * raster.height;
    if (m_aCoverage.size() < words)
        m_aCoverage.resize(words);
}

void CTexRen::FillTriangleSamples()
{
    m_rasterSize = RasterSize();
    ReserveCoverage(m_rasterSize);
    m_nCoverageWords = (m_rasterSize.width + 63) / 64;
    std::fill_n(m_aCoverage.begin(), ptrdiff_t{m_nCoverageWords} * m_rasterSize.height, uint64_t{0});
    const auto points = static_cast<uint32_t>(m_aPoints.size());
    for (const SRasterTriangle& triangle : m_aTriangles) {
        // A negative index is taken as a large one.
        if (static_cast<uint32_t>(triangle[0]) < points && static_cast<uint32_t>(triangle[1]) < points &&
            static_cast<uint32_t>(triangle[2]) < points)
            FillTriangle(triangle);
    }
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

    FillTriangleSamples();
    const auto filled = static_cast<uint16_t>(value);
    for (int y = 0; y < height; ++y) {
        uint16_t* row = TargetRow(y);
        if (y == 0 || y == height - 1) {
            std::fill_n(row, width, m_pRamp[0]);
            continue;
        }
        const uint64_t* covered = CoverageRow(y);
        const uint16_t texels[2] = {Shade(0, y), Shade(filled, y)};
        row[0] = row[width - 1] = m_pRamp[0];
        for (int x = 1; x < width - 1; ++x)
            row[x] = texels[covered[x >> 6] >> (x & 63) & 1];
    }
}

template <int kFactor>
void CSupersampledRasteriser<kFactor>::CountCovered(int y, std::span<uint8_t> counts) const
{
    constexpr int kTexelsAByte = 8 / kFactor;
    // For each byte of a row of samples, how many of each texel's samples in it are set, a byte a texel.
    static constexpr auto kCounts = [] {
        std::array<uint32_t, 256> table{};
        for (unsigned byte = 0; byte < table.size(); ++byte) {
            for (int texel = 0; texel < kTexelsAByte; ++texel) {
                const unsigned samples = byte >> (texel * kFactor) & ((1u << kFactor) - 1);
                table[byte] |= static_cast<uint32_t>(std::popcount(samples)) << (8 * texel);
            }
        }
        return table;
    }();

    std::ranges::fill(counts, uint8_t{0});
    const int texels = static_cast<int>(counts.size() - sizeof(uint32_t));
    const int bytes = (texels + kTexelsAByte - 1) / kTexelsAByte;
    for (int sampleRow = kFactor * y; sampleRow < kFactor * (y + 1); ++sampleRow) {
        const uint64_t* covered = CoverageRow(sampleRow);
        for (int byte = 0; byte < bytes; byte += 8) {
            // Clear stretches are common: the silhouette rarely fills its texture.
            for (uint64_t bits = covered[byte / 8], at = byte; bits != 0; bits >>= 8, ++at) {
                uint32_t sum = 0;
                std::memcpy(&sum, &counts[at * kTexelsAByte], sizeof sum);
                sum += kCounts[bits & 0xFF];
                std::memcpy(&counts[at * kTexelsAByte], &sum, sizeof sum);
            }
        }
    }
}

template <int kFactor>
void CSupersampledRasteriser<kFactor>::Render(int value)
{
    const auto [width, height] = TextureSize();
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return;

    FillTriangleSamples();
    const auto filled = static_cast<uint8_t>(value);
    // Counts are added four bytes at a time.
    std::array<uint8_t, kMaxSide + sizeof(uint32_t)> counts{};
    for (int y = 1; y < height - 1; ++y) {
        // The texel for each count of covered samples: their average, shaded.
        std::array<uint16_t, kFactor * kFactor + 1> texels{};
        for (unsigned count = 0; count < texels.size(); ++count)
            texels[count] = Shade(count * filled / (kFactor * kFactor), y);
        CountCovered(y, std::span(counts).first(width + sizeof(uint32_t)));
        uint16_t* row = TargetRow(y);
        for (int x = 1; x < width - 1; ++x)
            row[x] = texels[counts[x]];
    }
}

template class CSupersampledRasteriser<2>;
template class CSupersampledRasteriser<4>;
