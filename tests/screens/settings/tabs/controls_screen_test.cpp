/*
 * Binds keys, mouse buttons and joystick buttons on the controls tab. A click on a row starts a
 * capture, and the next input of the page's kind becomes the binding of that command. The tests
 * follow such a binding through other tabs, Ok, Cancel and a restart, and check which input a
 * capture must leave alone.
 */
#include "screens/settings/tabs/controls_screen.h"

#include "hunter/records/hunter_info.h"
#include "tests/screens/settings/settings_fixture.h"
#include "tests/support/virtual_joystick.h"
#include "ui/controls/list_ctrl.h"

namespace {

using enum SControlsScreen::Control;

class ControlsScreen : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        OpenTab(SSettingsTab::Control);
    }

    SListCtrl& List() const { return *game.Control<SListCtrl>(kBindingList); }
    void ClickRow(int row) { game.ClickAt(List().GetCellRect(row, 0).Center()); }
    std::string Binding(int row) const { return List().GetItemText(row, 1); }
    bool IsPromptShown() const { return game.Control(kPrompt)->IsVisible(); }
};

TEST_F(ControlsScreen, AKeyMovesToTheClickedCommandAndCancelOnAnyTabMovesItBack)
{
    // The name ties this command to the hunter's first slot key, which has to follow the binding.
    Bindings().GetCommand(0)->name = "slotkey1";
    const int first = Bindings().GetCommand(0)->key, second = Bindings().GetCommand(1)->key;
    ClickRow(0);
    game.SavePng("settings_Control_capture");
    // S belongs to the second command. The capture moves it to the first and leaves the second
    // without a key.
    game.Press(SDL_SCANCODE_S);
    EXPECT_EQ(Bindings().GetCommand(0)->key, second);
    EXPECT_EQ(Binding(1), "(None)");

    GoTo(SSettingsTab::Sound);
    // The slot key is carried over to the hunter when the tab is left, before any Ok.
    EXPECT_EQ(Hub().GetCurrentHunter()->m_astrSlotKeys[0], "S");
    GoTo(SSettingsTab::Control);
    GoTo(SSettingsTab::Misc);
    // Cancel on a tab that changed nothing still undoes the bindings, and the slot key returns to
    // "W".
    Cancel();
    EXPECT_EQ(Bindings().GetCommand(0)->key, first);
    EXPECT_EQ(Bindings().GetCommand(1)->key, second);
    EXPECT_EQ(Hub().GetCurrentHunter()->m_astrSlotKeys[0], "W");
}

TEST_F(ControlsScreen, OkKeepsTheBindingsAndTheSwitchesOverARestart)
{
    EXPECT_FALSE(IsChecked(kInvertY));
    Click(kInvertY);
    Click(kFootsteps);
    ClickRow(2);
    game.Press(SDL_SCANCODE_K);
    // The command is looked up by name after the restart, so the check does not depend on its
    // place in the list.
    const SString name = Bindings().GetCommand(2)->name;
    Ok();

    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(GetBindingName(*Bindings().GetCommand(Bindings().FindCommand(name)), SBindingPage::Keyboard).View(), "K");
    // The ticked box is stored as 0.
    EXPECT_EQ(Bindings().inp_inverty, 0);
    EXPECT_EQ(Config().system.sys_footsteps, 0);
}

TEST_F(ControlsScreen, ACapturedMouseButtonClicksNothingAndLeavesTheKey)
{
    const int key = Bindings().GetCommand(0)->key;
    Click(kMousePage);
    ClickRow(0);
    // The mouse page waits for a button, so this key must not be bound or end the capture.
    game.Press(SDL_SCANCODE_K);
    // The right button is pressed over Cancel. It has to be taken as the binding, not as a click
    // that leaves the screen.
    game.ClickAt(game.Control(Strip().cancel)->GetRect().Center(), host_events::Button::Right);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Controls);
    EXPECT_EQ(Bindings().GetCommand(0)->mouseButton, 1);
    EXPECT_EQ(Bindings().GetCommand(0)->key, key);
    Cancel();
    EXPECT_EQ(Bindings().GetCommand(0)->mouseButton, kNoInput);
}

TEST_F(ControlsScreen, TheJoystickPageOpensOnceAJoystickIsInUse)
{
    VirtualJoystick joystick;
    EXPECT_FALSE(game.Control(kJoystickPage)->IsEnabled());
    Click(kUseJoystick);
    // The page is opened again after Ok, since the joystick comes into use only then.
    Ok();
    OpenTab(SSettingsTab::Control);
    Click(kJoystickPage);
    ClickRow(1);
    joystick.SetButton(5, true);
    game.Step(3);
    EXPECT_EQ(Bindings().GetCommand(1)->joyButton, 5);
    // Stops the game while the joystick, a local of this test, still exists.
    game.Stop();
}

TEST_F(ControlsScreen, TheCaptureBlinksAndEndsAtEscapeOrQuit)
{
    const std::string before = Binding(0);
    ClickRow(0);
    // The prompt has to vanish and come back, which shows that it blinks while a capture is
    // running.
    EXPECT_TRUE(game.StepUntil([&] { return !IsPromptShown(); }, 750));
    EXPECT_TRUE(game.StepUntil([&] { return IsPromptShown(); }, 320));
    game.Press(SDL_SCANCODE_ESCAPE);
    // Escape has ended the capture, so this key must reach no command.
    game.Press(SDL_SCANCODE_K);
    EXPECT_EQ(Binding(0), before);
    // Watched for longer than a blink takes, so a prompt in its dark phase cannot pass for one
    // that has ended.
    EXPECT_FALSE(game.StepUntil([&] { return IsPromptShown(); }, 1100));

    ClickRow(1);
    // Quitting in the middle of a capture must still end the game normally.
    EXPECT_EQ(game.Stop(), 0);
}

TEST_F(ControlsScreen, KeysPressedBeforeACaptureAreNotTakenForItsKey)
{
    ClickRow(0);
    game.Press(SDL_SCANCODE_K);
    ClickRow(1);
    game.Press(SDL_SCANCODE_ESCAPE);
    // Pressed while no capture is running. The capture of row 2 must wait for a new key and not
    // pick up this one.
    game.Press(SDL_SCANCODE_Q);
    ClickRow(2);
    game.Press(SDL_SCANCODE_L);
    EXPECT_EQ(Binding(2), "L");
}

TEST_F(ControlsScreen, TheListScrollsToItsEndsAndNamesEveryCommand)
{
    Bindings().SetCommandCount(8);
    Bindings().GetCommand(7)->displayText.Empty();
    // With eight commands the first visible row goes no further than 2, so the third click down
    // changes nothing. That position brings row 7, the last, into view.
    for (const auto& [button, top] : {std::pair{kScrollUp, 0}, {kScrollDown, 1}, {kScrollDown, 2}, {kScrollDown, 2}}) {
        Click(button);
        EXPECT_EQ(List().GetTopIndex(), top);
    }
    EXPECT_TRUE(List().IsRowInView(7));
    // A command without a display text is still listed, under this substitute.
    EXPECT_EQ(List().GetItemText(7, 0), "????");
}

} // namespace
