/*
 * Checks how layouts are shown, replaced, redrawn and saved during a hunt, by calling the
 * library's callbacks and reading pixels back. Most scripts fill their whole area with one plain
 * colour, so a single pixel tells which layout lies on top or which script was drawn last.
 * Callbacks change what is shown and game.Step() runs the frames that draw it, so the number of
 * steps between a call and a check is part of what a test states. Texture layouts are read from
 * the texture itself as well as from the display.
 */
#include "actors/scene/actor_world.h"
#include "app/graphics/graphics.h"
#include "core/text/text.h"
#include "display/images/image_file.h"
#include "input/input_object.h"
#include "sample/authoring/texture_writer.h"
#include "screens/hunt/inspectors.h"
#include "tests/screens/hunt/hunt_fixture.h"
#include "ui/layout/game/app_layout.h"
#include "world/renderer/parser.h"
#include "world/session/renderer_context.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

using enum SLayoutRequest;
using HuntLayouts = HuntTest;

constexpr const char* kAllRed = "rect(0, 0, xr, yb, 255, 0, 0)";
constexpr const char* kAllGreen = "rect(0, 0, xr, yb, 0, 255, 0)";
constexpr const char* kAllBlue = "rect(0, 0, xr, yb, 0, 0, 255)";
// The middle of the 640 by 480 display that the fixture's SetUp asks for.
constexpr SPoint kMiddle{320, 240};

// A blank work texture of the given size, for a texture layout to be drawn into.
int16_t BlankWorkTexture(SParser& renderer, int width, int height)
{
    // The picture has to be on disk before the load command names it. It is 8 by 8 and clear; the
    // work texture takes its size from the command.
    authoring::WriteTexture("Blank.stx", authoring::Picture(8, 8, authoring::kClear), {});
    return renderer.LoadTexture(FormatText("cmd;WORK;000;%d;%d;Blank.stx", width, height));
}

// The colour in the middle of a texture, to four bits a channel.
uint32_t MiddleTexel(SParser& renderer, int16_t texture)
{
    platform::Surface copy({8, 8}, platform::kDisplayFormat);
    EXPECT_TRUE(renderer.CopyTextureToSurface(texture, &copy));
    // The mask keeps the upper four bits of each channel, so full red, 0xFF0000, reads as
    // 0xF00000. Textures may hold fewer bits than the display, and the lower ones would make an
    // exact comparison fail.
    return copy.ColorAt({4, 4}) & 0xF0F0F0;
}

TEST_F(HuntLayouts, AnIdHasOneLayoutInEachLayerUntilItIsRemoved)
{
    Enter();
    const SHuntLayouts::List& shown = Screen().GetLayouts().GetList(SLayoutLayer::Game);
    const SScreen& content = *Screen().GetContentWindow();
    // Id 3 is used in both layers at once. The second ShowGame takes the place of the first, and
    // removing id 4, which was not shown, must change nothing. Blue on top shows that the overlay
    // covers the game layer, yet the game layout alone is among the attached windows.
    Show(ShowOverlay, 3, kAllBlue);
    Show(ShowGame, 3, kAllRed);
    Show(ShowGame, 3, kAllGreen);
    callbacks.showLayout(RemoveGame, 4);
    game.Step();
    EXPECT_EQ(ColourAt(kMiddle), kBlue);
    EXPECT_THAT(AttachedLayouts(), ElementsAre(&shown.front().GetWindow()));
    EXPECT_EQ(shown.front().GetWindow().GetIdBase(), 3000);

    // With the overlay gone, green rather than red proves that the later script for id 3 won.
    callbacks.showLayout(RemoveOverlay, 3);
    game.Step();
    EXPECT_EQ(ColourAt(kMiddle), kGreen);

    shown.front().GetWindow().SetFocus();
    // A removed layout stays in the list until the next step. Showing the same id again before
    // that gives two entries for a moment, and the step brings them down to one. The focus was on
    // the removed window and must come back to the content window or something within it.
    callbacks.showLayout(RemoveGame, 3);
    Show(ShowGame, 3, kAllRed);
    EXPECT_EQ(shown.size(), 2u);
    game.Step();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(ColourAt(kMiddle), kRed);
    EXPECT_TRUE(content.HasFocus(true));

    // An end overlay must not take the pointer back once it has been released. Unlike the plain
    // overlay above, it does count among the attached layouts, next to game layout 3.
    Hub().GetInput().Acquire(false);
    Show(ShowEndOverlay, 9, kAllBlue);
    EXPECT_FALSE(Hub().GetInput().HoldsPointer());
    EXPECT_EQ(AttachedLayouts().size(), 2u);
}

TEST_F(HuntLayouts, DepthBlocksAreDrawnOnlyAfterAChange)
{
    Enter();
    // Green covers red while the depth block is drawn, so each frame's colour tells whether the
    // block was run.
    Show(ShowGame, 1, std::string(kAllRed) + " depth(1) " + kAllGreen + " enddepth");
    const auto nextThree = [&] {
        std::vector<uint32_t> colours;
        for (int frame = 0; frame < 3; ++frame) {
            game.Step();
            colours.push_back(ColourAt(kMiddle));
        }
        return colours;
    };
    // The block is drawn for two frames and left out in the third. Moving the pointer and setting
    // the display up again must each start that count anew.
    EXPECT_THAT(nextThree(), ElementsAre(kGreen, kGreen, kRed));
    host_events::MoveTo({9, 9});
    EXPECT_THAT(nextThree(), ElementsAre(kGreen, kGreen, kRed));
    Hub().GetGraphics().InitDisplay();
    EXPECT_THAT(nextThree(), ElementsAre(kGreen, kGreen, kRed));
}

TEST_F(HuntLayouts, ARefusedPassIsSkippedAndTheNextOneDrawn)
{
    UseRealArea();
    Enter();
    // The rectangle starts at y 200 and the point read is at y 240, so red there means that the
    // script was carried out past renderframe.
    Show(ShowGame, 1, "renderframe(0, 0, xr, yb) rect(0, 200, xr, yb, 255, 0, 0)");
    library.refused = {SSessionCommand::RenderPass};
    game.Step(2);
    EXPECT_NE(ColourAt(kMiddle), kRed);
    library.refused = {};
    game.Step();
    EXPECT_EQ(ColourAt(kMiddle), kRed);
    // The triangle count shows that the area itself was drawn, and not just the rectangle after
    // it.
    EXPECT_GT(Hub().GetRendererContext().GetFrameStatistics().opaqueTriangles, 100);
}

TEST_F(HuntLayouts, TextureLayoutsAreDrawnIntoTheirTextures)
{
    UseRealArea();
    Enter();
    SParser& renderer = *Hub().GetRenderer();
    const int16_t first = BlankWorkTexture(renderer, 512, 64);
    const int16_t second = BlankWorkTexture(renderer, 256, 32);
    const auto texel = [&](int16_t texture) { return MiddleTexel(renderer, texture); };
    EXPECT_FALSE(callbacks.showTextureLayout(-1, true, kAllRed));
    // The low 16 bits of 0x10000 + first equal first, so a number cut to 16 bits would name the
    // same texture. Whichever way it is taken, red must be what the texture holds in the end.
    callbacks.showTextureLayout(0x10000 + first, true, kAllBlue);
    callbacks.showTextureLayout(first, true, kAllRed);
    callbacks.showTextureLayout(second, true, kAllGreen);
    Show(ShowGame, 1, kAllBlue);
    game.Console("set APP_FLAT_SKIN 1");
    EXPECT_EQ(texel(first), 0xF00000u);
    EXPECT_EQ(texel(second), 0x00F000u);
    // The flat view lays the textures out in rows. The first takes x 0 to 511 and y 0 to 63; the
    // second is 256 wide and 512 + 256 is more than 640, so it goes below, where (200, 80) finds
    // it.
    EXPECT_EQ(ColourAt({500, 50}), kRed);
    EXPECT_EQ(ColourAt({200, 80}), kGreen) << "it starts a new row";

    callbacks.showTextureLayout(first, false, nullptr);
    game.Step();
    // Without the first texture the second moves up to the top row, and (500, 50) shows the game
    // layout behind.
    EXPECT_EQ(ColourAt({200, 20}), kGreen);
    EXPECT_EQ(ColourAt({500, 50}), kBlue);
}

// A layout that shows only what its expressions give is drawn until a pass leaves its picture as it was, and
// then only when an expression gives something else; its texture is filled again whenever another has
// written into it. One that reads the clock or the world is drawn every pass.
TEST_F(HuntLayouts, ATextureLayoutIsDrawnAgainOnlyWhenWhatItShowsChanges)
{
    UseRealArea();
    Enter();
    SParser& renderer = *Hub().GetRenderer();
    const int16_t texture = BlankWorkTexture(renderer, 64, 64);
    const auto texel = [&] { return MiddleTexel(renderer, texture); };
    // The script reads this string by the number that Set returns, while the test changes it by
    // name. Going from 255 to 0 alters the colour and also switches off the text inside the if.
    const int red = Items().m_pStrings->Set("red", 255);
    const std::string still =
        FormatText("rectr(0, 0, xr, yb, str %d, 0, 0) if(str %d) stringr(\"x\", 2, 2) endif", red, red);
    callbacks.showTextureLayout(texture, true, still.c_str());
    // The reference is kept for the whole test, also while the loop at the end gives the same
    // texture other scripts, so it counts on the entry staying in its place.
    const STexturePicture& picture = Screen().GetLayouts().GetTextureLayouts().front().picture;
    game.Step(6);
    const int passes = picture.GetPasses();
    EXPECT_LE(passes, 3);
    EXPECT_EQ(texel(), 0xF00000u);

    Items().m_pStrings->Set("red", 0);
    game.Step();
    EXPECT_EQ(texel(), 0u);
    // One change and one step make exactly one more pass. The steps after it may add up to two
    // before the picture settles.
    EXPECT_EQ(picture.GetPasses(), passes + 1);
    game.Step(4);
    const int copies = picture.GetCopies();
    const int settled = picture.GetPasses();
    EXPECT_LE(settled, passes + 3);
    game.Step(8);
    EXPECT_EQ(picture.GetPasses(), settled);

    // Blue is written over the texture from outside. The next step must restore it from the kept
    // picture: one more copy, but no new pass.
    platform::Surface blue({64, 64}, platform::kDisplayFormat);
    blue.Fill(0xFF0000FF);
    renderer.CopySurfaceToTexture(&blue, texture);
    game.Step();
    EXPECT_EQ(texel(), 0u) << "copied again";
    EXPECT_EQ(picture.GetCopies(), copies + 1);
    EXPECT_EQ(picture.GetPasses(), settled);

    for (const char* moving : {"bstringtick(\"abc\", 0, 0, xr, yb)", "netgraph(0, 0, xr, yb)"}) {
        callbacks.showTextureLayout(texture, true, (still + " " + moving).c_str());
        game.Step(4);
        const int before = picture.GetPasses();
        game.Step(8);
        // Four passes in eight steps are enough here; a settled layout would add none.
        EXPECT_GE(picture.GetPasses(), before + 4) << moving;
    }
}

TEST_F(HuntLayouts, ScreenshotLayoutsAreSavedOneAFrame)
{
    Enter();
    Show(ShowGame, 1, kAllBlue);
    // This actor is there to show that taking a shot leaves the view model visible afterwards.
    const SActor* weapon = Items().m_pViewModelWorld->CreateActor(false);
    callbacks.addScreenshotLayout(60, 40, false, kAllRed, "Trophies");
    callbacks.addScreenshotLayout(60, 40, true, kAllGreen, "Album");
    game.Step();
    const auto picture = LoadImageFile("Trophies\\Trophie01.bmp");
    ASSERT_TRUE(picture);
    EXPECT_EQ((SSize{picture->width, picture->height}), (SSize{60, 40}));
    EXPECT_EQ(picture->ColourAt(30, 20) & platform::kColorBits, kRed);
    // The point lies within 60 by 40, so red here would mean that the shot had been left on the
    // display.
    EXPECT_EQ(ColourAt({50, 35}), kBlue);
    EXPECT_TRUE(weapon->Has(SActorFlag::Visible));
    EXPECT_FALSE(game.folder.Has("Home/Album"));
    game.Step();
    EXPECT_TRUE(game.folder.Has("Home/Album/Album01.bmp"));
}

TEST_F(HuntLayouts, TheInspectorsDescribeTheLayoutsAndTheClient)
{
    Enter();
    Show(ShowGame, 1, kAllBlue);
    Show(ShowOverlay, 2, "rect(0, 0, 9, 9)");
    SClientInfo& client = *Items().m_pClientInfo;
    // The hunter is the one pointer the test fills in, so the lines after his must report NULL,
    // and 5 is a physics mode that the text must mark as invalid.
    client.m_pHunter = Items().m_pHuntWorld->CreateActor(false);
    client.m_pHunter->m_sName = "Ann";
    client.m_ePhysicsMode = SPhysicsMode{5};
    game.Console("set APP_CLIENT 0");
    game.Console("set APP_INTERFACE 1");
    game.SavePng("hunt_inspectors");

    EXPECT_THAT(DescribeClient(client, *Items().m_pHuntWorld),
                ElementsAre("Identifier: Ann", "Physics: 5 (INVALID!)", StartsWith("Hunter: Ann Pos: "), "Eyes: NULL!",
                            "Commanding: NULL!", "ControlPos: NULL!", "ControlYaw: NULL!", "ControlPitch: NULL!"));
    const std::vector<std::string> lines = DescribeLayouts(Screen().GetLayouts());
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "SLayouts : 4");
    EXPECT_THAT(lines[3], StartsWith(" GetString Calls: "));
}

} // namespace
