/*
 * Checks the resampling filters on single-channel and ARGB pictures by their exact results.
 * Rescale wraps ResampleAlpha for the tests with one channel, using the same filter in both
 * directions. One test compares each named filter with values worked out separately, one checks
 * that a flat picture stays flat, and one that channels and directions do not mix.
 */
#include "display/images/resample.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using testing::FloatNear;
using testing::Pointwise;
using Values = std::vector<uint8_t>;

// The source height is not passed but follows from the size, so source must hold whole rows. A
// width of 1 turns the same values into a column.
Values Rescale(ResampleFilter filter, const Values& source, int sourceWidth, int width, int height)
{
    Values result(size_t(width * height));
    ResampleAlpha(filter, filter, source, sourceWidth, int(source.size()) / sourceWidth, result, width, height);
    return result;
}

// The expected values were worked out apart from this code, from the filters' formulas.
TEST(Resample, EachFilterEnlargesAndShrinksInBothDirections)
{
    const Values line = {0, 0, 255, 255, 40, 200, 13};
    // Seven values become ten or three. Shrinking with Box, each result covers 7 / 3 = 2.33
    // values: the middle one averages 255, 255 and 40 to 183, the last 200 and 13 to 106.5,
    // rounded to 107.
    const struct {
        const char* name;
        Values enlarged;
        Values shrunk;
    } cases[] = {
        {"Point", {0, 0, 0, 255, 255, 255, 40, 200, 200, 13}, {0, 255, 200}},
        {"Box", {0, 0, 0, 255, 255, 255, 40, 200, 200, 13}, {0, 183, 107}},
        {"Triangle", {0, 0, 64, 242, 255, 180, 48, 160, 116, 13}, {55, 186, 99}},
        {"Quadratic", {0, 0, 72, 216, 253, 177, 86, 149, 115, 28}, {73, 171, 104}},
        {"Cubic", {0, 7, 81, 206, 243, 173, 102, 137, 111, 39}, {82, 161, 109}},
        {"Catrom", {0, 0, 52, 248, 255, 181, 40, 176, 123, 2}, {52, 197, 93}},
        {"Gaussian", {0, 0, 66, 222, 255, 179, 79, 157, 116, 26}, {68, 178, 105}},
        {"Sinc", {6, 0, 38, 244, 255, 136, 45, 195, 136, 0}, {53, 209, 78}},
        {"Bessel", {0, 0, 66, 232, 255, 151, 84, 145, 124, 25}, {74, 175, 101}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ResampleFilter filter = FindResampleFilter(c.name);
        EXPECT_EQ(Rescale(filter, line, 7, 10, 1), c.enlarged);
        EXPECT_EQ(Rescale(filter, line, 7, 3, 1), c.shrunk);
        // Only the horizontal pass rounds twice, so a column may differ from a row by one.
        EXPECT_THAT(Rescale(filter, line, 1, 1, 10), Pointwise(FloatNear(1), c.enlarged));
        EXPECT_THAT(Rescale(filter, line, 1, 1, 3), Pointwise(FloatNear(1), c.shrunk));
    }
    // Names are matched with their case, and a name that isn't found falls back to Point.
    EXPECT_EQ(FindResampleFilter("sinc"), ResampleFilter::Point);
}

TEST(Resample, AFlatPictureStaysFlatAtAnySize)
{
    // Runs over the numeric values from 0 to Bessel, so a filter added after Bessel would be left
    // out. The sides cover shrinking, enlarging and, with 37, an unchanged width.
    for (int filter = 0; filter <= int(ResampleFilter::Bessel); ++filter) {
        for (const int side : {1, 2, 13, 37, 100})
            EXPECT_EQ(Rescale(ResampleFilter(filter), Values(37 * 23, 251), 37, side, side), Values(side * side, 251))
                << "filter " << filter << ", side " << side;
    }
}

TEST(Resample, ChannelsAndDirectionsAreKeptApart)
{
    const std::vector<uint32_t> source = {0x0A00FF00, 0x1400FF10, 0x1EFF0020, 0x29FF0030};
    std::vector<uint32_t> result(1);
    ResampleARGB(ResampleFilter::Box, ResampleFilter::Box, source, 2, 2, result, 1, 1);
    // Alpha is (10 + 20 + 30 + 41) / 4 = 25 = 0x19, red and green are 127.5 rounded up to 0x80,
    // and blue is 24 = 0x18.
    EXPECT_EQ(result[0], 0x19808018u);
    ResampleARGB(ResampleFilter::Box, ResampleFilter::Point, source, 2, 2, result, 1, 1);
    // Box averages along the row and Point then takes the upper row: alpha (10 + 20) / 2 = 15,
    // blue 8. With the two filters exchanged, red would have become 0x80.
    EXPECT_EQ(result[0], 0x0F00FF08u);
}

} // namespace
