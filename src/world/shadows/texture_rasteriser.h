// The software rasterisers that draw a model's silhouette into a 16-bit shadow texture, in whole
// numbers: one sample a texel, 2 x 2 or 4 x 4. Everything handed to one is borrowed until Render returns.
#pragma once

#include "core/math/geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// Indexes of three points.
using SRasterTriangle = std::array<int32_t, 3>;

class CTexRen {
public:
    // A taller raster is not drawn.
    static constexpr int kMaxRasterRows = 2048;
    static constexpr int kRampSize = 256;

    // Room is kept from the start for a texture this large a side, the largest that shadows have, so
    // that drawing them allocates nothing.
    static constexpr int kReservedSide = 64;

    // By gfx_shadowquality: the plain one up to 0, then 2 x 2, then 4 x 4.
    static std::unique_ptr<CTexRen> Create(int quality);
    CTexRen() { ReserveCoverage({kReservedSide, kReservedSide}); }
    virtual ~CTexRen() = default;

    // Packed rows.
    virtual void SetTarget(uint16_t* texels) { m_pTarget = texels; }
    // The texel for each darkness, from none to full.
    virtual void SetRamp(const uint16_t* ramp) { m_pRamp = ramp; }
    // How much of the silhouette shows in each row of texels, 0 to 255.
    virtual void SetShadeTable(const int16_t* shades) { m_pShades = shades; }
    // Samples to a texel.
    virtual float GetScaleX() const { return static_cast<float>(Factor()); }
    virtual float GetScaleY() const { return static_cast<float>(Factor()); }
    virtual void SetWidth(int width) { m_size.width = width; }
    virtual void SetHeight(int height) { m_size.height = height; }
    // In samples.
    virtual void SetPoints(std::span<const SPoint> points) { m_aPoints = points; }
    // One that names a missing point is left out.
    virtual void SetTriangles(std::span<const SRasterTriangle> triangles) { m_aTriangles = triangles; }
    // Fills the triangles with a darkness from 0 to 255. The border is kept free of shadow, because
    // the texture is clamped and its border spreads over the ground around.
    virtual void Render(int value);

protected:
    virtual int Factor() const { return 1; }
    SSize RasterSize() const { return {m_size.width * Factor(), m_size.height * Factor()}; }
    SSize TextureSize() const { return m_size; }
    uint16_t* TargetRow(int y) const { return m_pTarget + ptrdiff_t{y} * m_size.width; }
    uint16_t Shade(unsigned darkness, int row) const;

    // Clears a raster of RasterSize() and fills every triangle into it. All triangles are filled with
    // the one value, so a sample holds it or 0, and the raster keeps one bit a sample: a row of it is
    // CoverageRow(y), with sample x at bit x % 64 of word x / 64.
    void FillTriangleSamples();
    const uint64_t* CoverageRow(int y) const { return m_aCoverage.data() + ptrdiff_t{y} * m_nCoverageWords; }
    // Room for a raster of so many samples, so that filling it allocates nothing.
    void ReserveCoverage(SSize raster);

private:
    struct Edge {
        SPoint first;
        SPoint second;
        bool firstClipped = false;
    };

    // Two points from each edge at the most.
    struct Polygon {
        std::array<SPoint, 6> points;
        int count = 0;
    };

    // The columns that the edges have touched in one row, or the rows that they have touched.
    struct Extent {
        void Include(int at);
        // Both ends of a run.
        void Include(int one, int other);

        int32_t first = INT32_MAX;
        int32_t last = INT32_MIN;
    };

    static std::optional<Edge> ClipEdge(SPoint a, SPoint b, int SPoint::*axis, int limit);
    std::optional<Edge> ClipEdgeX(SPoint a, SPoint b) const;
    std::optional<Edge> ClipEdgeY(SPoint a, SPoint b) const;
    Polygon ClipTriangleX(const SRasterTriangle& triangle) const;
    bool IsInside(int left, int top, int right, int bottom) const;
    void WalkEdge(SPoint a, SPoint b);
    void WalkClippedEdge(SPoint first, SPoint second);
    void FillTriangle(const SRasterTriangle& triangle);
    void FillSpan(int y, int first, int last);
    bool IsCovered(int left, int right, int top, int bottom) const;

    std::array<Extent, kMaxRasterRows> m_aSpans; // all empty between triangles
    Extent m_rows;
    SSize m_size;
    SSize m_rasterSize; // while triangles are being filled
    std::vector<uint64_t> m_aCoverage;
    int m_nCoverageWords = 0; // a row's
    uint16_t* m_pTarget = nullptr;
    const uint16_t* m_pRamp = nullptr;
    const int16_t* m_pShades = nullptr;
    std::span<const SPoint> m_aPoints;
    std::span<const SRasterTriangle> m_aTriangles;
};

// Fills a finer raster and averages it. It leaves the texture's border as it finds it, and a
// texture of more than kMaxSide texels a side untouched.
template <int kFactor>
class CSupersampledRasteriser : public CTexRen {
public:
    static constexpr int kMaxSide = 64;

    CSupersampledRasteriser() { ReserveCoverage({kMaxSide * kFactor, kMaxSide * kFactor}); }
    void Render(int value) override;

private:
    int Factor() const override { return kFactor; }
    // How many of the texel's samples in row y are covered, for each texel of the row, and beyond it for
    // a word's length.
    void CountCovered(int y, std::span<uint8_t> counts) const;
};

extern template class CSupersampledRasteriser<2>;
extern template class CSupersampledRasteriser<4>;
using CTex2XAARen = CSupersampledRasteriser<2>;
using CTex4XAARen = CSupersampledRasteriser<4>;
