/*
 * Covers a bitmap font from its sheet to drawn text: widths measured from the ink in each cell,
 * line breaking, layout in a rectangle, and a cache of drawn strings. The sheets are generated,
 * with cells laid out from the space character on, and written to files that the fonts then load.
 * Measuring works without a display, but drawing needs the glyph surface, which comes from loading
 * with a display or from CreateSurface.
 */
#include "display/fonts/font.h"

#include "platform/files/file.h"
#include "sample/authoring/image_writer.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/display_test.h"

#include <gmock/gmock.h>

using namespace platform;
using authoring::Rgba;
using testing::ElementsAreArray;

namespace {

// Each glyph is two columns of ink in its cell's top row: red for a, green for b, blue for & and else
// white. The ink of the underscore is in the last row.
authoring::Picture MakeSheet(SSize cell, Rgba background, uint8_t alpha = 255)
{
    authoring::Picture sheet(8 * cell.width, 12 * cell.height, background);
    // The loop starts after the space, whose cell stays blank. That cell also holds the top-left
    // pixel, which gives a sheet without alpha its background. The letter a is 97 - 32 = 65, so
    // column 1 of row 8.
    for (int c = '!'; c < 128; ++c) {
        Rgba ink = Rgba::FromArgb(c == 'a' ? 0xFF0000 : c == 'b' ? 0x00FF00 : c == '&' ? 0x0000FF : 0xFFFFFF);
        ink.a = alpha;
        sheet.Fill((c - ' ') % 8 * cell.width, (c - ' ') / 8 * cell.height + (c == '_' ? cell.height - 1 : 0), 2, 1,
                   ink);
    }
    return sheet;
}

} // namespace

// Cells of 3 x 2: a letter advances by 2 and a space by 1.
class Font : public DisplayTest {
protected:
    Font()
    {
        authoring::WriteBmp("sheet.bmp", MakeSheet({3, 2}, authoring::kKeyColour));
        m_Font.SetSheetFileName("sheet.bmp");
        EXPECT_TRUE(m_Font.LoadFromSearchPaths({"nowhere", m_Folder.Path()}, &m_Display));
    }

    std::vector<std::string> LinesOf(std::string_view text, int width)
    {
        std::vector<std::string> lines;
        char buffer[40];
        // The count includes the terminator, so an empty line gives 1 and only the end of the text
        // gives 0.
        while (m_Font.GetLine(text, {0, 0, width, 99}, int(lines.size()), kTextWordBreak, buffer) > 0)
            lines.emplace_back(buffer);
        return lines;
    }

    SFont m_Font;
};

TEST_F(Font, TakesItsMetricsFromTheSheet)
{
    authoring::WriteBmp("wide.bmp", MakeSheet({10, 6}, authoring::kKeyColour), authoring::BmpDepth::Indexed);
    SFont font;
    EXPECT_EQ(font.GetTextExtent("ab").width, 30);
    ASSERT_TRUE(font.LoadSheet("wide.bmp", nullptr));
    EXPECT_EQ(font.GetGlyphSurface(), nullptr);
    // Spacing is added for each character: ab at -2 is 2 + 2 - 4 = 0. A space takes a third of the
    // cell, 10 / 3 = 3, and characters outside the sheet count as spaces, so the newline and 0xE9
    // make 6. The underscore has no ink above the last row and measures 0.
    const struct {
        const char* text;
        int spacing, width;
    } cases[] = {{"ab", 0, 4}, {"ab", -2, 0}, {" ", 0, 3}, {" ", 2, 5}, {"\n\xE9", 0, 6}, {"_", 0, 0}};
    for (const auto& c : cases) {
        font.SetSpacing(c.spacing);
        EXPECT_EQ(font.GetTextExtent(c.text), (SSize{c.width, 6})) << c.text;
    }
    font.SetSpaceTrim(1);
    EXPECT_EQ(font.GetTextExtent(" ab", 2).width, 11);
}

// Only alpha tells ink: a transparent pixel of another colour is as blank as the background.
TEST_F(Font, ASheetWithAlphaTakesItsMetricsFromTheAlpha)
{
    authoring::Picture sheet = MakeSheet({10, 6}, Rgba{9, 9, 9, 0}, 128);
    sheet.Fill(('a' - ' ') % 8 * 10 + 5, ('a' - ' ') / 8 * 6, 5, 5, Rgba{200, 0, 0, 0});
    authoring::WriteTga("soft.tga", sheet);
    SFont font;
    ASSERT_TRUE(font.LoadSheet("soft.tga", nullptr));
    const struct {
        const char* text;
        int width;
    } cases[] = {{"ab", 4}, {"a", 2}, {"_", 0}, {" ", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(font.GetTextExtent(c.text).width, c.width) << c.text;
}

// A glyph's advance leaves out the columns right of its rightmost ink, whatever rows the ink lies in, but
// for the cell's last row. Ink is what differs from the top-left pixel, or, with alpha, what is not clear.
TEST_F(Font, AGlyphEndsAtItsRightmostInkInAnyRow)
{
    constexpr SSize kCell{7, 5};
    const Rgba ink = Rgba::FromArgb(0xFF102030), clear{200, 0, 0, 0};
    authoring::Picture keyed(8 * kCell.width, 12 * kCell.height, authoring::kKeyColour);
    authoring::Picture soft(8 * kCell.width, 12 * kCell.height, Rgba{9, 9, 9, 0});
    std::array<int, SFont::kGlyphCount> widths{};
    uint32_t random = 7;
    const auto next = [&](int below) { return int((random = random * 214013 + 2531011) >> 16 & 0x7FFF) % below; };
    for (int glyph = 1; glyph < SFont::kGlyphCount; ++glyph) {
        const int left = glyph % 8 * kCell.width, top = glyph / 8 * kCell.height;
        for (int dots = next(4); dots > 0; --dots) {
            const int x = next(kCell.width), y = next(kCell.height);
            keyed.At(left + x, top + y) = soft.At(left + x, top + y) = ink;
            if (y < kCell.height - 1)
                widths[glyph] = std::max(widths[glyph], x + 1);
        }
        // A clear pixel of another colour goes in the right column, unless ink is there, to show
        // that colour is ignored once there is alpha.
        if (soft.At(left + kCell.width - 1, top) != ink)
            soft.At(left + kCell.width - 1, top) = clear;
    }
    authoring::WriteBmp("indexed.bmp", keyed, authoring::BmpDepth::Indexed);
    authoring::WriteBmp("colour.bmp", keyed, authoring::BmpDepth::Colour);
    authoring::WriteBmp("alpha.bmp", soft, authoring::BmpDepth::ColourAndAlpha);
    authoring::WriteTga("alpha.tga", soft);
    for (const char* file : {"indexed.bmp", "colour.bmp", "alpha.bmp", "alpha.tga"}) {
        SFont font;
        ASSERT_TRUE(font.LoadSheet(file, nullptr)) << file;
        for (int glyph = 1; glyph < SFont::kGlyphCount; ++glyph) {
            const char text[] = {char(' ' + glyph), 0};
            EXPECT_EQ(font.GetTextExtent(text).width, widths[glyph]) << file << " " << text;
        }
    }
}

// Fonts may share a sheet: each lays its own grid on it, and each sees the file as it is when it loads.
TEST_F(Font, FontsSharingASheetKeepTheirOwnGridAndSeeItChange)
{
    const auto widthOf = [](const char* path, int columns, std::string_view text) {
        SFont font;
        font.SetColumns(columns);
        EXPECT_TRUE(font.LoadSheet(path, nullptr)) << path;
        return font.GetTextExtent(text);
    };
    authoring::Picture sheet = MakeSheet({10, 6}, authoring::kKeyColour);
    authoring::WriteBmp("shared.bmp", sheet);
    authoring::WriteBmp("alone.bmp", sheet);
    for (const int columns : {8, 16, 8, 4}) {
        for (const char* text : {"ab", "a&", " _"})
            EXPECT_EQ(widthOf("shared.bmp", columns, text), widthOf("alone.bmp", columns, text)) << columns << text;
    }
    EXPECT_EQ(widthOf("shared.bmp", 8, "a").width, 2);

    // Row 1 of the cell for a now has seven columns of ink. The path is the same as before, so a
    // reading kept from the old file would still give 2.
    sheet.Fill(('a' - ' ') % 8 * 10, ('a' - ' ') / 8 * 6 + 1, 7, 1, Rgba::FromArgb(0xFF0000));
    authoring::WriteBmp("shared.bmp", sheet);
    EXPECT_EQ(widthOf("shared.bmp", 8, "a").width, 7);
    SFont font;
    ASSERT_TRUE(font.LoadSheet("shared.bmp", &m_Display));
    EXPECT_EQ(font.GetTextExtent("a").width, 7);
}

TEST_F(Font, LoadsFromItsFileAndRefusesBadOnes)
{
    const std::vector<uint8_t> bytes = StoreToBytes(m_Font);
    EXPECT_EQ(bytes, StoreToBytes(std::string("sheet.bmp"), 8));
    SaveFile("good.fnt", bytes);
    EXPECT_NE(SFont("good", &m_Display).GetGlyphSurface(), nullptr);

    SaveFile("cut.fnt", std::span(bytes).first(5));
    EXPECT_FALSE(SFont().LoadFont("cut", &m_Display));
    EXPECT_FALSE(SFont().LoadFont("missing", &m_Display));
    // The sheet is 24 x 24 and holds 96 glyphs. 7 does not divide 96, 192 is more than 96, 48
    // columns would make cells half a pixel wide, and 2 would need 48 rows in 24 pixels.
    for (const int columns : {0, -8, 7, 192, 48, 2}) {
        SaveFile("bad.fnt", StoreToBytes(std::string("sheet.bmp"), columns));
        SFont font;
        EXPECT_FALSE(font.LoadFont("bad", &m_Display)) << columns;
        EXPECT_EQ(font.GetSheetPath(), "");
    }
}

TEST_F(Font, BreaksLines)
{
    // Letters are 2 wide and spaces 1. In 9, "aa bb" fits exactly and the space after it is
    // swallowed; in 6, the space after "aa" fits and stays on the line. A word that is too long is
    // cut between letters, and even a negative width makes progress. A doubled ampersand becomes
    // one when it stands alone, not inside a word.
    const struct {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"aa bb aa", 9, {"aa bb", "aa"}},    {"aa bb", 6, {"aa ", "bb"}},     {"a-bb", 5, {"a-", "bb"}},
        {"a\n\nb", 99, {"a ", "", "b"}},     {"aabba", 5, {"aa", "bb", "a"}}, {"a b", 1, {"a", "", "b"}},
        {"a && b a&&b", 99, {"a & b a&&b"}}, {"a b", -5, {"a", "", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(LinesOf(c.text, c.width), ElementsAreArray(c.lines)) << c.text;

    const SRect box{0, 0, 6, 99};
    EXPECT_EQ(m_Font.GetLineStart("aa bb aa", box, 2, 0, 0), 6);
    EXPECT_EQ(m_Font.GetLineStart("aa bb aa", box, 2, 2, 0), -1);
    EXPECT_EQ(m_Font.GetLineStart("aa bb aa", box, 3, 0, 0), -1);
    char cut[] = "xx";
    EXPECT_EQ(m_Font.GetLine("aa bb", box, 0, 0, std::span(cut, 2)), 2);
    EXPECT_STREQ(cut, "a");

    SRect rect{10, 20, 10, 20};
    m_Font.DrawText("aa bb\nb", rect, kTextCalcRect, nullptr);
    // The first line is 9 and its newline adds a space, so the width is 10; two lines of 2 make
    // the height 4. Nothing is drawn, so no target is needed.
    EXPECT_EQ(rect, (SRect{10, 20, 20, 24}));
}

TEST_F(Font, WrappedTextIsKeyedClippedAndTheSameAfterARestart)
{
    // In the first case "a &&" measures 7 with both ampersands, over the 6 there is, so they move
    // to a third line at y 4, below the rectangle. The second wraps with kTextLeft alone, and its
    // first column falls off the target at x -1. Centred, the letter starts at column (8 - 2) / 2
    // = 3 and row (4 - 2) / 2 = 1.
    const struct {
        const char* text;
        SRect rect;
        uint32_t format;
        const char* expected;
    } cases[] = {
        {"ab a &&", {1, 0, 7, 3}, kTextWordBreak, ".RRGG...|........|.RR.....|........"},
        {"ab bb", {-1, 1, 5, 9}, kTextLeft, "........|RGG.....|........|GGG....."},
        {"&&", {0, 0, 8, 4}, kTextRight, "......BB|........|........|........"},
        {"a", {0, 0, 8, 4}, kTextCenter | kTextVCenter, "........|...RR...|........|........"},
    };
    for (int start = 0; start < 2; ++start) {
        for (const auto& c : cases)
            EXPECT_EQ(Drawn(8, 4, [&](SDXSurface* t) { m_Font.DrawText(c.text, c.rect, c.format, t); }), c.expected);
        // Without its glyph surface the font draws nothing. The device is created again before
        // CreateSurface uses it, and the second pass then expects the same pictures.
        m_Font.ReleaseSurface();
        EXPECT_EQ(Drawn(2, 1, [&](SDXSurface* t) { m_Font.TextOut(0, 0, "a", -1, t); }), "..");
        ASSERT_TRUE(m_Display.Create() && m_Font.CreateSurface(&m_Display));
    }
}

TEST_F(Font, ACachedLineLeavesOutTheSpacingAfterASpace)
{
    const auto font = CloneResource(m_Font);
    const auto line = [&](int count, bool direct) {
        return Drawn(8, 1, [&](SDXSurface* t) { font->TextOut(0, 0, "a b", count, t, direct); });
    };
    EXPECT_EQ(line(-1, false), "RR.GG...");
    EXPECT_EQ(line(1, false), "RR......");
    font->SetSpacing(1);
    // From the cache, b starts at 2 + 1 + 1 = 4, as no spacing follows the space. Drawn directly
    // it starts at 5, and whole cells are copied with their magenta.
    EXPECT_EQ(line(-1, false), "RR..GG..");
    EXPECT_EQ(line(-1, true), "RRmmmGGm");
}

TEST_F(Font, DrawsAStringOnceAndKeepsAHundred)
{
    const auto target = MakeSurface(2, 1);
    m_Font.TextOut(0, 0, "a", -1, target.get());
    // From here a string rendered anew comes out blue, while one from the cache stays red.
    m_Font.GetGlyphSurface()->Clear(0x0000FF);
    for (int other = 1; other <= 100; ++other) {
        m_Font.TextOut(0, 0, "a", -1, target.get());
        ASSERT_EQ(Sketch(*target), "RR") << other;
        m_Font.TextOut(0, 9, std::to_string(other), -1, target.get());
    }
    // The hundredth other string has pushed out the first one, although that was drawn on every
    // round: the oldest entry goes, not the least recently used.
    m_Font.TextOut(0, 0, "a", -1, target.get());
    EXPECT_EQ(Sketch(*target), "BB");
    EXPECT_EQ(m_Font.GetCachedTextCount(), 100u);
}

TEST_F(Font, ASheetWithAlphaIsBlendedOnce)
{
    authoring::WriteTga("soft.tga", MakeSheet({3, 2}, Rgba{9, 9, 9, 0}, 128));
    SFont font;
    font.SetSheetFileName("soft.tga");
    ASSERT_TRUE(font.LoadFromDirectory("", &m_Display));
    const auto target = MakeSurface("BBBBBBBB|BBBBBBBB");
    font.TextOut(0, 0, "a", -1, target.get());
    CloneResource(font)->DrawText("a", SRect{4, 0, 8, 2}, kTextLeft, target.get());
    EXPECT_EQ(Sketch(*target), "??BB??BB|BBBBBBBB");
    // Alpha 128 gives red 128 (0x80) and leaves 127 (0x7F) of the blue; a second blend would leave
    // less blue.
    EXPECT_EQ(target->GetPixels()->ColorAt({4, 0}), 0xFF80007F);
}
