// A pass whose picture would be the one that the window shows already draws nothing; whatever changes on
// screen still shows at the next pass, as a whole new frame would draw it.
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/screens/screen_manager.h"
#include "display/fonts/font.h"
#include "platform/gpu/diagnostics.h"
#include "platform/surface/surface.h"
#include "screens/hunter/create_player_screen.h"
#include "screens/menus/main_menu_screen.h"
#include "tests/support/host_events.h"
#include "tests/support/running_game.h"
#include "ui/controls/edit_box.h"
#include "ui/windows/dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

std::vector<uint32_t> PixelsOf(const platform::Surface& picture)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < picture.GetSize().height; ++y)
        for (int x = 0; x < picture.GetSize().width; ++x)
            pixels.push_back(picture.ColorAt({x, y}) & platform::kColorBits);
    return pixels;
}

class UnchangedFrames : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Start());
        game.MakeHunter();
    }

    int DrawnFrames() const { return Hub().GetGraphics().GetDrawnFrames(); }

    // What the window shows against what a frame drawn from scratch at this moment shows. That frame is
    // no skipped one, and neither is the pass after it: the passes that follow come back to rest.
    void ExpectShowsAWholeFrame(std::string_view name)
    {
        const std::vector<uint32_t> shown = PixelsOf(game.Picture());
        Hub().GetGraphics().RenderFrame();
        EXPECT_TRUE(shown == PixelsOf(game.Picture())) << name;
        game.Step(3);
    }

    // Without the figure, only the menu's own windows could change the picture.
    void OpenStillMenu()
    {
        game.Open(SScreenId::MainMenu);
        game.Wait(1000);
        Hub().GetGraphics().SetWorldPass(false);
        game.Step(3);
    }

    RunningGame game;
};

TEST_F(UnchangedFrames, AMenuAtRestDrawsOnlyWhenItsFigureMoves)
{
    game.Open(SScreenId::MainMenu);
    game.Wait(1000);
    const int before = DrawnFrames();
    game.Step(60);
    // The figure's picture changes some ten times a second, the passes come sixty times.
    EXPECT_LT(DrawnFrames() - before, 40);
    EXPECT_GT(DrawnFrames() - before, 0);
    ExpectShowsAWholeFrame("at rest");
}

// Where only the figure or the cursor moved, a pass draws, sends and presents only where they can have drawn.
TEST_F(UnchangedFrames, AFigureOrACursorThatMovesRedrawsOnlyWhereItCanHaveDrawn)
{
    game.Open(SScreenId::MainMenu);
    game.Wait(1000);
    const SGraphics& graphics = Hub().GetGraphics();
    const uint64_t whole = static_cast<uint64_t>(game.Picture().GetSize().width) * game.Picture().GetSize().height;
    const struct {
        const char* name;
        std::function<void(int)> move;
    } cases[] = {
        {"figure moving", [](int) {}},
        {"cursor moving",
         [](int step) {
             host_events::MoveTo({250 + 3 * step, 8 + step});
         }},
    };
    for (const auto& c : cases) {
        if (std::string_view(c.name) == "cursor moving") {
            Hub().GetGraphics().SetWorldPass(false);
            game.Step(3);
        }
        const int drawn = DrawnFrames(), inside = graphics.GetFramesDrawnInside(),
                  twice = graphics.GetFramesDrawnTwice();
        platform::ResetGpuCounters();
        for (int step = 0; step < 30; ++step) {
            c.move(step);
            game.Step();
        }
        const platform::GpuCounters& counters = platform::GetGpuCounters();
        const int frames = DrawnFrames() - drawn;
        ASSERT_GT(frames, 2) << c.name;
        // The whole picture now and then, and only the changed part at the other frames.
        EXPECT_GE(graphics.GetFramesDrawnInside() - inside, frames - 2) << c.name;
        EXPECT_EQ(graphics.GetFramesDrawnTwice() - twice, 0) << c.name;
        EXPECT_LT(counters.picturePixelsSent, frames * whole / 2) << c.name;
        EXPECT_LT(counters.surfaceUploadPixels, frames * whole / 2) << c.name;
        ExpectShowsAWholeFrame(c.name);
    }
}

// A tip is drawn after the figure, and over it where they meet: while it shows, the figure's whole view is drawn
// again with the figure.
TEST_F(UnchangedFrames, ATipOverAMovingFigureStaysAsAWholeFrameDrawsIt)
{
    game.Open(SScreenId::MainMenu);
    game.Wait(1000);
    const SRect button = game.Control(SMainMenuScreen::kTrophyRoom)->GetRect();
    host_events::MoveTo({(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    game.Wait(1500);
    game.SavePng("moving-figure-tip");
    int moved = 0;
    for (int step = 0; step < 10; ++step) {
        const std::vector<uint32_t> before = PixelsOf(game.Picture());
        game.Wait(100);
        moved += before != PixelsOf(game.Picture());
        ExpectShowsAWholeFrame("tip over the figure");
    }
    EXPECT_GT(moved, 0) << "the figure stood still";
}

// Each picture of the figure is one round of the rasteriser, which ends in the read-back of what it drew.
TEST_F(UnchangedFrames, AFigureIsDrawnAsOftenAsItMovesOnScreen)
{
    game.Open(SScreenId::MainMenu);
    game.Wait(1000);
    const auto roundsOverTwoSeconds = [this] {
        platform::ResetGpuCounters();
        game.Step(120);
        return platform::GetGpuCounters().readBacks;
    };
    // Standing, the hunter sways by a pixel or two over a key frame of half a second.
    const uint64_t standing = roundsOverTwoSeconds();
    EXPECT_LE(standing, 24u);
    EXPECT_GT(standing, 4u);
    ExpectShowsAWholeFrame("standing");

    // Through a narrower field, the same sway covers more pixels and takes more pictures.
    game.Do([] { MainMenu().SetFov(20.0f); });
    game.Step(3);
    EXPECT_GT(roundsOverTwoSeconds(), standing);
    ExpectShowsAWholeFrame("zoomed in");
}

// A change that no description tells of, as a font's spacing, shows within a few passes all the same, also while
// the figure moves and each pass draws only around it.
TEST_F(UnchangedFrames, WhatNoDescriptionTellsOfShowsSoonWhileTheFigureMoves)
{
    game.Open(SScreenId::MainMenu);
    game.Wait(1000);
    SWindow* heading = game.Control(SMainMenuScreen::kSummaryHeading);
    ASSERT_NE(heading, nullptr);
    SFont* font = heading->GetFont() ? heading->GetFont() : Hub().GetGraphics().GetGlobalFont();
    ASSERT_NE(font, nullptr);
    const int inside = Hub().GetGraphics().GetFramesDrawnInside();
    const int spacing = font->GetSpacing();
    game.Do([font, spacing] { font->SetSpacing(spacing + 6); });
    game.Step(40);
    EXPECT_GT(Hub().GetGraphics().GetFramesDrawnInside(), inside) << "the figure stood still";
    ExpectShowsAWholeFrame("spacing changed");
    game.Do([font, spacing] { font->SetSpacing(spacing); });
}

TEST_F(UnchangedFrames, AStillMenuIsDrawnAnewOnlyNowAndThen)
{
    OpenStillMenu();
    const int before = DrawnFrames();
    game.Step(30);
    EXPECT_LE(DrawnFrames() - before, 2);
    ExpectShowsAWholeFrame("still");
}

TEST_F(UnchangedFrames, WhatChangesOnAMenuShowsAtOnce)
{
    OpenStillMenu();
    const SRect button = game.Control(SMainMenuScreen::kTrophyRoom)->GetRect();
    const std::vector<uint32_t> resting = PixelsOf(game.Picture());

    host_events::MoveTo({(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    game.Step(2);
    EXPECT_FALSE(resting == PixelsOf(game.Picture()));
    ExpectShowsAWholeFrame("hover");
    game.Step(40);
    ExpectShowsAWholeFrame("hover held, tip shown");

    host_events::MoveTo({2, 2});
    game.Step(2);
    ExpectShowsAWholeFrame("left");

    Hub().GetGraphics().SetWorldPass(true);
    for (int step = 0; step < 6; ++step) {
        const std::vector<uint32_t> before = PixelsOf(game.Picture());
        game.Wait(100);
        EXPECT_FALSE(before == PixelsOf(game.Picture())) << "the figure stood still";
        ExpectShowsAWholeFrame("figure moving");
    }
}

TEST_F(UnchangedFrames, WhatTheProgramChangesInAStillMenuShowsAtOnce)
{
    OpenStillMenu();
    const struct {
        const char* name;
        std::function<void(SWindow&)> change;
        int id;
    } cases[] = {
        {"button disabled", [](SWindow& window) { window.Enable(false); }, SMainMenuScreen::kTrophyRoom},
        {"button moved",
         [](SWindow& window) {
             window.SetRect(window.GetRect().Moved({0, 40}));
         },
         SMainMenuScreen::kTrophyRoom},
        {"heading written", [](SWindow& window) { window.SetText("Another text"); }, SMainMenuScreen::kSummaryHeading},
        {"heading hidden", [](SWindow& window) { window.SetVisible(false); }, SMainMenuScreen::kSummaryHeading},
    };
    for (const auto& c : cases) {
        SWindow* window = game.Control(c.id);
        ASSERT_NE(window, nullptr) << c.name;
        const std::vector<uint32_t> before = PixelsOf(game.Picture());
        game.Do([&] { c.change(*window); });
        game.Step(1);
        EXPECT_FALSE(before == PixelsOf(game.Picture())) << c.name;
        ExpectShowsAWholeFrame(c.name);
    }
}

TEST_F(UnchangedFrames, ADialogOverAStillMenuLeavesNothingBehind)
{
    OpenStillMenu();
    const std::vector<uint32_t> before = PixelsOf(game.Picture());
    std::string text;
    game.Do([&text] { Hub().GetGraphics().InputBox("Your name?", text, Hub().GetScreenManager().GetCurrentScreen()); });
    ASSERT_NE(game.Dialog(), nullptr);
    game.Type("Bo");
    game.Step(3);
    EXPECT_FALSE(before == PixelsOf(game.Picture()));
    game.SavePng("still-menu-dialog");
    game.Answer(kDialogOk);
    game.Step(3);
    EXPECT_EQ(text, "Bo");
    game.SavePng("still-menu-after-dialog");
    ExpectShowsAWholeFrame("dialog closed");
}

TEST_F(UnchangedFrames, TypingAndTheCaretShowAtOnce)
{
    game.Open(SScreenId::CreatePlayer);
    game.Wait(1000);
    auto* box = game.Control<SEditBox>(SCreatePlayerScreen::kNameBox);
    ASSERT_NE(box, nullptr);
    game.Click(SCreatePlayerScreen::kNameBox);
    game.Step(2);
    const std::vector<uint32_t> before = PixelsOf(game.Picture());
    game.Type("Bo");
    game.Step(2);
    EXPECT_FALSE(before == PixelsOf(game.Picture()));
    ExpectShowsAWholeFrame("typed");
    for (int step = 0; step < 4; ++step) {
        game.Wait(300);
        ExpectShowsAWholeFrame("caret");
    }
}

} // namespace
