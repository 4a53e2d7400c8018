/*
 * Shows short layout scripts and reads the drawn pixels back as the bounds of one colour letter,
 * the letter of one pixel or rows of letters parted by |. Tables pair each script with the ink it
 * must leave. Where a result depends on time or on a variable, the test changes that and draws
 * again without setting the script anew, so the items must follow it by themselves.
 */
#include "display/images/image_resource.h"
#include "platform/files/path.h"
#include "tests/ui/layout/layout_fixture.h"

#include <filesystem>

namespace {

class DrawnItems : public LayoutTest {
protected:
    // Four frames of one pixel: red, green, blue, yellow.
    std::string MakeSprite()
    {
        for (const std::string colour : {"R", "G", "B", "Y"})
            AddCatalogImage("Frames", "frame" + colour, colour);
        // The 2, 1 is the point of a frame that lands on the place a script names, so dial(s, 12,
        // 11) fills pixel (10, 10). The blank at the end lets callers append the next item.
        return "makesprite(s, 2, 1, 0, 0, 0, Frames:frameR, Frames:frameG, frameB.bmp, Frames:frameY) ";
    }

    // Holds only for a text that starts at x 0, whose ink ends exactly at characters * width.
    int TypedCount() const { return BoundsOf('W').right / kGlyphSize.width; }
};

TEST_F(DrawnItems, TextsAreAlignedAndNeverCut)
{
    // Glyphs are 6 x 8, so abcd is 24 wide: centred on 100 it starts at 88, right-aligned at 76,
    // and istring also raises it by 4. A group of 24 x 8 just holds it, and one pixel less drops
    // it whole. For bstring the box counts, not the ink: 12 pixels of ink vanish because the box
    // of 20 exceeds a group of 19.
    const std::pair<const char*, SRect> cases[] = {
        {"string(abcd, 100, 50)", Ink({100, 50}, 4)},
        {"cstring(abcd, 100, 50)", Ink({88, 50}, 4)},
        {"rstring(abcd, 100, 50)", Ink({76, 50}, 4)},
        {"istring(abcd, 100, 50)", Ink({88, 46}, 4)},
        {"string(ab, 3, 4, Font:none)", Ink({3, 4}, 2)},
        {"group(5,5,29,13) string(abcd)", Ink({5, 5}, 4)},
        {"group(5,5,28,13) string(abcd)", {}},
        {"bstring(ab cd, 0, 0, 20, 30)", Ink({0, 0}, 2).Union(Ink({0, 8}, 2))},
        {"group(0,0,19,30) bstring(ab cd, 0, 0, 20, 30)", {}},
        // What is missing shows as its name.
        {"img(No:x, 9, 9)", Ink({9, 9}, 4)},
        {"group(50,50,99,99) button(nil, 9, 9)", Ink({9, 9}, 3)},
    };
    for (const auto& [script, ink] : cases) {
        Show(script);
        EXPECT_EQ(BoundsOf('W'), ink) << script;
    }
}

TEST_F(DrawnItems, ATextFollowsItsVariable)
{
    SetString(3, "a");
    Show("string(str 3, 0, 0, Font:yellow)");
    // The script is not set again, so string must read str 3 at each draw although its keyword has
    // no r.
    SetString(3, "abc");
    DrawFrame();
    EXPECT_EQ(BoundsOf('Y'), Ink({}, 3));
}

TEST_F(DrawnItems, TypedTextGrowsAndThenStaysOrStartsAgain)
{
    for (const bool loop : {false, true}) {
        Show(std::string("bstringtick(abc, 0, 0, 99, 20, 5, ") + (loop ? "1)" : "0)"));
        std::vector<int> counts{TypedCount()};
        // Steps add up to 399, 400, 600 and 610 ms. At 200 ms a letter that gives 1, 2 and 3
        // letters, and the last step tells looping from staying. The first count is taken before
        // any step.
        for (const uint32_t step : {399, 1, 200, 10}) {
            m_Clock.Advance(step);
            DrawFrame();
            counts.push_back(TypedCount());
        }
        EXPECT_EQ(counts, (std::vector{1, 1, 2, 3, loop ? 1 : 3}));
    }
}

TEST_F(DrawnItems, ShapesAndImagesLeaveTheirPixels)
{
    WriteSketchBmp("file.bmp", "YB");
    // Right and bottom edges are exclusive. The m of quad is its key and stays white unless a
    // script names another key. Tiles keep their phase from a corner off the screen: from -3, -9,
    // pixel (0, 0) is 3 and 9 steps in, both odd, so it shows the keyed m. For imgdial at 80
    // degrees and radius 4 the offsets 3.94 and 0.69 lose their fractions, which puts quad at (3,
    // 2).
    const std::pair<const char*, const char*> cases[] = {
        {"rect(1,1,4,3,255,0,0)", "WWWWW|WRRRW|WRRRW|WWWWW|WWWWW"},
        {"rect(1,1,4,3,255,0,0,9)", "WWWWW|W...W|W...W|WWWWW|WWWWW"},
        {"framerect(0,0,4,3,0,256 255,0)", "GGGGW|GWWGW|GGGGW|WWWWW|WWWWW"},
        {"grid(0,0,5,5,2,3,0,0,255)", "BBBBB|BWBWB|BWBWB|BBBBB|BBBBB"},
        {"grid(0,0,4,4,0,-1)", "....W|.WW.W|.WW.W|....W|WWWWW"},
        {"group(1,1,2,2) rect(0,0,2,2) line(0,0,3,3,255,0,0)", "WWWWW|WRWWW|WWRWW|WWWRW|WWWWW"},

        {"img(Art:quad,0,0) img(file.bmp,3,4,1)", "RGWWW|BWWWW|WWWWW|WWWWW|WWYBW"},
        {"img(Art:quad,0,0,0,255,0,0)", "WGWWW|BmWWW|WWWWW|WWWWW|WWWWW"},
        {"group(1,1,4,4) img(Art:quad,-1,0) img(Art:quad,2,2)", "WWWWW|WGWWW|WWWWW|WWWRW|WWWWW"},
        {"imgtile(file.bmp,0,0,5,1) imgtile(Art:quad,0,2,4,5)", "YBYBW|WWWWW|BWBWW|RGRGW|BWBWW"},
        {"imgtile(Art:quad,-3,-9,3,3)", "WBWWW|GRGWW|WBWWW|WWWWW|WWWWW"},
        {"imgstretch(Art:quad,0,0,4,4)", "RRGGW|RRGGW|BBWWW|BBWWW|WWWWW"},
        {"group(0,0,9,9) imgstretch(Art:quad,-2,0,2,4)", "GGWWW|GGWWW|WWWWW|WWWWW|WWWWW"},
        {"imgscale(file.bmp,0,0,4,1) imgscale(file.bmp,2,4,2,0,1)", "YYBBW|YYBBW|WWWWW|YYBBW|YYBBW"},
        {"imgdial(file.bmp,1,2,2,0) imgdial(Art:quad,0,2,4,80)", "WYBWW|WWWWW|WWWRG|WWWBW|WWWWW"},
    };
    for (const auto& [script, picture] : cases) {
        Show(std::string("rect(0,0,5,5,255,255,255) ") + script);
        EXPECT_EQ(Shown({0, 0, 5, 5}), picture) << script;
    }
}

TEST_F(DrawnItems, AnImageFromOutsideTheGameIsNotRead)
{
    // A folder beside the game's, and names that lead there.
    const std::filesystem::path game = std::filesystem::current_path();
    const std::string outsideName = game.filename().string() + "-outside";
    const std::filesystem::path outside = game.parent_path() / outsideName;
    std::filesystem::create_directories(outside);
    WriteSketchBmp("file.bmp", "YB");
    std::filesystem::rename(game / "file.bmp", outside / "file.bmp");
    const std::string names[] = {"..\\" + outsideName + "\\file.bmp",
                                 platform::FromHostPath((outside / "file.bmp").string())};
    for (const std::string& name : names) {
        std::vector<std::string> reached;
        {
            const platform::ScopedPathRecord record;
            Show("rect(0,0,5,5,255,255,255) img(" + name + ",0,0) makesprite(s,2,1,0,0,0," + name + ")");
            reached = record.GetHostPaths();
        }
        EXPECT_EQ(Shown({0, 0, 2, 1}), "WW") << name;
        // White pixels alone would not prove that the file was left unopened, so the recorded
        // paths are checked too.
        for (const std::string& path : reached)
            EXPECT_FALSE(path.starts_with(outside.string())) << path;
    }
    std::filesystem::remove_all(outside);
}

TEST_F(DrawnItems, AnImageWithAlphaIsBlendedAlsoOverTheTargetsEdge)
{
    const auto pixels = SurfaceFromSketch("RG", platform::PixelFormat::Argb8888);
    // Alpha 0 over a green value: if alpha were ignored, green would show instead of the blue
    // below.
    pixels->Fill({1, 0, 2, 1}, 0x0000FF00);
    auto image = std::make_unique<SDIB>();
    ASSERT_TRUE(image->CreateFromPixels(pixels->Read(pixels->Bounds())));
    m_Catalog.AddItem(std::make_unique<SCatalogItem>(SResourceKind::Image, "Art", "", "clear"))
        .SetResourceObject(std::move(image));

    Show("rect(0,0,5,2,0,0,255) imgtile(Art:clear,-1,0,5,1)");
    EXPECT_EQ(Shown({0, 0, 5, 1}), "BRBRB");
}

TEST_F(DrawnItems, ADialShowsTheNearestFrame)
{
    const std::string sprite = MakeSprite();
    // Four frames stand 90 degrees apart, so 45 still rounds to the first and 46 to the second.
    // 900 is two turns and 180. The last argument shifts the frame and wraps: 359 gives frame 0,
    // and 5 more is frame 1 of 4.
    const std::pair<const char*, char> cases[] = {
        {"45", 'R'}, {"46", 'G'}, {"-90", 'Y'}, {"359", 'R'}, {"900", 'B'}, {"0, -1", 'Y'}, {"359, 5", 'G'},
    };
    for (const auto& [arguments, colour] : cases) {
        Show(sprite + "dial(s, 12, 11, " + arguments + ")");
        EXPECT_EQ(ColourAt({10, 10}), colour) << arguments;
    }
    // The frame lands at 11 + 1 - 2 = 10, one column left of the group, and is cut away.
    Show(sprite + "group(11,10,20,20) dial(s, 1, 1, 0)");
    EXPECT_EQ(ColourAt({10, 10}), '.');
}

TEST_F(DrawnItems, AnAnimationLoopsOrRestsOnItsLastFrame)
{
    Show(MakeSprite() + "animr(s, 2, 1, 10) anim(s, 3, 1, 10, 0)");
    std::string frames;
    // At 10 frames a second the times 99, 100, 300 and 400 ms give frames 0, 1, 3 and then 0
    // again, or 3 for the one that rests.
    for (const uint32_t step : {99, 1, 200, 100}) {
        m_Clock.Advance(step);
        DrawFrame();
        frames += Shown({0, 0, 2, 1}) + ' ';
    }
    EXPECT_EQ(frames, "RR GG YY RY ");
}

TEST_F(DrawnItems, AMadeFontHasItsColumnsAndKeepsItsKey)
{
    // One row of 96 cells of 2 x 2: ink on the left and blue, the key, on the right.
    std::string row = "BB";
    for (int glyph = 1; glyph < SFont::kGlyphCount; ++glyph)
        row += "BG";
    AddCatalogImage("Font", "sheet", row + '|' + row);
    Show("makefont(f, Font:sheet, 0, 0, 255, 96, 3) string(ab, 0, 0, f)");
    EXPECT_EQ(Shown({0, 0, 5, 1}), ".G.G.");

    SFont* font = m_pLayout->GetFont("F");
    EXPECT_EQ(font->GetSpacing(), 0);
    EXPECT_TRUE(m_Host.fonts.contains(font));
    // The new surface must get the blue key again, or B would show where the dots are.
    font->ReleaseSurface();
    font->CreateSurface(&m_Display);
    DrawFrame();
    EXPECT_EQ(Shown({0, 0, 5, 1}), ".G.G.");
}

} // namespace
