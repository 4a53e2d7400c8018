/*
 * Follows the resources of a window from their names and keys through loading, reloading, cloning
 * and unloading to their places in an atlas. Entries come from the catalog, which counts
 * references, from bitmap files, or from images handed over directly, and each kind is given back
 * differently. The tests therefore check reference counts and the survival of borrowed images as
 * well as what was loaded. The later tests pack images and check their rectangles and the drawn
 * pixels.
 */
#include "tests/support/window_fixture.h"

#include "ui/controls/button.h"
#include "ui/controls/text_ctrl.h"

#include "tests/support/log_lines.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::ElementsAre;
using testing::MatchesRegex;

using WindowResources = WindowTest;

TEST_F(WindowResources, LoadOnceByKeyAndByFileAndAreGivenBack)
{
    SCatalogItem& item = AddCatalogImage("Art", "keyed", "RR");
    WriteSketchBmp("plain.bmp", "GGG");
    SWindow window;
    window.AddResourceKey("no-such-key");
    window.AddResourceKey(item.GetKey());
    window.AddResourceName("missing.bmp");
    window.AddResourceName("plain.bmp");

    EXPECT_TRUE(window.LoadFromDirectory(m_Folder.Path(), {}));
    // A second load must not take another reference, add entries or repeat the message about the
    // missing file.
    EXPECT_TRUE(window.LoadFromDirectory(m_Folder.Path(), {}));
    EXPECT_THAT(m_Boxes.texts, ElementsAre(MatchesRegex("Failed to load file .*missing.bmp!")));
    // Four entries were added, but the unknown key and the missing file yield no resource, so the
    // two that loaded move up to 0 and 1.
    ASSERT_EQ(window.GetResourceCount(), 2);
    EXPECT_EQ(window.GetResource(0), item.GetResourceObject());
    EXPECT_EQ(window.GetResource(1)->GetWidth(), 3);
    EXPECT_EQ(item.GetRefCount(), 1);

    // Overwriting an entry neither loses the reference nor makes the borrowed image the window's.
    SResource* borrowed = MakeImage("B");
    // The catalog's image leaves entry 0 here, yet its reference has to be remembered until Unload
    // gives it back.
    window.SetResource(0, borrowed);
    window.Unload();
    EXPECT_EQ(item.GetRefCount(), 0);
    EXPECT_EQ(window.GetResourceCount(), 0);
    // Reading the width shows that Unload did not destroy an image the window merely borrowed.
    EXPECT_EQ(borrowed->GetWidth(), 1);
}

TEST_F(WindowResources, ANameThatLeadsOutOfTheGameLoadsNothingAndIsLogged)
{
    const std::filesystem::path game = std::filesystem::current_path();
    const std::string outsideName = game.filename().string() + "-outside";
    const std::filesystem::path outside = game.parent_path() / outsideName;
    std::filesystem::create_directories(outside);
    WriteSketchBmp("plain.bmp", "GGG");
    // A real, readable bitmap is put at the target, so the load can fail only because the path is
    // refused, not because nothing is there.
    std::filesystem::copy_file(game / "plain.bmp", outside / "plain.bmp");
    // Starting from the Art folder, the first step up reaches the game folder and the second its
    // parent, where the outside folder lies.
    const std::string name = "..\\..\\" + outsideName + "\\plain.bmp";
    SWindow window;
    window.AddResourceName(name);
    window.AddResourceName("plain.bmp");
    const auto lines = LogLinesOf([&] { window.LoadFromDirectory(m_Folder.Path("Art"), {}); });
    // The folder is a sibling of the working folder, so the test removes it itself, before the
    // checks.
    std::filesystem::remove_all(outside);
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("refused: " + (outside / "plain.bmp").string())));
    EXPECT_THAT(m_Boxes.texts, ElementsAre(MatchesRegex("Failed to load file .*plain.bmp!")))
        << "only the file that is inside and missing";
    EXPECT_EQ(window.GetResourceCount(), 0);
}

TEST_F(WindowResources, AKeyWithoutACatalogFailsButTheRestLoads)
{
    std::vector<std::string> messages;
    WindowFramework().catalog = nullptr;
    WindowFramework().showMessage = [&](std::string_view text) { messages.emplace_back(text); };
    WriteSketchBmp("plain.bmp", "G");
    SWindow window;
    // Entry 1 is named before entry 0 exists, so setting a name has to extend the list.
    window.SetResourceName(1, "plain.bmp");
    // The "id;" prefix marks the name as a catalog key instead of a file name.
    window.SetResourceName(0, "id;Art-x--1-0");
    EXPECT_FALSE(window.LoadFromDirectory("", {}));
    EXPECT_THAT(messages, ElementsAre("No catalog to load id;Art-x--1-0!"));
    EXPECT_EQ(window.GetResourceCount(), 1);
}

TEST_F(WindowResources, SearchingSkipsBadCopiesAndTheLastFileDecidesAboutTheChildren)
{
    // The first search path has a file of the right name that cannot be decoded, so the search has
    // to go on to the second.
    m_Folder.Write("first/face.bmp", "not a picture");
    m_Folder.Write("second/readme", "");
    WriteSketchBmp("second\\face.bmp", "G");
    for (const bool missingIsLast : {false, true}) {
        SWindow window;
        window.AddResourceName(missingIsLast ? "face.bmp" : "missing.bmp");
        window.AddResourceName(missingIsLast ? "missing.bmp" : "face.bmp");
        const SWindow& child = window.CreateChild<SWindow>({}, 1);
        // The result follows the last name in the list: with missing.bmp last it is false although
        // face.bmp was loaded, and then the child is not loaded either.
        EXPECT_EQ(window.LoadFromSearchPaths({"first", "second"}, {}), !missingIsLast);
        EXPECT_EQ(child.IsLoaded(), !missingIsLast);
        EXPECT_EQ(window.GetResourceCount(), 1);
    }
    // One message per pass, for missing.bmp; the unreadable copy is passed over silently.
    EXPECT_EQ(m_Boxes.texts.size(), 2u);
}

TEST_F(WindowResources, ReloadingReplacesTheEntriesAndTheFontTakenFromThem)
{
    SCatalogItem& white = AddCatalogFont("Font", "white", 'W');
    SCatalogItem& red = AddCatalogFont("Font", "red", 'R');
    auto& text = m_Screen.CreateChild<STextCtrl>({}, 1);
    text.AddResourceKey(white.GetKey());
    text.LoadFromDirectory("", {});
    auto* font = static_cast<SFont*>(white.GetResourceObject());
    // The glyph surface serves as a marker: if the count fell to zero during the reload, the font
    // would be unloaded and the surface lost. The new reference must therefore be taken before the
    // old one is released.
    font->CreateSurface(&m_Display);

    text.LoadFromDirectory("", {});
    EXPECT_EQ(text.GetResourceCount(), 1);
    EXPECT_EQ(white.GetRefCount(), 1);
    EXPECT_EQ(text.GetFont(), font);
    EXPECT_NE(font->GetGlyphSurface(), nullptr) << "it was unloaded in between";
    EXPECT_EQ(text.GetParent(), &m_Screen);

    // The new key takes effect at the next load, which also releases the white font.
    text.SetResourceName(0, "id;" + red.GetKey());
    text.LoadFromSearchPaths({}, {});
    EXPECT_EQ(text.GetFont(), red.GetResourceObject());
    EXPECT_EQ(white.GetRefCount(), 0);

    text.SetFont(m_pFont);
    text.LoadFromDirectory("", {});
    // A font set by hand takes precedence over the one among the entries, even after a reload.
    EXPECT_EQ(text.GetFont(), m_pFont);
}

TEST_F(WindowResources, ACloneSharesNamelessEntriesAndCopiesNamedOnes)
{
    SButton button;
    button.Create("text", kButtonRadio, {1, 2, 3, 4}, nullptr, 7);
    button.SetGroup(5);
    button.SetCaption("caption");
    button.AddResource(MakeImage("RR"));
    const auto sharing = CloneResource(button);
    EXPECT_EQ(sharing->GetResource(0), button.GetResource(0));
    EXPECT_EQ(sharing->GetRect(), button.GetRect());
    EXPECT_EQ(sharing->GetGroup(), 5);
    // The caption is not carried over, unlike the rectangle and the group.
    EXPECT_EQ(sharing->GetCaption(), "");

    button.AddResourceName("red.bmp");
    const auto copying = CloneResource(button);
    EXPECT_NE(copying->GetResource(0), button.GetResource(0));
    // The test writes no red.bmp, so the width of 2 comes from the image in memory.
    EXPECT_EQ(copying->GetResource(0)->GetWidth(), 2);

    SWindow plain;
    // Cloning needs both objects to be of the same class; a button and a plain window do not
    // match, nor do a window and a font.
    EXPECT_EQ(button.Clone(&plain), nullptr);
    EXPECT_EQ(plain.Clone(m_pFont), nullptr);
}

TEST_F(WindowResources, OnlyPackedImagesLoseTheirMagenta)
{
    auto& button = m_Screen.CreateChild<SButton>({}, 1);
    button.AddResource(MakeImage("RmR"), true);
    DrawFrame();
    EXPECT_EQ(Shown({0, 0, 4, 1}), "RmR.");
    PackImages();
    DrawFrame();
    // Once packed, the magenta pixel is skipped and the background shows through.
    EXPECT_EQ(Shown({0, 0, 4, 1}), "R.R.");
    // With one image, index 0 is the only valid one, and both neighbours are refused.
    EXPECT_FALSE(button.DrawImage(&m_Target, {}, -1));
    EXPECT_FALSE(button.DrawImage(&m_Target, {}, 1));
}

TEST_F(WindowResources, TheAtlasFillsRowByRowAndTakesASharedImageOnce)
{
    SResource* images[] = {MakeImage(Solid('R', {4, 3})), MakeImage(Solid('G', {4, 5})), MakeImage(Solid('B', {4, 2})),
                           MakeImage(Solid('Y', {8, 9}))};
    SWindow parent;
    parent.CreateChild<SWindow>({}, 1).AddResource(images[0]);
    for (SResource* image : images)
        parent.AddResource(image);
    // A leftover placement from an earlier packing, which must be cleared when the image finds no
    // room.
    images[3]->SetPlacement({0, 0, 8, 9});

    SPoint position;
    // Red and green fill the first row up to x = 8. Blue would end at 12, the atlas width, so it
    // starts a row at y = 6, one line below green's bottom edge of 5. Yellow would end at 4 + 8 =
    // 12 as well, and a row at y = 9 would need 18 lines where there are 17. That one failure
    // makes the whole result false.
    EXPECT_FALSE(parent.PackImages(m_pAtlas.get(), 12, 17, position));
    EXPECT_EQ(images[0]->GetRect(), (SRect{0, 0, 4, 3}));
    EXPECT_EQ(images[1]->GetRect(), (SRect{4, 0, 8, 5}));
    EXPECT_EQ(images[2]->GetRect(), (SRect{0, 6, 4, 8})) << "it would have touched the right edge";
    EXPECT_EQ(images[3]->GetRect(), SRect{}) << "it does not fit, and its old place is another's";
}

TEST_F(WindowResources, APackedWindowKeepsItsImagesOutOfTheAtlas)
{
    auto& button = m_Screen.CreateChild<SButton>({}, 1);
    button.SetPacked(true);
    for (const char colour : {'R', 'G', 'B'})
        button.AddResource(MakeImage(Solid(colour, {20, 20})), true);
    PackImages();
    EXPECT_EQ(button.GetOwnImageDC()->GetSurface()->GetBounds(), (SRect{0, 0, 50, 30}));
    EXPECT_EQ(button.GetResource(1)->GetRect(), (SRect{20, 0, 40, 20}));
    // The third image would span 40 to 60 in a surface 50 wide, and a second row would start at y
    // = 21 and end at 41, beyond the height of 30.
    EXPECT_EQ(button.GetResource(2)->GetRect(), SRect{});
    EXPECT_NE(Sketch(*m_pAtlas->GetSurface()->GetPixels(), {0, 0, 1, 1}), "R");
    DrawFrame();
    // The first image is 20 by 20, so 400 red pixels mean that it was drawn whole from the
    // button's own surface.
    EXPECT_EQ(CountPixels('R'), 400);
}
