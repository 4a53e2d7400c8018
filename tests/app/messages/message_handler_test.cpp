/*
 * Sends keys, window events and focus changes to a running game and checks what the message
 * handler makes of them. Host events are queued first and take effect in the steps that follow, so
 * the checks come after a step. The library's state, the global font and the wish to hold the
 * mouse decide how the same event is answered.
 */
#include "app/callbacks/callbacks.h"
#include "app/dialogs/command_dialog.h"
#include "app/graphics/graphics.h"
#include "app/messages/message_handler.h"
#include "core/settings/config_data.h"
#include "input/input_object.h"
#include "platform/window/clipboard.h"
#include "platform/window/event_pump.h"
#include "platform/window/window.h"
#include "tests/support/running_game.h"

#include <gtest/gtest.h>

namespace {

class MessageHandler : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Start()); }

    RunningGame game{GameLibrary::Recording};
};

TEST_F(MessageHandler, F8OpensTheConsoleUnderWhichTheGameGoesOn)
{
    CbConsolePrint("The library says hello");
    game.Press(SDL_SCANCODE_F8);
    ASSERT_EQ(game.Dialog(), Hub().GetMsgHandler().GetConsole());
    // Counted while the console is open, to show that it does not halt the library's updates.
    const int updates = game.library.updates;
    game.Type("set sys_timescale 9");
    game.Press(SDL_SCANCODE_RETURN);
    game.SavePng("console");
    EXPECT_EQ(Hub().GetConfig().system.sys_timescale, 9);
    EXPECT_GT(game.library.updates, updates);

    game.Press(SDL_SCANCODE_F8);
    EXPECT_EQ(game.Dialog(), nullptr);
}

// What the interpreter is built for, however the line comes.
TEST_F(MessageHandler, TheConsoleLineKeepsToItsLengthTypedOrPasted)
{
    game.Press(SDL_SCANCODE_F8);
    SEditBox& line = Hub().GetMsgHandler().GetConsole()->GetEditBox();
    // Five characters too many because of "echo ", so the end of the typed text is dropped.
    game.Type("echo " + std::string(SCommandDialog::kLongestLine, 'x'));
    EXPECT_EQ(std::ssize(line.GetText()), SCommandDialog::kLongestLine);
    game.SavePng("console-full-line");

    // The paste takes the place of the full line and is cut at the same length.
    ASSERT_TRUE(platform::SetClipboardText(std::string(100'000, 'y')));
    host_events::Chord(SDL_SCANCODE_LCTRL, SDL_SCANCODE_V);
    game.Step(2);
    EXPECT_EQ(line.GetText(), std::string(SCommandDialog::kLongestLine, 'y'));
}

TEST_F(MessageHandler, TheConsoleStaysShutWhileASessionStartsAndWithoutAFont)
{
    for (const int state : {1, 6}) {
        game.library.state = SGameState{state};
        game.Press(SDL_SCANCODE_F8);
        EXPECT_EQ(game.Dialog(), nullptr) << state;
    }
    // Back to a state that allows the console, so that the missing font alone keeps it shut.
    game.library.state = SGameState::Running;
    Hub().GetGraphics().SetGlobalFont({});
    game.Press(SDL_SCANCODE_F8);
    EXPECT_EQ(game.Dialog(), nullptr);
}

TEST_F(MessageHandler, ClosingTheWindowUnderTheConsoleEndsTheProgram)
{
    game.Press(SDL_SCANCODE_F8);
    // The console is still open, so the close has to end both its dialog and the main loop beneath
    // it.
    host_events::PressCloseButton();
    game.Step(3);
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(game.Stop(), 0);
}

TEST_F(MessageHandler, F12SavesAScreenshotWithOrWithoutAlt)
{
    game.Press(SDL_SCANCODE_F12);
    host_events::Chord(SDL_SCANCODE_LALT, SDL_SCANCODE_F12);
    game.Step();
    // One picture for each of the two presses: 02 shows that both counted, and the missing 03 that
    // neither counted twice.
    EXPECT_TRUE(game.folder.Has("Home/ScreenShots/ScreenShot02.bmp"));
    EXPECT_FALSE(game.folder.Has("Home/ScreenShots/ScreenShot03.bmp"));
}

TEST_F(MessageHandler, TheMouseIsHeldAgainOnlyWhenItWasHeldAtTheLossOfFocus)
{
    for (const bool held : {true, false}) {
        CbSetInputCapture(held);
        host_events::SetFocus(false);
        game.Step();
        // Without the focus the mouse is let go in both rounds; whether it was held matters when
        // the focus returns.
        EXPECT_FALSE(Hub().GetInput().IsMouseAcquired());
        EXPECT_FALSE(Hub().GetInput().IsEnabled());
        host_events::SetFocus(true);
        game.Step();
        EXPECT_EQ(Hub().GetInput().IsMouseAcquired(), held);
        EXPECT_TRUE(Hub().GetInput().IsEnabled());
    }
}

TEST_F(MessageHandler, AHuntThatBeginsOrEndsInTheBackgroundHasTheMouseItWantsAtTheFocus)
{
    for (const bool held : {true, false}) {
        // Starts from the opposite of what is wanted in the end, so that bringing back the state
        // from before the loss would fail.
        CbSetInputCapture(!held);
        host_events::SetFocus(false);
        game.Step();
        // In the background the wish is just noted, and the mouse is not taken until the window
        // has the focus.
        CbSetInputCapture(held);
        EXPECT_FALSE(Hub().GetInput().IsMouseAcquired());
        host_events::SetFocus(true);
        game.Step();
        EXPECT_EQ(Hub().GetInput().IsMouseAcquired(), held);
        EXPECT_EQ(platform::EventPump::Get().IsMouseExclusive(), held);
    }
}

TEST_F(MessageHandler, TheWindowFollowsTheDisplayInAndOutOfFullScreen)
{
    // Full screen comes first, so that the second round has a real change back to make.
    for (const bool fullScreen : {true, false}) {
        Hub().GetGraphics().SetFullscreen(true, fullScreen);
        game.Do([] { EXPECT_TRUE(Hub().GetGraphics().InitDisplay()); });
        EXPECT_EQ(platform::Window::Main()->IsFullScreen(), fullScreen);
    }
}

} // namespace
