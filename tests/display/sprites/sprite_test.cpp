/*
 * Tests SSprite, whose frames are read from image files into one sheet surface and drawn from
 * there, and SSpriteList, which orders sprites by layer. The fixture builds a sprite of three
 * frames, and ShownAt draws the current one as a sketch. A surface has to be created or loaded
 * before anything can be shown, and after a restart it has to be created anew. Further tests cover
 * search paths, stored sprites, frames that lead outside the folder and edits to the frame list.
 */
#include "display/sprites/sprite.h"

#include "core/resources/catalog.h"
#include "display/device/display_loss.h"
#include "display/sprites/sprite_list.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"
#include "sample/authoring/image_writer.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/display_test.h"
#include "tests/support/log_lines.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Sprite : public DisplayTest {
protected:
    // The frames a, b and a again.
    Sprite()
    {
        WriteSketchBmp("a.bmp", "RGB|WmY");
        WriteSketchBmp("b.bmp", "YY");
        m_pSprite->AddFrame(std::make_unique<SFrame>("a.bmp", SSize{3, 2}, SPoint{1, 1}));
        m_pSprite->AddFrame(std::make_unique<SFrame>("b.bmp", SSize{2, 1}));
        m_pSprite->AddFrame(std::make_unique<SFrame>("a.bmp", SSize{3, 2}));
    }

    std::string ShownAt(SSprite& sprite, int x, int y)
    {
        return Drawn(4, 2, [&](SDXSurface* target) { sprite.DrawAt(target, x, y); });
    }

    // Held by pointer so that a test can hand the sprite to a catalog, or destroy it and go on
    // with a clone.
    std::unique_ptr<SSprite> m_pSprite = std::make_unique<SSprite>();
};

TEST_F(Sprite, ACatalogSpriteIsKeyedClippedAndTheSameAfterARestart)
{
    platform::MakeFolder("Art");
    ASSERT_TRUE(platform::Rename("a.bmp", "Art\\a.bmp") && platform::Rename("b.bmp", "Art\\b.bmp"));
    SCatalog made;
    made.AddItem(std::make_unique<SCatalogItem>(SResourceKind::Sprite, "Cursor", "", "Hand"))
        .SetResourceObject(std::move(m_pSprite));
    made.Save("test.cat");

    SCatalog catalog("test.cat");
    // The files are now only in Art, so the search has to go on after it finds nothing in the
    // first folder.
    catalog.SearchPaths() = {m_Folder.Path(), m_Folder.Path("Art")};
    const auto sprite = catalog.Acquire<SSprite>(SResourceKind::Sprite, "Cursor", "Hand", &m_Display);
    ASSERT_TRUE(sprite && sprite->GetSurface());
    // The first round checks the fresh sprite, the second the sprite after a loss, and the third
    // after a restart.
    for (int start = 0; start < 3; ++start) {
        // Frame a takes the first two rows and b the third, filled up with the key colour. The
        // third frame names the same file as the first, so it shares that area and adds no rows.
        EXPECT_EQ(Sketch(*sprite->GetSurface()), "RGB|WmY|YYm");
        EXPECT_EQ(sprite->GetFrame(2)->GetArea(), sprite->GetFrame(0)->GetArea());
        // The hot spot (1, 1) moves the corner from (3, 1) to (2, 0). The right column falls
        // outside the target, and the m is not drawn.
        EXPECT_EQ(ShownAt(*sprite, 3, 1), "..RG|..W.");
        EXPECT_EQ(ShownAt(*sprite, 0, 0), ".Y..|....");
        if (start == 0) {
            SDisplayLoss(m_Display).LoseAllSurfaces();
            ASSERT_TRUE(sprite->RestoreSurface(&m_Display));
        } else {
            sprite->ReleaseSurface();
            // A released surface can't be restored as a lost one can. It has to be created again.
            EXPECT_FALSE(sprite->RestoreSurface(&m_Display));
            ASSERT_TRUE(m_Display.Create() && sprite->CreateSurface(&m_Display));
        }
    }
}

TEST_F(Sprite, DrawsInEveryWay)
{
    ASSERT_TRUE(m_pSprite->LoadFromSearchPaths({"nowhere", ""}, &m_Display));
    const auto sprite = CloneResource(*m_pSprite);
    // The clone must go on working without the sprite that it was copied from.
    m_pSprite.reset();
    sprite->SetPosition({1, 1});
    const SRect clip{1, 0, 4, 1};
    EXPECT_EQ(Drawn(4, 2, [&](SDXSurface* t) { sprite->DrawIn(t, &clip); }), ".GB.|....");
    // The rectangle is twice as wide as the frame and is also moved by the hot spot, which is not
    // scaled, so it starts at (-2, 0). The two R columns are cut off on the left.
    EXPECT_EQ(Drawn(4, 2, [&](SDXSurface* t) { sprite->DrawInRect(t, {-1, 1, 5, 3}); }), "GGBB|..YY");
    // The source rectangle reaches beyond the frame and is clipped to its third column, B over Y,
    // which is then stretched over the 2 x 2 target. The hot spot plays no part here.
    EXPECT_EQ(Drawn(4, 2, [&](SDXSurface* t) { sprite->DrawClipped(t, {0, 0, 2, 2}, {2, 0, 9, 9}); }), "BB..|YY..");
    sprite->SetMirror(true, false);
    EXPECT_EQ(ShownAt(*sprite, 0, 1), "GR..|.W..");

    sprite->SetPosition({10, 20});
    sprite->GetFrame(0)->SetHitRect({1, 0, 2, 2});
    EXPECT_EQ(sprite->GetFrameRect(), (SRect{9, 19, 12, 21}));
    // The hit rectangle is relative to the frame's corner, (10 - 1, 20 - 1) = (9, 19), so it
    // starts at 9 + 1 = 10.
    EXPECT_EQ(sprite->GetHitRect(), (SRect{10, 19, 11, 21}));
    // The valid frames are 0 to 2. An index past them is accepted but shows nothing.
    sprite->SetCurrentFrame(3);
    EXPECT_EQ(ShownAt(*sprite, 1, 1), "....|....");
}

TEST_F(Sprite, AtHalfResolutionOnlyFramesWithASuffixAreDoubled)
{
    WriteSketchBmp("big_h.bmp", "RGB");
    // The suffix goes before the ending, and case does not matter, so BIG.bmp is read from
    // big_h.bmp. That file is 3 x 1, half the frame's size.
    auto big = std::make_unique<SFrame>("BIG.bmp", SSize{6, 2});
    big->SetSuffix("_h");
    m_pSprite->AddFrame(std::move(big), 1);
    m_pSprite->SetHalfResolution(true);
    // The second round builds the surface again, and the frame must not be doubled twice.
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(m_pSprite->CreateSurface(&m_Display));
        m_pSprite->SetCurrentFrame(1);
        EXPECT_EQ(ShownAt(*m_pSprite, -2, 0), "GGBB|GGBB");
        m_pSprite->SetCurrentFrame(0);
        // Frame a has no suffix, so it keeps its size: its corner is at (-2, 0) and only its last
        // column shows.
        EXPECT_EQ(ShownAt(*m_pSprite, -1, 1), "B...|Y...");
    }
}

TEST_F(Sprite, TheLastImageDecidesTheKindOfSurface)
{
    WriteSketchBmp("a.bmp", "mGB|WmY", true);
    // Both files list the same five colours in the same order, so an index means the same colour
    // in each, and one palette serves the whole surface.
    WriteSketchBmp("b.bmp", "mGBWY", true);
    m_pSprite->SetPaletted(true);
    ASSERT_TRUE(m_pSprite->CreateSurface(&m_Display));
    EXPECT_EQ(m_pSprite->GetSurface()->GetDescription().format, platform::PixelFormat::Indexed8);
    EXPECT_EQ(ShownAt(*CloneResource(*m_pSprite), 1, 1), ".GB.|W.Y.");

    // The frame a has no file now, and shows as nothing.
    platform::RemoveFile("a.bmp");
    authoring::WriteBmp("b.bmp", authoring::Picture(2, 1, authoring::Rgba{255, 0, 0, 128}),
                        authoring::BmpDepth::ColourAndAlpha);
    m_pSprite->SetPaletted(false);
    ASSERT_TRUE(m_pSprite->CreateSurface(&m_Display));
    const auto target = MakeSurface("BBB");
    m_pSprite->DrawAt(target.get(), 1, 1);
    // The missing frame must leave the target alone and not draw its area as black or as the key
    // colour.
    EXPECT_EQ(Sketch(*target), "BBB");
    m_pSprite->SetCurrentFrame(1);
    m_pSprite->DrawAt(target.get(), 0, 0);
    // Red at alpha 128 over blue gives red 128 = 0x80 and blue 255 - 128 = 127 = 0x7F, and the
    // target stays opaque.
    EXPECT_EQ(target->GetPixels()->ColorAt({0, 0}), 0xFF80007F);
}

TEST_F(Sprite, ReadsItsFileAndOlderFramesAndRefusesDamage)
{
    const std::vector<uint8_t> bytes = StoreToBytes(*m_pSprite);
    ExpectEveryTruncationFails<SSprite>(bytes);
    platform::SaveFile("hand.spr", bytes);
    SSprite sprite;
    const auto borrowed = MakeSurface(3, 3);
    EXPECT_FALSE(sprite.LoadArchive("missing.spr", borrowed.get()));
    ASSERT_TRUE(sprite.LoadArchive("hand.spr", borrowed.get()));
    // The last pixel of the sheet belongs to no frame. On a borrowed surface it keeps its old
    // content, where a surface of the sprite's own would show the key colour.
    EXPECT_EQ(Sketch(*borrowed), "RGB|WmY|YY.");
    ASSERT_TRUE(sprite.LoadArchiveFor("hand.spr", &m_Display));
    EXPECT_EQ(ShownAt(sprite, 1, 1), "RGB.|W.Y.");

    // Builds by hand the bytes of a frame stored under schema 1. The 6 is the length of the class
    // name that follows it, so both must change together.
    const auto firstSchemaFrame = [](SRect area) {
        return StoreToBytes(uint16_t{0xFFFF}, uint16_t{1}, uint16_t{6}, std::to_array({'S', 'F', 'r', 'a', 'm', 'e'}),
                            1, std::string("a.bmp"), 0, area, SPoint{4, 5});
    };
    std::unique_ptr<SFrame> frame;
    LoadFromBytes(firstSchemaFrame({0, 0, 3, 2}), frame);
    EXPECT_EQ(frame->GetHotSpot(), (SPoint{4, 5}));
    // The width would be INT32_MAX - INT32_MIN, which is 2^32 - 1 and does not fit a signed 32-bit
    // number, so the area has to be refused.
    EXPECT_THROW(LoadFromBytes(firstSchemaFrame({INT32_MIN, 0, INT32_MAX, 2}), frame), SArchiveException);
}

TEST_F(Sprite, AFrameThatLeadsOutOfTheGameIsNotRead)
{
    // A folder beside the one that the program works in, where the player's other files might be.
    const std::filesystem::path game = std::filesystem::current_path();
    const std::string outsideName = game.filename().string() + "-outside";
    const std::filesystem::path outside = game.parent_path() / outsideName;
    std::filesystem::create_directories(outside);
    // The file must really exist out there. If it did not, a frame that merely wasn't found would
    // look the same as one that was refused.
    std::filesystem::copy_file(game / "b.bmp", outside / "b.bmp");
    platform::MakeFolder("Art");
    ASSERT_TRUE(platform::Rename("a.bmp", "Art\\a.bmp"));
    // A full name is taken inside the sprite's folder, and an upward one must not climb out.
    const std::string escaping[] = {"..\\..\\" + outsideName + "\\b.bmp",
                                    platform::FromHostPath((outside / "b.bmp").string())};

    for (const std::string& name : escaping) {
        SSprite sprite;
        sprite.AddFrame(std::make_unique<SFrame>("a.bmp", SSize{3, 2}));
        sprite.AddFrame(std::make_unique<SFrame>(name, SSize{2, 1}));
        // Declared outside the lambda because the record lasts only as long as the lambda runs.
        std::vector<std::string> reached;
        const auto lines = LogLinesOf([&] {
            const platform::ScopedPathRecord record;
            sprite.LoadFromDirectory(m_Folder.Path("Art"), &m_Display);
            reached = record.GetHostPaths();
        });
        // Only the upward name leads to a refusal in the log. The full name is looked for inside
        // the sprite's folder, so no such line is expected for it.
        if (name.starts_with("..")) {
            EXPECT_THAT(lines, Contains(HasSubstr("refused: " + (outside / "b.bmp").string())));
        }
        EXPECT_THAT(reached, Not(Contains(StartsWith(outside.string())))) << name;
        ASSERT_TRUE(sprite.GetSurface()) << "the frame that is inside is drawn";
        // The refused frame keeps its row in the sheet, filled with the key colour, so the areas
        // of the other frames do not move.
        EXPECT_EQ(Sketch(*sprite.GetSurface()), "RGB|WmY|mmm");
    }
    // This folder lies beside the test's own one, so the test removes it itself.
    std::filesystem::remove_all(outside);
}

// The last image tells the surface's kind and is drawn from the same read; a later build reads it again.
TEST_F(Sprite, BuildingReadsEachImageOnceAndAgainAtTheNextBuild)
{
    // The file changes between the rounds, so pixels kept from the first build would show as YY in
    // the second.
    for (const std::string_view b : {"YY", "RG"}) {
        WriteSketchBmp("b.bmp", b);
        std::vector<std::string> reached;
        {
            const platform::ScopedPathRecord record;
            ASSERT_TRUE(m_pSprite->LoadFromDirectory(m_Folder.Path(), &m_Display));
            reached = record.GetHostPaths();
        }
        EXPECT_EQ(std::ranges::count_if(reached, [](const std::string& path) { return path.ends_with("b.bmp"); }), 1)
            << testing::PrintToString(reached);
        // The frame b is two pixels wide and the sheet three, so the last pixel of its row is the
        // key colour.
        EXPECT_EQ(Sketch(*m_pSprite->GetSurface()), "RGB|WmY|" + std::string(b) + "m");
    }
}

TEST_F(Sprite, EditingFramesKeepsTheSize)
{
    const SFrame* first = m_pSprite->GetFrame(0);
    EXPECT_TRUE(m_pSprite->MoveFrame(0, 1));
    EXPECT_FALSE(m_pSprite->MoveFrame(0, 5));
    // The same object must have moved, not a copy of it.
    EXPECT_EQ(m_pSprite->GetFrame(1), first);
    // Index 3 equals the number of frames and is already out of range as a place to insert.
    // Without an index, AddFrame appends.
    EXPECT_FALSE(m_pSprite->AddFrame(std::make_unique<SFrame>("c.bmp", SSize{9, 9}), 3));
    // The width is that of the widest frame and the height the sum 2 + 1 + 2 = 5. No surface has
    // been built yet, so the two frames of a.bmp are both counted.
    EXPECT_EQ(m_pSprite->GetSheetSize(), (SSize{3, 5}));
    // Removing an index past the end reports success but removes nothing, as the size below shows,
    // while a negative index is refused.
    EXPECT_TRUE(m_pSprite->RemoveFrame(1) && m_pSprite->RemoveFrame(7));
    EXPECT_FALSE(m_pSprite->RemoveFrame(-1));
    EXPECT_EQ(m_pSprite->GetSheetSize(), (SSize{3, 3}));
}

TEST(SpriteList, RunsFromTheHighestLayerDown)
{
    SSprite sprites[4];
    SSpriteList list;
    int index = 0;
    for (const int layer : {5, 9, 5, 1}) {
        sprites[index].SetLayer(layer);
        list.Insert(&sprites[index++]);
    }
    // Sprites of the same layer keep the order in which they were inserted, so the first sprite
    // with layer 5 stays before the third.
    EXPECT_EQ(list.GetSprites(), (std::vector{&sprites[1], &sprites[0], &sprites[2], &sprites[3]}));
    // The list is not sorted again when a layer changes; Reorder does that. The sprite then goes
    // behind the one that already has layer 9.
    sprites[3].SetLayer(9);
    EXPECT_TRUE(list.Reorder(&sprites[3]));
    EXPECT_EQ(list.GetSprites()[1], &sprites[3]);

    SSpriteList loaded;
    LoadFromBytes(StoreToBytes(list), loaded);
    EXPECT_EQ(loaded.GetSprites().at(2)->GetLayer(), 5);
    // Loading made new sprites, so an object of the local array is unknown to this list even
    // though an equal one is in it.
    EXPECT_FALSE(loaded.Reorder(&sprites[0]));
    loaded.RemoveAll(true);
}
