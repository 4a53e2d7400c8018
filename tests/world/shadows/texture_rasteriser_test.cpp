/*
 * Runs the shadow rasteriser on hand-made, random and recorded triangles and checks the texels it
 * writes. Render is the common way in: it sets the tables, target, size and geometry, fills once
 * and returns the texels. Small shapes are compared texel by texel or, through Inside, as rows of
 * text, while large ones are reduced by Fingerprint to one number that takes in the texels in
 * order.
 */
#include "world/shadows/texture_rasteriser.h"

#include "tests/support/source_tree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <string>

namespace {

// Texels start with this value, which tells one that was never written from one cleared to 0.
constexpr uint16_t kUntouched = 0xFFFF;

// One or two points left over at the end form no triangle, so a list of two points gives none at
// all.
std::vector<SRasterTriangle> InThrees(const std::vector<SPoint>& points)
{
    std::vector<SRasterTriangle> triangles;
    for (int first = 0; first + 2 < std::ssize(points); first += 3)
        triangles.push_back({first, first + 1, first + 2});
    return triangles;
}

// The ramp gives each darkness as it is.
std::vector<uint16_t> Render(int quality, int side, const std::vector<SPoint>& points, int value = 255,
                             std::vector<int16_t> shades = {}, std::vector<SRasterTriangle> triangles = {})
{
    std::vector<uint16_t> ramp(CTexRen::kRampSize);
    std::iota(ramp.begin(), ramp.end(), 0);
    // An empty list means that the points are taken three at a time, not that nothing is to be
    // drawn.
    if (triangles.empty())
        triangles = InThrees(points);
    // Rows without a given shade get the full 255.
    shades.resize(side, 255);
    std::vector<uint16_t> texels(side * side, kUntouched);

    const auto rasteriser = CTexRen::Create(quality);
    // The rasteriser is handed bare pointers to the tables and the target, so these vectors have
    // to live until Render returns.
    rasteriser->SetShadeTable(shades.data());
    rasteriser->SetRamp(ramp.data());
    rasteriser->SetTarget(texels.data());
    rasteriser->SetWidth(side);
    rasteriser->SetHeight(side);
    rasteriser->SetPoints(points);
    rasteriser->SetTriangles(triangles);
    rasteriser->Render(value);
    return texels;
}

// The 6 x 6 texels inside the border of the plain rasteriser's 8 x 8, a blank between rows.
std::string Inside(const std::vector<SPoint>& points)
{
    const std::vector<uint16_t> texels = Render(-1, 8, points);
    std::string text;
    for (int y = 1; y < 7; ++y) {
        // A dot stands for a written 0. A texel left untouched would count as filled, so the text
        // also shows that the inside was cleared.
        for (int x = 1; x < 7; ++x)
            text += texels[y * 8 + x] ? '#' : '.';
        text += y < 6 ? " " : "";
    }
    return text;
}

TEST(ShadowRasteriser, KeepsItsEdgeRules)
{
    // Each text starts at column 1 and row 1. In the first case row 1 spans x = 2 to 6 and fills
    // columns 2 to 5, and row 4 spans 2 to 3 and fills column 2 alone. Row 5, where the triangle
    // ends in a point, stays empty.
    const struct {
        const char* what;
        std::vector<SPoint> points;
        const char* expected;
    } cases[] = {
        {"a row's last column stays empty", {{2, 1}, {6, 1}, {2, 5}}, ".####. .###.. .##... .#.... ...... ......"},
        {"either winding", {{2, 5}, {6, 1}, {2, 1}}, ".####. .###.. .##... .#.... ...... ......"},
        {"one sample wide", {{3, 1}, {3, 6}, {3, 3}}, "...... ...... ...... ...... ...... ......"},
        {"no span joins two triangles",
         {{1, 1}, {2, 1}, {1, 2}, {4, 5}, {6, 5}, {4, 6}, {5, 1}, {6, 1}, {5, 2}},
         "#...#. ...... ...... ...... ...##. ...#.."},
        {"a corner on row 0 slides along its edges",
         {{1, 0}, {7, 1}, {7, 0}},
         ".....# ...... ...... ...... ...... ......"},
        {"cut at the sides", {{-7, 2}, {21, 2}, {7, 4}}, "...... ###### ###### ...### ...... ......"},
        {"wholly outside",
         {{9, 1}, {20, 1}, {9, 6}, {1, -9}, {6, -1}, {1, -1}},
         "...... ...... ...... ...... ...... ......"},
        {"a missing point", {{1, 1}, {6, 6}}, "...... ...... ...... ...... ...... ......"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Inside(c.points), c.expected) << c.what;
}

TEST(ShadowRasteriser, ShadesByRowAndKeepsTheBorderClear)
{
    for (const int quality : {0, 1, 2}) {
        // The last sample of a raster of four texels with 1, 2 or 4 samples a side: 3, 7 or 15.
        // Since a span leaves out its end, the two triangles fill the inner 2 x 2 texels
        // completely.
        const int last = (4 << quality) - 1;
        const std::vector<SPoint> whole = {{1, 1}, {last, 1}, {1, last}, {last, 1}, {last, last}, {1, last}};
        // One sample per texel writes 0 into the border, while supersampling does not write there
        // at all.
        const uint16_t b = quality == 0 ? 0 : kUntouched;
        // Only the low byte of a shade counts.
        EXPECT_EQ(Render(quality, 4, whole, 200, {255, 128, 0x140, 255}),
                  (std::vector<uint16_t>{b, b, b, b, b, 100, 100, b, b, 50, 50, b, b, b, b, b}))
            << quality;
    }
}

TEST(ShadowRasteriser, SupersamplingAveragesWhatIsCovered)
{
    // Of texel (1, 1), one sample of four is filled, and then six of sixteen.
    EXPECT_EQ(Render(1, 3, {{2, 2}, {3, 2}, {2, 3}})[4], 63 * 255 >> 8);
    // The rows of texel (1, 1) hold 3, 2 and 1 filled samples. Six of sixteen count as 6 * 16 - 1
    // = 95, just as one of four counts as 64 - 1 = 63. A quality above 2 still takes 4 x 4
    // samples.
    EXPECT_EQ(Render(7, 3, {{4, 4}, {7, 4}, {4, 7}})[4], 95 * 255 >> 8);
}

TEST(ShadowRasteriser, SupersamplingLeavesTooLargeATextureAlone)
{
    for (const int quality : {1, 2}) {
        // Without triangles, texel (1, 1) is still cleared at a side of 64. One texel more and
        // nothing is written.
        EXPECT_EQ(Render(quality, 64, {})[65], 0);
        EXPECT_EQ(Render(quality, 65, {}), std::vector<uint16_t>(65 * 65, kUntouched));
    }
}

TEST(ShadowRasteriser, AnyPointsStayInsideTheRaster)
{
    std::mt19937 random(5);
    std::vector<SPoint> points;
    // With the largest reach, the difference between two coordinates no longer fits in 32 bits.
    for (const int reach : {3, 40, INT32_MAX}) {
        std::uniform_int_distribution<int> coordinate(-reach, reach);
        for (int i = 0; i < 900; ++i)
            points.push_back({coordinate(random), coordinate(random)});
    }
    // A texture of one texel is all border.
    EXPECT_EQ(Render(0, 1, points), std::vector<uint16_t>{0});
    for (const int quality : {0, 1, 2})
        EXPECT_EQ(Render(quality, 8, points)[9], 254);
}

// The sum wraps modulo 2^64, which unsigned arithmetic defines. Passing in an earlier sum chains
// several textures into one, and their order then matters.
uint64_t Fingerprint(const std::vector<uint16_t>& texels, uint64_t sum = 0)
{
    for (const uint16_t texel : texels)
        sum = sum * 1099511628211u + texel;
    return sum;
}

// What the walk along the lake handed the rasteriser for a deer: its raster points for 2 x 2 samples in
// 64 x 64 texels, its triangles and its shades.
struct Silhouette {
    explicit Silhouette(const char* name)
    {
        std::ifstream file(SourceFile(std::string("tests/world/shadows/silhouettes/") + name), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        const char* at = bytes.data();
        const auto take = [&](auto& value) {
            // A file that is too short fails the test here, and the value keeps what it held
            // before, so nothing is copied from beyond the bytes.
            EXPECT_LE(at + sizeof value, bytes.data() + bytes.size()) << name;
            if (at + sizeof value <= bytes.data() + bytes.size())
                std::memcpy(&value, at, sizeof value);
            at += sizeof value;
        };
        int32_t width = 0, height = 0, pointCount = 0, triangleCount = 0;
        // The order is that of the file: five 32-bit numbers, a 16-bit shade for each row, the
        // points as pairs of signed 16-bit numbers and the triangles as three unsigned 16-bit
        // indices. The width is not used later but has to be read to get past it.
        take(width), take(height), take(value), take(pointCount), take(triangleCount);
        shades.resize(height);
        for (int16_t& shade : shades)
            take(shade);
        points.resize(pointCount);
        for (SPoint& point : points) {
            int16_t x = 0, y = 0;
            take(x), take(y);
            point = {x, y};
        }
        triangles.resize(triangleCount);
        for (SRasterTriangle& triangle : triangles) {
            for (int32_t& corner : triangle) {
                uint16_t index = 0;
                take(index);
                corner = index;
            }
        }
    }

    // The same points for another raster, as the projection would give them.
    std::vector<SPoint> ScaledTo(int quality, int side) const
    {
        const int samples = quality <= 0 ? 1 : quality == 1 ? 2 : 4;
        std::vector<SPoint> scaled;
        for (const SPoint& point : points)
            scaled.push_back({point.x * samples * (side - 1) / 126, point.y * samples * (side - 1) / 126});
        return scaled;
    }

    int32_t value = 0;
    std::vector<int16_t> shades;
    std::vector<SPoint> points;
    std::vector<SRasterTriangle> triangles;
};

// Fingerprints of the textures as they have always been drawn, in all three sizes of the pool.
TEST(ShadowRasteriser, DrawsTheWalksDeerAsBefore)
{
    const struct {
        const char* name;
        int quality;
        uint64_t sum;
    } cases[] = {
        {"deer_near.bin", 0, 174410249420595675u},     {"deer_near.bin", 1, 2809804528883804782u},
        {"deer_near.bin", 2, 18173309241860803924u},   {"deer_middle.bin", 0, 4312968736416038615u},
        {"deer_middle.bin", 1, 17698539858224258901u}, {"deer_middle.bin", 2, 5624921829865940840u},
        {"deer_far.bin", 0, 10484004657948785340u},    {"deer_far.bin", 1, 1810728044846075023u},
        {"deer_far.bin", 2, 303208181461977248u},
    };
    for (const auto& c : cases) {
        const Silhouette silhouette(c.name);
        // The loop below picks from 64 shades by index, so any other number has to stop the test
        // here.
        ASSERT_EQ(silhouette.shades.size(), 64u) << c.name;
        uint64_t sum = 0;
        for (const int side : {64, 32, 16}) {
            std::vector<int16_t> shades;
            // Smaller sides take evenly spaced shades: at a side of 16, row 3 uses shade 3 * 64 /
            // 16 = 12.
            for (int row = 0; row < side; ++row)
                shades.push_back(silhouette.shades[row * 64 / side]);
            sum = Fingerprint(Render(c.quality, side, silhouette.ScaledTo(c.quality, side), silhouette.value, shades,
                                     silhouette.triangles),
                              sum);
        }
        EXPECT_EQ(sum, c.sum) << c.name << " " << c.quality;
    }
}

// A silhouette of many small triangles, of every slope and winding, as a model's shadow gives. The sums
// are those of the texels as they have always been drawn, so that a faster fill must draw the same.
TEST(ShadowRasteriser, DrawsManySmallTrianglesAsBefore)
{
    // The sums belong to this exact sequence of draws: another seed, range or order of calls gives
    // other points. Braces evaluate from left to right, so x is drawn before y.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> corner(-4, 132), reach(-9, 9);
    std::vector<SPoint> points;
    for (int triangle = 0; triangle < 600; ++triangle) {
        const SPoint first{corner(random), corner(random)};
        points.push_back(first);
        for (int other = 0; other < 2; ++other)
            points.push_back({first.x + reach(random), first.y + reach(random)});
    }
    const struct {
        int quality, side;
        uint64_t sum;
    } cases[] = {{0, 64, 5011272034775641728u}, {1, 64, 16396851674785056042u}, {2, 32, 16023033896929838199u}};
    for (const auto& c : cases)
        EXPECT_EQ(Fingerprint(Render(c.quality, c.side, points, 200)), c.sum) << c.quality;
}

// Few enough that most of the raster stays clear, so that every edge shows: long ones of every slope, and
// slivers and single points.
TEST(ShadowRasteriser, DrawsLongEdgesAndSliversAsBefore)
{
    // A reach of 90 gives long edges, while 3 and 1 keep the corners so close together that
    // slivers and single points result.
    const struct {
        int triangles, reach;
        uint64_t sums[3];
    } cases[] = {
        {12, 90, {6086520713879039628u, 6082312657737290608u, 1654405407529176758u}},
        {150, 3, {7379437742305142268u, 7623819591787446050u, 14004797880633576304u}},
        {40, 1, {3178467326840529352u, 11370337557900808131u, 17188182688886604404u}},
    };
    for (const auto& c : cases) {
        std::mt19937 random(c.reach);
        std::uniform_int_distribution<int> corner(-20, 140), reach(-c.reach, c.reach);
        std::vector<SPoint> points;
        for (int triangle = 0; triangle < c.triangles; ++triangle) {
            const SPoint first{corner(random), corner(random)};
            points.push_back(first);
            for (int other = 0; other < 2; ++other)
                points.push_back({first.x + reach(random), first.y + reach(random)});
        }
        // The side halves as the samples per side double, so the raster stays at 64 x 64 samples
        // and the same points suit each quality.
        for (const int quality : {0, 1, 2})
            EXPECT_EQ(Fingerprint(Render(quality, 64 >> quality, points, 77)), c.sums[quality])
                << c.reach << " " << quality;
    }
}

} // namespace
