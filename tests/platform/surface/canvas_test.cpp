/*
 * Draws on small surfaces and compares the pixels, as letter sketches for shapes and as the box
 * around the ink for text. Each case gets a fresh surface with the same pen, brush and text
 * colour, so no case depends on another. Many shapes reach over the edge on purpose, since drawing
 * has to clip to the surface. Text positions are worked out from the measured size of a word, not
 * from fixed numbers.
 */
#include "platform/surface/canvas.h"

#include "platform/surface/native_font.h"
#include "tests/support/sketch.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using namespace platform;

namespace {

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

// The box around everything that is not black.
Rect InkOf(const Surface& surface)
{
    // Starts empty, so an all-black surface gives an empty box and the first pixel found sets it.
    Rect ink;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (surface.ColorAt({x, y}) != kOpaque)
                ink = ink.Union(Rect::At({x, y}, {1, 1}));
        }
    }
    return ink;
}

} // namespace

TEST(Canvas, DrawsShapes)
{
    // Set bits take the white background and clear bits the red text colour. The pattern counts
    // from the surface, not from the filled rectangle: x = 1 in row 0 meets the second bit of
    // 0x55, which is set.
    const Brush checker{.pattern = {{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}}};
    const struct {
        std::function<void(Canvas&)> draw;
        const char* expected;
    } cases[] = {
        {[](Canvas& c) {
             // The end point is left out: 0 to 3 draws three pixels.
             c.Line({0, 1}, {3, 1});
         },
         "....|RRR.|...."},
        {[](Canvas& c) {
             c.Line({3, 2}, {3, 0});
         },
         "....|...R|...R"},
        {[](Canvas& c) {
             c.Line({0, 0}, {6, 2});
         },
         "RR..|..RR|...."},
        {[](Canvas& c) {
             // The distance between these ends does not fit an int, yet the visible part must
             // still be the exact diagonal.
             c.Line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
         },
         "R...|.R..|..R."},
        {[](Canvas& c) {
             // The corners come in reverse order and must be sorted before drawing.
             c.Rectangle({4, 3, 0, 0});
         },
         "RRRR|RBBR|RRRR"},
        {[](Canvas& c) {
             // The left edge lies at x = -1, so only the other three sides show.
             c.FrameRect({-1, 0, 3, 3}, {kBlue});
         },
         "BBB.|..B.|BBB."},
        {[](Canvas& c) {
             c.FillRegion({{0, 0, 1, 1}, {2, 1, 9, 9}}, {kRed});
         },
         "R...|..RR|..RR"},
        {[&](Canvas& c) {
             c.FillRect({1, 0, 4, 2}, checker);
         },
         ".WRW|.RWR|...."},
        {[](Canvas& c) {
             c.FillRect({0, 0, 2, 3}, {Rgb(0, 255, 0)});
             c.SetMix(RasterOp::Xor);
             // One row high, the rectangle is all border and the brush never shows. Red mixed into
             // green gives yellow, and into black stays red.
             c.Rectangle({1, 1, 4, 2});
         },
         "GG..|GYRR|GG.."},
        {[](Canvas& c) {
             c.FillRect({0, 0, 4, 1}, {kRed});
             // White falls off the left edge. Green over red then gives Y, and blue over red gives
             // m.
             c.DrawPixels(SurfaceFromSketch("WGB")->Read(), {-1, 0}, RasterOp::Or);
         },
         "YmRR|....|...."},
    };
    for (const auto& c : cases) {
        Surface surface({4, 3});
        Canvas canvas(surface);
        canvas.SelectPen({kRed});
        canvas.SelectBrush({kBlue});
        canvas.SetTextColor(kRed);
        c.draw(canvas);
        EXPECT_EQ(Sketch(surface), c.expected);
    }
}

TEST(Canvas, SmoothsTextExceptOnAKeyedSurface)
{
    const NativeFont font("Times New Roman", 140);
    for (const bool keyed : {false, true}) {
        Surface surface({80, 30});
        surface.Fill(kMagenta);
        if (keyed)
            surface.SetColorKey(kMagenta);
        font.Draw(surface, {2, 2}, "Caf\xE9 S", kBlue, surface.Bounds());
        const std::string sketch = Sketch(surface);
        EXPECT_NE(sketch.find('B'), std::string::npos);
        // A question mark stands for a blended shade. On a keyed surface there must be none, since
        // a blend with the key colour would no longer match the key and would show as a fringe.
        EXPECT_EQ(sketch.find('?') == std::string::npos, keyed);
    }
}

TEST(Canvas, PlacesWrapsAndClipsText)
{
    const Size word = NativeFont::Default().Measure("deer");
    // Two words wide and two and a half lines high: two words with a space between them do not
    // fit, and a third line is cut in half.
    const Rect box{10, 5, 10 + 2 * word.width, 5 + 5 * word.height / 2};
    const int middle = box.top + (box.Height() - word.height) / 2;
    // Without word break the long text stays on one line and is cut at the right edge. With it,
    // each word gets a line, and the third fills only the half line left.
    const struct {
        const char* text;
        uint32_t format;
        Rect ink;
    } cases[] = {
        {"deer", kTextLeft, Rect::At(box.TopLeft(), word)},
        {"deer\r\ndeer\n", kTextRight, Rect::At({box.right - word.width, box.top}, {word.width, 2 * word.height})},
        {"deer", kTextCenter | kTextVCenter | kTextSingleLine, Rect::At({box.left + word.width / 2, middle}, word)},
        {"deer deer deer", kTextLeft, Rect::At(box.TopLeft(), {box.Width(), word.height})},
        {"deer deer deer", kTextWordBreak, Rect::At(box.TopLeft(), {word.width, box.Height()})},
    };
    for (const auto& c : cases) {
        Surface surface({200, 80});
        Canvas canvas(surface);
        canvas.SetTextColor(kWhite);
        // A copy, because DrawText may change the rectangle it is given, as the measuring call
        // below does.
        Rect rect = box;
        canvas.DrawText(c.text, rect, c.format);
        EXPECT_EQ(InkOf(surface), c.ink) << c.text << " " << c.format;
    }

    Surface surface({200, 80});
    Rect rect = box;
    // Measuring draws nothing and is not held to the box: the height grows to three full lines and
    // the width shrinks to one word.
    Canvas(surface).DrawText("deer deer deer", rect, kTextWordBreak | kTextCalcRect);
    EXPECT_EQ(rect, Rect::At(box.TopLeft(), {word.width, 3 * word.height}));
    EXPECT_EQ(InkOf(surface), Rect{});
}
