/*
 * Checks pixel conversion, fills, blits, alpha blends, access reports and PNG saving on small
 * surfaces. Expected results are letter sketches, pixel values written out by hand, or values
 * worked out again here one pixel at a time, so that the fast loops are held against a plain
 * calculation. PixelAt gives the stored value and ColorAt the ARGB colour, so the choice between
 * them decides whether the unused top byte of Xrgb8888 counts. The blending tests go from fixed
 * cases to placement, then to rounding, and last to a reused source compared with a fresh one.
 */
#include "platform/surface/surface.h"

#include "platform/surface/png.h"
#include "tests/support/sketch.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

using namespace platform;

TEST(PixelFormat, ConvertsToAndFromArgb)
{
    using enum PixelFormat;
    // Each pair has to hold in both directions, so the colours are ones the format can store
    // exactly. Short channels widen by repeating their high bits: in Rgb555, 0x7C10 has blue 16,
    // which becomes 16 * 8 + 16 / 4 = 132, or 0x84. Formats without alpha read as opaque, and
    // Indexed8 without a palette reads as grey.
    const struct {
        PixelFormat format;
        uint32_t pixel;
        uint32_t argb;
    } cases[] = {
        {Rgb555, 0x7C10, 0xFFFF0084},   {Rgb565, 0x87E0, 0xFF84FF00},       {Argb1555, 0x001F, 0x000000FF},
        {Argb1555, 0xFC00, 0xFFFF0000}, {Argb4444, 0x8F31, 0x88FF3311},     {Rgb888, 0x123456, 0xFF123456},
        {Indexed8, 0x40, 0xFF404040},   {Argb8888, 0x12345678, 0x12345678}, {Xrgb8888, 0x345678, 0xFF345678},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToArgb(c.pixel, c.format), c.argb) << std::hex << c.pixel;
        EXPECT_EQ(FromArgb(c.argb, c.format), c.pixel) << std::hex << c.pixel;
    }
}

TEST(PixelFormat, RawPixelsOfEveryWidthStayInTheirBytes)
{
    // Starting at row + 1 puts the wider pixels off their natural alignment and leaves a guard
    // byte in front as well as behind. The lowest byte comes first: two bytes from there load as
    // 0xA2A1.
    for (int bytes = 1; bytes <= 4; ++bytes) {
        uint8_t row[8] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7};
        // Four bytes need their own case, because shifting a 32-bit value by 32 is undefined.
        const uint32_t mask = bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1;
        EXPECT_EQ(LoadPixel(row + 1, bytes), 0xA4A3A2A1u & mask) << bytes;
        // The stored value has byte i equal to i at row[i], so one comparison finds a wrong order,
        // a missing byte and a write past the pixel's width.
        StorePixel(row + 1, bytes, 0x04030201u);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(row[i], i >= 1 && i <= bytes ? i : 0xA0 + i) << bytes << " byte " << i;
    }
}

// The pairs converted in one pass give what decoding each pixel and encoding it again gives, at every width
// that the pass splits differently, and with rows that run either way.
TEST(PixelFormat, ConvertsRowsAsPixelByPixel)
{
    using enum PixelFormat;
    std::vector<uint8_t> bytes(4 * 3 * 11 + 8);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    // The two targets differ only in the top byte: a colour from Rgb888 is stored with 0 there in
    // Xrgb8888 and with 0xFF in Argb8888.
    for (const auto& [from, to] : {std::pair{Rgb888, Xrgb8888}, {Rgb888, Argb8888}}) {
        for (int width = 1; width <= 11; ++width) {
            const int fromBytes = BytesPerPixel(from);
            // Rows are padded to a multiple of four bytes: five pixels of three bytes take 15 and
            // are laid out in 16. The widest case needs 36 * 3 = 108 bytes, which the buffer of
            // 140 holds.
            const ptrdiff_t pitch = (ptrdiff_t{width} * fromBytes + 3) / 4 * 4;
            const ConstPixelView source = ConstPixelView{bytes.data(), pitch, {width, 3}, from}.UpsideDown();
            // The filler makes a pixel that the conversion skipped stand out from a converted one.
            std::vector<uint32_t> converted(size_t(width) * 3, 0xDEADBEEF);
            ConvertPixels(source, {reinterpret_cast<uint8_t*>(converted.data()), width * 4, {width, 3}, to});
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < width; ++x) {
                    const uint32_t pixel = LoadPixel(source.At(x, y), fromBytes);
                    EXPECT_EQ(converted[size_t(y) * width + x], FromArgb(ToArgb(pixel, from), to))
                        << int(from) << " to " << int(to) << ", width " << width << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(Surface, BlitsClipStretchAndMirror)
{
    // A dot is a pixel the blit left as it was. Stretching samples at the middle of each target
    // pixel, so three pixels shrunk to one give the second, G. Clipping must not shift that
    // sampling: doubled from -1, the visible columns start at the second half of R and read RGGB.
    // The range from INT_MIN to INT_MAX is wider than an int can hold, and its visible part lies
    // at the middle of the source, hence only G.
    const struct {
        const char* what;
        Rect to, from;
        BlitOptions options;
        const char* expected;
    } cases[] = {
        {"plain", {1, 0, 4, 2}, {0, 0, 3, 2}, {}, ".RGB|.WmY"},
        {"keyed", {1, 0, 4, 2}, {0, 0, 3, 2}, {.useColorKey = true}, ".RGB|.W.Y"},
        {"over the corner", {-1, -1, 2, 1}, {0, 0, 3, 2}, {}, "mY..|...."},
        {"source beyond its surface", {0, 0, 4, 2}, {-1, 1, 3, 3}, {}, ".WmY|...."},
        {"doubled and clipped", {-1, 0, 5, 2}, {0, 0, 3, 1}, {}, "RGGB|RGGB"},
        {"shrunk", {0, 0, 1, 1}, {0, 0, 3, 1}, {}, "G...|...."},
        {"mirrored and clipped", {2, 0, 5, 2}, {0, 0, 3, 2}, {true, true, false}, "..BG|..Y."},
        {"upside down", {0, 0, 3, 2}, {0, 0, 3, 2}, {.mirrorUpDown = true}, "WmY.|RGB."},
        {"the whole range", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 3, 1}, {}, "GGGG|GGGG"},
        {"inside out", {3, 2, 0, 0}, {0, 0, 3, 2}, {}, "....|...."},
    };
    for (const PixelFormat format : {PixelFormat::Xrgb8888, PixelFormat::Rgb565, PixelFormat::Argb4444}) {
        const auto source = SurfaceFromSketch("RGB|WmY", format);
        // The key is a stored pixel and not an ARGB colour, so it is read back from the m of the
        // sketch in whichever format the source has.
        source->SetColorKey(source->PixelAt({1, 1}));
        for (const auto& c : cases) {
            Surface target({4, 2});
            target.Blit(*source, c.to, c.from, c.options);
            EXPECT_EQ(Sketch(target), c.expected) << c.what;
        }
    }
}

TEST(Surface, BlitsOntoItselfInEveryDirection)
{
    // Source and target overlap, so the copying order matters. Moved right by one from left to
    // right, the first row would smear to RRRRRR, since each pixel would be overwritten before it
    // was read. Pixels that the moved picture does not cover keep their old value, as the first R
    // does in RRGBWY.
    const struct {
        Point by;
        const char* expected;
    } cases[] = {
        {{1, 0}, "RRGBWY|YYWBGR"}, {{-1, 0}, "GBWY..|WBGR.."}, {{1, 1}, "RGBWY.|YRGBWY"}, {{0, -1}, "YWBGR.|YWBGR."}};
    for (const auto& c : cases) {
        const auto surface = SurfaceFromSketch("RGBWY.|YWBGR.");
        surface->Blit(*surface, c.by);
        EXPECT_EQ(Sketch(*surface), c.expected);
    }
}

// Five pixels, so that both the four-pixel loop and the loop for the rest are seen.
TEST(Surface, KeysIgnoreTheTopByteAndAlphaIsCopiedRaw)
{
    // The upper row equals the key except for its top byte, 0x80 against 0, and must count as
    // keyed. The lower row is not keyed and must arrive with its alpha of 0x40, neither blended
    // nor made opaque.
    Surface source({5, 2}, PixelFormat::Argb8888);
    source.Fill({0, 0, 5, 1}, 0x80FF00FF);
    source.Fill({0, 1, 5, 2}, 0x40102030);
    source.SetColorKey(0xFF00FF);
    Surface target({5, 2}, PixelFormat::Argb8888);
    target.Fill(0x11223344);
    target.Blit(source, Point{}, {.useColorKey = true});
    for (const int x : {0, 4}) {
        EXPECT_EQ(target.PixelAt({x, 0}), 0x11223344u);
        EXPECT_EQ(target.PixelAt({x, 1}), 0x40102030u);
    }
}

TEST(Surface, BlendsByAlpha)
{
    // With alpha 0x40, that is 64, over blue, green becomes 100 * 64 / 255 = 25 (0x19) and blue
    // keeps 255 * 191 / 255 = 191 (0xBF). An Argb8888 target mixes its own alpha towards 255: 0x80
    // under 0x80 gives 0xC0. In Rgb565 the result is cut to the channel's bits and widened again,
    // so a blue of 127 reads back as 0x7B.
    const struct {
        PixelFormat format;
        uint32_t under, over, expected;
    } cases[] = {
        {PixelFormat::Xrgb8888, 0x102030, 0x00FFFFFF, 0xFF102030},
        {PixelFormat::Xrgb8888, 0x102030, 0xFFC0B0A0, 0xFFC0B0A0},
        {PixelFormat::Xrgb8888, 0x0000FF, 0x40FF6400, 0xFF4019BF},
        {PixelFormat::Argb8888, 0x80000000, 0x80FF0000, 0xC0800000},
        {PixelFormat::Rgb565, 0x001F, 0x80FF0000, 0xFF84007B},
    };
    for (const auto& c : cases) {
        Surface source({7, 1}, PixelFormat::Argb8888);
        source.Fill(c.over);
        Surface target({5, 1}, c.format);
        target.Fill(c.under);
        // Seven pixels laid from -1 reach over both ends of the five, so the source is clipped
        // left and right. Pixel 0 and pixel 4 then show the two ends of the row.
        target.AlphaBlend(source, {-1, 0}, source.Bounds());
        EXPECT_EQ(target.ColorAt({0, 0}), c.expected) << std::hex << c.over;
        EXPECT_EQ(target.ColorAt({4, 0}), c.expected) << std::hex << c.over;
    }
}

// A blend writes where it is placed, as through a lock, whatever the clip list; a picture drawn again in part
// holds it, with the fills and blits, to the part.
TEST(Surface, ABlendKeepsToTheHeldAreaAndNotToTheClipList)
{
    Surface source({4, 1}, PixelFormat::Argb8888);
    source.Fill(0xFFFF0000);
    Surface target({4, 1});
    target.Fill(0xFF0000FF);
    // The list leaves out the two middle pixels, so they turn red only if the blend passes it by.
    target.SetClipList(std::make_shared<const std::vector<Rect>>(std::vector<Rect>{{0, 0, 1, 1}, {3, 0, 4, 1}}));
    target.AlphaBlend(source, {0, 0}, source.Bounds());
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(target.ColorAt({x, 0}), 0xFFFF0000u) << x;

    // With the list gone, the held area is the only limit on what follows, and the blue fill can
    // reach the whole row before the area is set.
    target.SetClipList(nullptr);
    target.Fill(0xFF0000FF);
    target.HoldDrawingTo(Rect{1, 0, 3, 1});
    target.AlphaBlend(source, {0, 0}, source.Bounds());
    const uint32_t blended[] = {0xFF0000FF, 0xFFFF0000, 0xFFFF0000, 0xFF0000FF};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(target.ColorAt({x, 0}), blended[x]) << x;
    // The hold is still on from the blend, so this fill of the full row may change only pixels 1
    // and 2.
    target.Fill({0, 0, 4, 1}, 0xFF00FF00);
    target.HoldDrawingTo(std::nullopt);
    const uint32_t filled[] = {0xFF0000FF, 0xFF00FF00, 0xFF00FF00, 0xFF0000FF};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(target.ColorAt({x, 0}), filled[x]) << x;
}

// Every alpha over many colours, in rows as wide as the four- and eight-pixel loops, less and more, rows of
// wholly clear and wholly opaque pixels, and rows of clear and opaque stretches that one other pixel breaks.
TEST(Surface, BlendingRoundsEachChannelToTheNearestValue)
{
    // Divides by 255 and rounds to nearest in whole numbers: adding half of 510 to twice the sum
    // before dividing by 510 is the same as adding one half. For 100 over 0 at alpha 64 the sum is
    // 6400, and (12800 + 255) / 510 gives 25. A tie cannot occur, as 255 is odd.
    const auto mix = [](uint32_t over, uint32_t under, uint32_t alpha, int shift) {
        const uint32_t sum = (over >> shift & 0xFF) * alpha + (under >> shift & 0xFF) * (255 - alpha);
        return (2 * sum + 255) / 510 << shift;
    };
    uint32_t seed = 12345;
    // The seed wraps at 32 bits, which is defined for unsigned values, and the colours repeat from
    // run to run, so a failure can be reproduced.
    const auto next = [&] { return seed = seed * 214013 + 2531011; };
    for (const PixelFormat format : {PixelFormat::Argb8888, PixelFormat::Xrgb8888}) {
        for (const int width : {1, 3, 4, 5, 7, 8, 9, 17, 36}) {
            std::vector<std::vector<uint32_t>> rows = {std::vector<uint32_t>(width, 0),
                                                       std::vector<uint32_t>(width, 255)};
            // Clear and opaque change every eight pixels. The broken pixel gets the alpha next to
            // that of its stretch, 1 for 0 or 254 for 255: pixel 3 becomes 1 and pixel 12 becomes
            // 254. A loop that takes a group as wholly clear or opaque without looking at each
            // pixel fails here. With -1, or a place past the width, nothing is broken.
            for (const int broken : {-1, 3, 12, 21}) {
                rows.emplace_back();
                for (int x = 0; x < width; ++x)
                    rows.back().push_back(x == broken ? 1 + 253 * (x / 8 % 2) : 255 * (x / 8 % 2));
            }
            // Steps through the alphas from 0 to 255 in rows of the given width; where the last
            // row runs past the end, it is filled up with 255.
            for (uint32_t first = 0; first < 256; first += width) {
                rows.emplace_back();
                for (int x = 0; x < width; ++x)
                    rows.back().push_back(std::min<uint32_t>(first + x, 255));
            }
            for (const std::vector<uint32_t>& alphas : rows) {
                Surface source({width, 1}, PixelFormat::Argb8888);
                Surface target({width, 1}, format);
                std::vector<uint32_t> overs, unders;
                for (int x = 0; x < width; ++x) {
                    overs.push_back(alphas[x] << 24 | (next() & 0xFFFFFF));
                    unders.push_back(next());
                    source.Fill({x, 0, x + 1, 1}, overs.back());
                    target.Fill({x, 0, x + 1, 1}, unders.back());
                }
                target.AlphaBlend(source, {}, source.Bounds());
                for (int x = 0; x < width; ++x) {
                    const uint32_t alpha = overs[x] >> 24;
                    // ColorAt reports an Xrgb8888 pixel as opaque whatever its top byte holds, so
                    // the expected colour starts from an opaque one too.
                    const uint32_t under = format == PixelFormat::Argb8888 ? unders[x] : unders[x] | 0xFF000000;
                    // The alpha channel is mixed as if the source had 255 there, weighted by its
                    // real alpha. Over an opaque pixel this stays 255.
                    uint32_t expected = mix(0xFF000000, under, alpha, 24);
                    for (const int shift : {16, 8, 0})
                        expected |= mix(overs[x], under, alpha, shift);
                    if (alpha == 0)
                        expected = under;
                    ASSERT_EQ(target.ColorAt({x, 0}), expected)
                        << std::hex << overs[x] << " over " << unders[x] << ", width " << std::dec << width;
                    if (format != PixelFormat::Xrgb8888)
                        continue;
                    // The top byte, which the display does not show: mixed in the rows' first fours, and 0 past
                    // them, where a clear pixel leaves it as it was.
                    const bool inFours = x < width / 4 * 4;
                    // Unlike the colour above, this mix starts from the top byte that was really
                    // stored. At width 7, pixels 0 to 3 get the mixed byte and pixels 4 to 6 get
                    // 0.
                    const uint32_t stored =
                        alpha == 0 ? unders[x]
                                   : (expected & 0xFFFFFF) | (inFours ? mix(0xFF000000, unders[x], alpha, 24) : 0);
                    ASSERT_EQ(target.PixelAt({x, 0}), stored)
                        << std::hex << overs[x] << " over " << unders[x] << ", width " << std::dec << width;
                }
            }
        }
    }
}

// A source laid over again unchanged is blended from what was worked out ahead of it; that gives what a source
// laid over for the first time gives, from any corner of it, and again after each way the source can change.
// Some rows have long stretches of one pixel, half clear, opaque or clear in many colours, which a blend may take
// whole.
TEST(Surface, ASourceLaidOverAgainBlendsAsAtFirst)
{
    uint32_t seed = 777;
    const auto next = [&] { return seed = seed * 214013 + 2531011; };
    const Size size{77, 5};
    // This array is the model of what the source should hold. Each change to the source below that
    // alters its picture must be made here too, or the fresh surfaces built from it will differ.
    std::vector<uint32_t> pixels(size_t(size.width) * size.height);
    for (uint32_t& pixel : pixels)
        pixel = next() ^ next() << 16;
    const auto stretch = [&](int y, int left, int right, auto pixel) {
        for (int x = left; x < right; ++x)
            pixels[size_t(y) * size.width + x] = pixel();
    };
    // The long stretch of one pixel is broken at column 37 by an alpha one higher, so a run taken
    // whole must stop there and start anew.
    stretch(1, 2, 70, [] { return 0x80336699u; });
    stretch(1, 37, 38, [] { return 0x81336699u; });
    stretch(2, 0, 77, [] { return 0xFF102030u; });
    stretch(3, 4, 40, [&] { return next() & 0xFFFFFF; });
    stretch(3, 40, 77, [] { return 0x40FFFFFFu; });
    stretch(4, 1, 60, [&] { return next() | 0xFF000000; });
    const auto makeSource = [&] {
        auto surface = std::make_unique<Surface>(size, PixelFormat::Argb8888);
        surface->Write(ConstPixelView{reinterpret_cast<const uint8_t*>(pixels.data()), size.width * 4, size,
                                      PixelFormat::Argb8888, nullptr},
                       {});
        return surface;
    };
    // Reads stored values, so a difference in the top byte of Xrgb8888 is found as well.
    const auto pictureOf = [](const Surface& surface) {
        std::vector<uint32_t> picture;
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x)
                picture.push_back(surface.PixelAt({x, y}));
        return picture;
    };
    const auto underlay = [&](PixelFormat format) {
        auto target = std::make_unique<Surface>(Size{80, 6}, format);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 80; ++x)
                target->Fill({x, y, x + 1, y + 1}, (x * 7 + y * 13) * 0x010305u);
        return target;
    };
    // The cuts begin and end in the middle of stretches as well as at the edges. Laid at {2, 1},
    // the largest ends at column 79 and row 6, inside the 80 by 6 target, so no blend here is
    // clipped.
    const Rect cuts[] = {{0, 0, 77, 5}, {5, 1, 74, 4}, {3, 2, 60, 5}, {1, 1, 76, 4}, {9, 0, 70, 5}};
    const std::unique_ptr<Surface> source = makeSource();
    const auto expectSameAsAtFirst = [&](const char* after) {
        for (const PixelFormat format : {PixelFormat::Argb8888, PixelFormat::Xrgb8888}) {
            for (const Rect& cut : cuts) {
                // Only the source carries over between rounds; the fresh source and both targets
                // are built anew. Repeating lets the reused source go from its first blend after a
                // change to later ones that may use prepared data.
                for (int time = 0; time < 3; ++time) {
                    const std::unique_ptr<Surface> fresh = makeSource(), first = underlay(format),
                                                   again = underlay(format);
                    first->AlphaBlend(*fresh, {2, 1}, cut);
                    again->AlphaBlend(*source, {2, 1}, cut);
                    ASSERT_EQ(pictureOf(*again), pictureOf(*first))
                        << after << ", time " << time << ", cut from " << cut.left << " " << cut.top;
                }
            }
        }
    };
    expectSameAsAtFirst("unchanged");
    const auto change = [&](Point at, uint32_t pixel) { pixels[size_t(at.y) * size.width + at.x] = pixel; };
    source->Fill({8, 2, 9, 3}, 0x80FF00FF);
    change({8, 2}, 0x80FF00FF);
    expectSameAsAtFirst("a fill");
    // Copies the same picture over the source, so the model needs no change.
    source->Blit(*makeSource(), source->Bounds(), source->Bounds());
    expectSameAsAtFirst("a blit");
    source->Fill({6, 4, 46, 5}, 0x9955AA11);
    stretch(4, 6, 46, [] { return 0x9955AA11u; });
    expectSameAsAtFirst("a fill of a stretch");
    PixelView view = source->Lock({10, 3, 11, 4});
    const uint32_t written = 0x40123456;
    std::memcpy(view.bits, &written, 4);
    change({10, 3}, written);
    expectSameAsAtFirst("a lock");
    // The view is taken before the blend and the comparisons that follow, and is written through
    // only after them.
    view = source->Lock({11, 3, 12, 4});
    source->AlphaBlend(*source, {0, 0}, {0, 0, 1, 1});
    // The blended pixel is read back from the source: what is under test is later blends, not this
    // one's value.
    change({0, 0}, source->PixelAt({0, 0}));
    expectSameAsAtFirst("a blend onto itself");
    std::memcpy(view.bits, &written, 4);
    // A write through a pointer taken earlier makes no call on the surface, so it has to be told,
    // or it could blend from data worked out before the write.
    source->MarkChanged();
    change({11, 3}, written);
    expectSameAsAtFirst("writing on through a view");
}

TEST(Surface, IndexedPixelsGoThroughTheirPalettes)
{
    Surface first({3, 1}, PixelFormat::Indexed8);
    first.SetPalette({0xFF0000, 0x00FF00, 0x0000FF});
    first.Blit(*SurfaceFromSketch("BRG"), Point{});
    EXPECT_EQ(first.PixelAt({0, 0}), 2u);

    // The same colours sit at other indices here, so a blit between indexed surfaces must match
    // colours. The first holds 2, 0, 1 for BRG; copied as they are, these would show as GBR
    // through this palette.
    Surface second({3, 1}, PixelFormat::Indexed8);
    second.SetPalette({0x0000FF, 0xFF0000, 0x00FF00});
    second.Blit(first, Point{});
    EXPECT_EQ(Sketch(second), "BRG");
}

TEST(Surface, TellsItsHookExactlyWhatIsTouched)
{
    // Records the calls in order, with the area already clipped to the surface. Only this surface
    // is watched, so what happens to the other one leaves no entry.
    struct Watched : Surface {
        using Surface::Surface;
        void BeforeAccess(const Rect& area, Access access) override { log.emplace_back(area, access); }
        std::vector<std::pair<Rect, Access>> log;
    } watched({4, 4});
    const auto other = SurfaceFromSketch("Rm|GB");
    other->SetColorKey(0xFF00FF);

    watched.Fill({-5, 2, 2, 9}, 0);
    watched.Blit(*other, Point{3, 0});
    watched.Blit(*other, Point{}, {.useColorKey = true});
    watched.AlphaBlend(*other, {1, 1}, {0, 0, 1, 2});
    watched.Blit(*other, Point{4, 0});
    other->Blit(watched, Point{-1, -2});
    watched.Blit(watched, {0, 0, 1, 1}, {2, 2, 3, 3});

    // Seven calls give seven entries: the blit at {4, 0} lies wholly outside and gives none, while
    // the blit onto itself gives two, the read before the write. A keyed blit counts as Modify,
    // because the pixels it skips keep their old value.
    const decltype(watched.log) expected = {
        {{0, 2, 2, 4}, Access::Overwrite}, {{3, 0, 4, 2}, Access::Overwrite}, {{0, 0, 2, 2}, Access::Modify},
        {{1, 1, 2, 3}, Access::Modify},    {{1, 2, 3, 4}, Access::Read},      {{2, 2, 3, 3}, Access::Read},
        {{0, 0, 1, 1}, Access::Overwrite},
    };
    EXPECT_EQ(watched.log, expected);
}

TEST(Surface, SavesAPngThatAnotherProgramReads)
{
    TempFolder folder;
    Surface surface({2, 1}, PixelFormat::Argb8888);
    surface.Fill({0, 0, 1, 1}, 0xFF102030);
    surface.Fill({1, 0, 2, 1}, 0x80FF0000);
    SavePng(surface, "picture.png");
    // Needs the convert command on the path. The file names are relative, so the saving, the
    // command and the folder must share one working directory.
    ASSERT_EQ(std::system("convert picture.png -depth 8 rgba:pixels"), 0);
    // The bytes come in the order red, green, blue, alpha, with red still 0xFF at alpha 0x80, so
    // colours are not multiplied by alpha. The length is given because the text holds zero bytes.
    EXPECT_EQ(folder.Read("pixels"), std::string("\x10\x20\x30\xFF\xFF\x00\x00\x80", 8));
}
