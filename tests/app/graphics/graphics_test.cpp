/*
 * Runs a whole game on a recording library and checks the display through the pixels it shows: the
 * order of a frame, changes of mode and size, a lost display, screenshots, overlays, boxes and
 * console layouts. A change of mode or size is set first and then carried out by InitDisplay,
 * which rebuilds the surfaces. Tests that put up a screen of their own hand the game's screen back
 * before theirs goes out of scope.
 */
#include "app/graphics/graphics.h"
#include "core/settings/config_data.h"
#include "core/text/text.h"
#include "display/device/display_loss.h"
#include "display/device/draw_drivers.h"
#include "display/fonts/font.h"
#include "display/images/image_file.h"
#include "display/sprites/cursor.h"
#include "platform/files/file.h"
#include "platform/window/window.h"
#include "tests/support/running_game.h"
#include "world/renderer/parser.h"

#include <gmock/gmock.h>

#include <barrier>
#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kWhite = 0xFFFFFF;

class Graphics : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Start()); }

    static SGraphics& Display() { return Hub().GetGraphics(); }
    uint32_t ColourAt(SPoint point) const { return game.Picture().ColorAt(point) & platform::kColorBits; }
    // Uses 32 bits because the other depths tried here behave otherwise: 16 brings up a warning
    // box and 24 makes InitDisplay fail.
    void GoFullScreen()
    {
        Hub().GetConfig().graphics.gfx_bitdepth = 32;
        Display().SetFullscreen(true, true);
        ASSERT_TRUE(Display().InitDisplay());
    }

    RunningGame game{GameLibrary::Recording};
};

// Paints the frame red, and notes the renderer's passes so far at each of its own.
struct ProbeScreen : SWindow {
    explicit ProbeScreen(const RecordingLibrary& recorder) : library(recorder) {}
    int Draw(SDC* target) override
    {
        // Red over the whole target, so that whatever a test finds in another colour was drawn
        // after this.
        target->GetSurface()->Clear(kRed);
        font = target->GetSFont();
        seen.push_back(library.renderPasses);
        return 0;
    }
    int Update(SDC*) override
    {
        seen.push_back(library.renderPasses);
        return 0;
    }

    // Held by reference, so the counts are those of the moment at which each pass runs.
    const RecordingLibrary& library;
    std::vector<int> seen;
    SFont* font = nullptr;
};

TEST_F(Graphics, TheWorldPassLiesBetweenTheScreensTwoAndSurvivesARefusal)
{
    // The world pass clears its viewport to blue, which tells its pixels from the probe's red.
    const SModelViewSettings view{.clearColor = 0x0000FF, .clearSwitch = 1};
    Hub().GetRenderer()->EndRunningSession();
    ASSERT_TRUE(Hub().GetRenderer()->StartSession(SSessionType::ModelView, &view));
    ASSERT_TRUE(Display().SetViewport(100, 100, 200, 200));
    ProbeScreen probe(game.library);
    Display().SetScreenWindow(&probe);
    Display().SetWorldPass(true);
    game.library.renderPasses = 0;

    // A refused pass is still counted by the library, but draws nothing, so the red below it stays
    // and the frame is finished.
    game.library.refused = {SSessionCommand::RenderPass};
    Display().RenderFrame();
    EXPECT_EQ(ColourAt({150, 150}), kRed);

    game.library.refused = {};
    Display().RenderFrame();
    EXPECT_EQ(ColourAt({150, 150}), 0x0000FFu);
    EXPECT_EQ(ColourAt({350, 150}), kRed);
    // Two numbers a frame, from Draw and then Update: 0 and 1 around the refused pass, 1 and 2
    // around the one that drew.
    EXPECT_THAT(probe.seen, ElementsAre(0, 1, 1, 2));
    EXPECT_EQ(probe.font, Display().GetGlobalFont());
    // The frame's context has the global font while the screen draws and gives it up afterwards.
    EXPECT_EQ(Display().GetFrameDC().GetSFont(), nullptr);
    Display().SetScreenWindow(game.Screen());
}

TEST_F(Graphics, FullScreenWarnsOnceOfLowColourAndAWindowComesBack)
{
    Hub().GetConfig().graphics.gfx_bitdepth = 16;
    Display().SetFullscreen(true, true);
    // Started twice on purpose: the single text expected below shows that the second start does
    // not warn again.
    ASSERT_TRUE(Display().InitDisplay() && Display().InitDisplay());
    EXPECT_TRUE(platform::Window::Main()->IsFullScreen());
    EXPECT_THAT(game.systemBoxes.texts, ElementsAre(HasSubstr("fullscreen 16-bit")));

    Display().SetFullscreen(true, false);
    ASSERT_TRUE(Display().InitDisplay());
    EXPECT_FALSE(platform::Window::Main()->IsFullScreen());
    EXPECT_EQ(Display().GetWindowRect().GetSize(), SGraphics::kDefaultSize);
}

// Back from full screen, the window is smaller than the display, and the pointer is no longer over it.
TEST_F(Graphics, TheCursorGoesWithThePointerWhenTheWindowShrinksFromUnderIt)
{
    constexpr SPoint kOnTheEdge{300, 479};
    // Reads four pixels to the right from the hot spot, where a cursor drawn there would show.
    const auto cornerOf = [this](SPoint hotSpot) {
        std::vector<uint32_t> colours;
        for (int x = hotSpot.x; x < hotSpot.x + 4; ++x)
            colours.push_back(ColourAt({x, hotSpot.y}));
        return colours;
    };
    host_events::MoveTo({600, 40});
    game.Step(2);
    // Taken while the pointer is far off, as the picture of the edge without a cursor.
    const std::vector<uint32_t> bare = cornerOf(kOnTheEdge);
    host_events::MoveTo({300, 200});
    game.Step(2);
    // The background is plain here, so without a cursor the four pixels would all match the one
    // just above the hot spot. Were no cursor drawn at all, the check at the edge would pass for
    // nothing.
    ASSERT_NE(cornerOf({300, 200}), std::vector<uint32_t>(4, ColourAt({300, 199}))) << "no cursor is drawn";

    ASSERT_NO_FATAL_FAILURE(GoFullScreen());
    Display().SetFullscreen(true, false);
    ASSERT_TRUE(Display().InitDisplay());
    host_events::MoveTo(kOnTheEdge);
    // The edge is the last place the pointer was seen before it left, so a cursor that ignored the
    // leaving would be drawn right there.
    host_events::LeaveWindow();
    game.Step(2);
    EXPECT_EQ(cornerOf(kOnTheEdge), bare);

    host_events::MoveTo({300, 200});
    game.Step(2);
    EXPECT_NE(cornerOf({300, 200}), std::vector<uint32_t>(4, ColourAt({300, 199}))) << "the cursor is not back";
}

TEST_F(Graphics, AFailedStartFallsBackOnEachDriverAndThenGivesUp)
{
    CConfigData& config = Hub().GetConfig();
    // A depth that the display start refuses, which leaves neither a back surface nor a renderer.
    config.graphics.gfx_bitdepth = 24;
    Display().SetFullscreen(true, true);
    EXPECT_FALSE(Display().InitDisplay());
    EXPECT_FALSE(Display().GetBackSurface() || Hub().GetRenderer());
    // Passes of the main loop and a screenshot must get by without a display; no folder is made
    // for a picture that cannot be taken.
    game.Step(2);
    Display().TakeScreenshot();
    EXPECT_FALSE(game.folder.Has("Home/ScreenShots"));
    // With no display the question goes to a system box, whose No has to come back as
    // kDialogCancel, the same answer that the game's own box gives.
    game.systemBoxes.answer = platform::MessageAnswer::No;
    EXPECT_EQ(Display().MessageBox("Anyone?", SMessageKind::YesNo, nullptr), kDialogCancel);

    ASSERT_TRUE(Display().InitDisplayWithFallback("No display. "));
    // The fallback lowers the depth from 24 to 16 and writes it to the settings, but stays in full
    // screen.
    EXPECT_EQ(config.graphics.gfx_bitdepth, 16);
    EXPECT_EQ(config.system.sys_fullscreen, 1);
    EXPECT_TRUE(Display().GetGlobalFont()->GetGlyphSurface() && Display().GetCursor()->GetSurface());

    // Without a 3D device it is the renderer that refuses.
    const platform::DisplayDriver bare{.description = "Bare", .name = "display"};
    // The list now holds this one driver, so there is no other to fall back on.
    SDXDrawDrivers::Instance().Enumerate({&bare, 1});
    EXPECT_FALSE(Display().InitDisplayWithFallback("No display. "));
    EXPECT_FALSE(Hub().GetRenderer());
    EXPECT_EQ(game.systemBoxes.texts.back(), "No display. ");
}

TEST_F(Graphics, WhatIsRegisteredComesBackAfterARestart)
{
    // Registered objects outlive the surfaces they draw with. The font gets its glyphs again and
    // keeps its trim, the offscreen context keeps its 30 by 20, and the back context takes the new
    // width of 800.
    SFont& font = *Display().GetGlobalFont();
    font.SetSpaceTrim(5);
    Display().RegisterWindow(&font);
    const auto context = Display().GetFrameDC().CreateOffscreenDC(30, 20);
    const auto dialogTarget = Display().CreateBackDC();

    Display().SetSize({800, 600});
    ASSERT_TRUE(Display().InitDisplay());
    EXPECT_TRUE(font.GetGlyphSurface());
    EXPECT_EQ(font.GetSpaceTrim(), 5);
    EXPECT_EQ(context->GetSurface()->GetBounds(), (SRect{0, 0, 30, 20}));
    EXPECT_EQ(dialogTarget->GetSurface()->GetWidth(), 800);

    // A name that cannot be found leaves no global font, and the old one is taken off the list of
    // windows too.
    Display().SetGlobalFont("no such font");
    EXPECT_FALSE(Display().GetGlobalFont() || Display().IsWindowRegistered(&font));
}

TEST_F(Graphics, ALostDisplaySkipsFramesUntilItIsBack)
{
    for (const SResultCode status : {kDrawExclusiveModeAlreadySet, kDrawNoExclusiveMode}) {
        // The second round also loses the surfaces themselves, so that the frame after it has to
        // restore them before it can draw.
        if (status == kDrawNoExclusiveMode) {
            GoFullScreen();
            SDisplayLoss(Display()).LoseAllSurfaces();
        }
        ProbeScreen probe(game.library);
        Display().SetScreenWindow(&probe);
        SDisplayLoss(Display()).SetCooperativeStatus(status);
        Display().RenderFrame();
        // Neither Draw nor Update ran: the frame is given up before the screen is reached.
        EXPECT_THAT(probe.seen, IsEmpty());

        SDisplayLoss(Display()).SetCooperativeStatus(kResultOk);
        Display().RenderFrame();
        EXPECT_EQ(ColourAt({320, 400}), kRed);
        EXPECT_FALSE(Display().GetGlobalFont()->GetGlyphSurface()->GetPixels()->IsLost());
        EXPECT_FALSE(Display().GetCursor()->GetSurface()->GetPixels()->IsLost());
        Display().SetScreenWindow(game.Screen());
    }

    // A mark on the present renderer: a new one starts at 0, so reading 0 after the frame means
    // that it was replaced.
    Hub().GetRenderer()->IncrementCounter();
    SDisplayLoss(Display()).SetCooperativeStatus(kDrawWrongMode);
    Display().RenderFrame();
    EXPECT_EQ(Hub().GetRenderer()->GetCounter(), 0) << "a changed mode makes a new renderer";
}

TEST_F(Graphics, ScreenshotsTakeTheFirstFreeNumber)
{
    game.folder.Write("Home/ScreenShots/ScreenShot03.bmp", "kept");
    // Ten shots step over the 03 that is there: 01, 02 and then 04 to 11.
    for (int shot = 0; shot < 10; ++shot)
        Display().TakeScreenshot();
    EXPECT_EQ(game.folder.Read("Home/ScreenShots/ScreenShot03.bmp"), "kept");
    EXPECT_TRUE(game.folder.Has("Home/ScreenShots/ScreenShot01.bmp"));
    const auto last = LoadImageFile("ScreenShots\\ScreenShot11.bmp");
    ASSERT_TRUE(last);
    EXPECT_EQ((SSize{last->width, last->height}), SGraphics::kDefaultSize);
    EXPECT_EQ(last->ColourAt(300, 100) & platform::kColorBits, ColourAt({300, 100}));

    // A shot that cannot be written in full must leave no file behind; 12 would have been its
    // number.
    const platform::ScopedFullDisk full(1000);
    Display().TakeScreenshot();
    EXPECT_FALSE(game.folder.Has("Home/ScreenShots/ScreenShot12.bmp"));
}

// As two programs on one folder do when their players press the key at the same moment.
TEST_F(Graphics, ScreenshotsTakenAtOnceEachKeepANameOfTheirOwn)
{
    constexpr int kAtOnce = 4;
    constexpr int kRounds = 3;
    game.folder.Write("Home/ScreenShots/ScreenShot02.bmp", "kept");
    for (int round = 0; round < kRounds; ++round) {
        // Holds the four threads until all have arrived, so that they look for a free number
        // together. It is declared before the threads, whose destructors join them at the end of
        // the round, and so outlives them.
        std::barrier start(kAtOnce);
        std::vector<std::jthread> shooters;
        for (int shooter = 0; shooter < kAtOnce; ++shooter)
            shooters.emplace_back([&] {
                start.arrive_and_wait();
                Display().TakeScreenshot();
            });
    }
    EXPECT_EQ(game.folder.Read("Home/ScreenShots/ScreenShot02.bmp"), "kept");
    // Twelve shots and the kept 02 fill the numbers 1 to 13 without a gap. 02 is no picture, since
    // it still holds the text, and 14 must not exist.
    for (int number = 1; number <= kAtOnce * kRounds + 1; ++number) {
        const bool picture = LoadImageFile(FormatText("ScreenShots\\ScreenShot%02d.bmp", number)) != nullptr;
        EXPECT_EQ(picture, number != 2) << number;
    }
    EXPECT_FALSE(game.folder.Has(FormatText("Home/ScreenShots/ScreenShot%02d.bmp", kAtOnce * kRounds + 2)));
}

TEST_F(Graphics, TheTimingBoxStandsInTheChosenCorner)
{
    ProbeScreen probe(game.library);
    Display().SetScreenWindow(&probe);
    // Two more overlays are on, and they must leave the four corners alone.
    Hub().GetSwitches().soundInfo = Hub().GetSwitches().input = 1;
    const SPoint corners[] = {{10, 10}, {629, 10}, {10, 469}, {629, 469}};
    // Settings 1 to 4 stand for top left, top right, bottom left and bottom right. With 0 and 5
    // there is no box, so all four corners stay red.
    for (int setting = 0; setting <= 5; ++setting) {
        Hub().GetSwitches().fps = setting;
        Display().RenderWithoutCursor();
        for (int corner = 1; corner <= 4; ++corner)
            EXPECT_EQ(ColourAt(corners[corner - 1]), corner == setting ? kWhite : kRed) << setting;
        if (setting == 4)
            game.SavePng("diagnostic_overlays");
    }
    Display().SetScreenWindow(game.Screen());
}

TEST_F(Graphics, BoxesKeepTheGameRunningAndGiveTheirAnswers)
{
    const struct {
        SMessageKind kind;
        int button;
    } cases[] = {{SMessageKind::Ok, kDialogOk}, {SMessageKind::YesNo, kDialogOk}, {SMessageKind::YesNo, kDialogCancel}};
    for (const auto& c : cases) {
        constexpr const char* kText = "Some graphics cards may require that you restart the game.\nGo on?";
        int answer = 0;
        // MessageBox returns when the box is answered, so it runs inside the game while the test
        // goes on; `answer` is filled once game.Answer has ended the box.
        game.Do([&] { answer = Display().MessageBox(kText, c.kind, game.Screen()); });
        EXPECT_EQ(game.DialogText(), kText);
        EXPECT_EQ(game.Control(kDialogCancel) != nullptr, c.kind == SMessageKind::YesNo);
        const int updates = game.library.updates;
        game.Step(3);
        EXPECT_EQ(game.library.updates, updates + 3);
        game.SavePng("message_box");
        game.Answer(c.button);
        EXPECT_EQ(answer, c.button);
    }

    for (const int button : {kDialogCancel, kDialogOk}) {
        std::string text = "ab";
        bool accepted = false;
        game.Do([&] { accepted = Display().InputBox("Password, please:", text, game.Screen()); });
        // Puts the caret behind the text already there, so that the typed c gives "abc". After a
        // cancel the caller's text must still be "ab".
        game.Press(SDL_SCANCODE_END);
        game.Type("c");
        game.SavePng("input_box");
        game.Answer(button);
        EXPECT_EQ(accepted, button == kDialogOk);
        EXPECT_EQ(text, accepted ? "abc" : "ab");
    }
}

TEST_F(Graphics, AConsoleLayoutIsReplacedHiddenByItsOwnButtonAndLeftAtExit)
{
    // The in-hunt screen's content has nothing else on it, and any screen can borrow it.
    struct PlainScreen : SAppScreen {
        std::string_view GetScreenGroup() const override { return "GameScreen"; }
    } screen;
    ASSERT_TRUE(screen.LoadScreen());
    screen.CreateScreen({0, 0, 640, 480}, nullptr);
    SScreen& content = *screen.GetContentWindow();
    content.SetParent(&screen);
    Display().SetScreenWindow(&screen);
    const size_t children = content.GetChildren().size();

    Display().ShowLayout(true, 5, "rect(0, 0, 50, 50, 0, 0, 255)");
    // The same number 5 again: this layout takes the place of the first, so the content gains one
    // child and not two, and red covers the blue.
    Display().ShowLayout(true, 5,
                         "rect(0, 0, xr, yb, 255, 0, 0) makefontbutton(b, \"Font:Body\", 0) "
                         "textbutton(b, \"Hide\", 10, 10,\"layout 0 5\")");
    Display().RenderFrame();
    Display().RenderFrame();
    ASSERT_EQ(content.GetChildren().size(), children + 1);
    EXPECT_EQ(ColourAt({600, 400}), kRed);

    // A click at {15, 15} falls on the button placed at {10, 10}, whose command "layout 0 5" hides
    // the layout it belongs to.
    for (const auto id :
         {platform::MessageId::MouseMove, platform::MessageId::LButtonDown, platform::MessageId::LButtonUp})
        screen.HandleMessage({id, 0, platform::PackPoint({15, 15})});
    EXPECT_EQ(content.GetChildren().size(), children);

    Display().SetScreenWindow(game.Screen());
    // Still shown when the test ends, so that the game has to shut down with a layout in place.
    Display().ShowLayout(true, 6, "string(\"Left over\", 0, 0, \"Font:Body\")");
    Display().RenderFrame();
}

} // namespace
