/*
 * Works the advanced settings screens of a running game and checks the presented pixels, the
 * configuration, the files written and the messages shown. The tests share the fixture of the
 * settings screens, whose Click waits after each click, while game.Click does not. GameOptions
 * adds a way to reach its screen and a helper for the copy dialogs. Several tests simulate a full
 * disk or a kind of network connection through an object that holds that state for as long as it
 * lives.
 */
#include "app/graphics/device_gamma.h"
#include "app/graphics/graphics.h"
#include "hunter/records/hunter_list.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "platform/network/interfaces.h"
#include "screens/settings/advanced/game_options_screen.h"
#include "screens/settings/advanced/performance_screen.h"
#include "screens/settings/advanced/profile_screen.h"
#include "screens/settings/advanced/progress_box.h"
#include "screens/settings/advanced/video_screen2.h"
#include "tests/screens/settings/settings_fixture.h"
#include "tests/support/shown_pixel.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;
using AdvancedSettings = SettingsTest;

TEST_F(AdvancedSettings, GammaChangesThePresentedPictureAtOnce)
{
    using enum SVideoScreen2::Control;
    // Samples one spot of the picture as it is presented, after gamma, so a change shows without a
    // look at the settings.
    const auto panel = [] { return ShownPixel(560, 140); };
    game.Open(SScreenId::Video2);
    game.SavePng("settings_video2");
    const auto neutral = panel();

    Click(kRedSlider + 1);
    EXPECT_FLOAT_EQ(CDeviceGamma::GetInstance().GetRedGamma(), 1.5f);
    // Red lies above the lower 16 bits and blue in the lowest 8. Raising red must therefore change
    // the upper part and leave green and blue exactly as they were.
    EXPECT_NE(panel() >> 16, neutral >> 16);
    EXPECT_EQ(panel() & 0xFFFF, neutral & 0xFFFF);
    Click(kBlueSlider);
    EXPECT_NE(panel() & 0xFF, neutral & 0xFF);
    Click(kReset);
    // Reset must undo the red and the blue change together.
    EXPECT_EQ(panel(), neutral);
}

TEST_F(AdvancedSettings, AnotherDepthBufferWarnsBeforeTheRestart)
{
    using enum SVideoScreen2::Control;
    game.Open(SScreenId::Video2);
    // The animation setting is changed along with the depth buffer, to show that the warning holds
    // back neither of them once it is accepted.
    for (const int id : {kShallowDepthBuffer, kLowAnimation, kApply})
        Click(id);
    EXPECT_THAT(game.DialogText(), StartsWith("Some graphics cards may require"));
    game.SavePng("settings_restart_warning");
    game.Answer(kDialogOk);
    EXPECT_EQ(Config().graphics.gfx_depthbuffer16bit, 1);
    EXPECT_EQ(Config().graphics.gfx_animationquality, 0);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Video2);
    // Nothing has changed since the last Apply, so a second one must not warn again.
    Click(kApply);
    EXPECT_FALSE(game.Dialog());
}

TEST_F(AdvancedSettings, ThePerformanceScreenKeepsTheResolutionUntilItShowsAMode)
{
    using enum SPerformanceScreen::Control;
    CGraphicsData& graphics = Config().graphics;
    // A resolution and a weather mode are set beforehand, to see what Apply does with values the
    // player has not picked here.
    graphics.gfx_res = {1024, 768};
    graphics.gfx_weather = SWeatherMode::TwoD;
    game.Open(SScreenId::Performance);
    game.SavePng("settings_performance");
    // The sums are plain integers and the bare enumerators are not, so these are converted to give
    // the list one element type.
    for (const int id : {kViewDistance + 1, kModeSlider + 1, int{kSparseTrees}, int{kApply}})
        Click(id);
    // The mode slider was clicked while the screen had no mode to show, so the resolution stays.
    EXPECT_EQ(graphics.gfx_res, (SSize{1024, 768}));
    EXPECT_EQ(graphics.gfx_weather, SWeatherMode::Off);
    EXPECT_EQ(graphics.gfx_landpop, 22);
    EXPECT_EQ(graphics.gfx_treedensity, 0);

    // The modes have to be in place before one is selected. Index 7 lies beyond the two entries
    // and ends up at the last, hence the 800 600 in the script that Ok writes.
    game.Screen<SPerformanceScreen>()->m_aModes = {"640 x 480", "800 x 600"};
    SetPerformanceScreenMode(7);
    Click(SSettingsScreen::kOk);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    EXPECT_THAT(platform::ReadFileAsText("TQ4.cmd"), HasSubstr("800 600"));
}

TEST_F(AdvancedSettings, AScriptThatCannotBeWrittenIsReported)
{
    game.Open(SScreenId::Performance);
    // The disk fills up after the screen has opened, so the failure falls on the script that Ok
    // writes.
    const platform::ScopedFullDisk full(10);
    game.Click(SSettingsScreen::kOk);
    EXPECT_EQ(game.DialogText(), "Could not save to TQ4.cmd");
    game.Answer(kDialogOk);
    // A failed save leaves no partial script behind.
    EXPECT_FALSE(platform::Exists("TQ4.cmd"));
}

TEST_F(AdvancedSettings, AProfileIsChosenTestedAndApplied)
{
    using enum SProfileScreen::Control;
    constexpr auto button = SProfileScreen::GetProfileButton;
    // Starts from profile 0, so that the 2 and the 5 below must come from the screen.
    Config().cfg_sysprofile = 0;
    game.Open(SScreenId::Profile);
    Click(button(5));
    EXPECT_THAT(Text(kDescription), HasSubstr("a very long viewing distance"));
    game.SavePng("settings_profile");
    // Revert drops the choice and empties its description as well.
    Click(kRevert);
    EXPECT_EQ(Text(kDescription), "");

    Click(kSpeedTest);
    // The speed test ticks a profile by itself; nothing is stored until Apply.
    EXPECT_TRUE(IsChecked(button(2)));
    Click(kApply);
    EXPECT_THAT(game.DialogText(), StartsWith("Some graphics cards"));
    game.Answer(kDialogOk);
    const CGraphicsData& graphics = Config().graphics;
    // Reads the configuration afresh at each call through the reference, so one helper serves both
    // rounds.
    const auto values = [&] {
        return std::array{Config().cfg_sysprofile,        graphics.gfx_software,    graphics.gfx_softsprites,
                          graphics.gfx_backgroundquality, graphics.m_iProfileValue, graphics.gfx_landpop};
    };
    // In the order of the array: profile 2 turns the software switch on and stores a profile value
    // of 25, while profile 5 below turns it off and stores 100.
    EXPECT_THAT(values(), testing::ElementsAre(2, 1, 1, 1, 25, 20));

    Click(button(5));
    Click(kApply);
    game.Answer(kDialogOk);
    EXPECT_THAT(values(), testing::ElementsAre(5, 0, 2, 2, 100, 25));
}

TEST_F(AdvancedSettings, TheProgressBoxLeavesTheMessageBoxAsItWas)
{
    game.Open(SScreenId::Profile);
    {
        // The inner block destroys the progress box before the message box opens. Both use control
        // 100 for their text, and what the first did to its window must not show in the second.
        SDXProgress progress(game.Screen()->GetContentWindow());
        progress.SetProgress(9);
        EXPECT_EQ(Text(100), "Testing system speed\n....");
        game.SavePng("settings_speed_test");
    }
    // Takes the key away from the first command and keeps the old one, so that the default
    // bindings have something to bring back.
    const int key = std::exchange(Bindings().GetCommand(0)->key, kNoInput);
    Click(SProfileScreen::kDefaultBindings);
    game.SavePng("settings_default_keys");
    // The parent of the text is the box itself. It has to sit in the middle of the 640 x 480
    // screen and be as wide as its own background picture.
    EXPECT_EQ(game.Control(100)->GetParent()->GetRect().Center(), (SPoint{320, 240}));
    EXPECT_EQ(game.Control(100)->GetParent()->GetRect().Width(),
              game.Control(100)->GetParent()->GetResource(0)->GetWidth());
    game.Answer(kDialogOk);
    EXPECT_EQ(Bindings().GetCommand(0)->key, key);
}

// It has no number of its own, and borrows that of a screen that has not been made yet.
class GameOptions : public SettingsTest {
protected:
    using enum SGameOptionsScreen::Control;

    void SetUp() override
    {
        // Static, so that the table outlives SetUp.
        static constexpr SScreenFactory kFactories[] = {
            {SScreenId::Help, []() -> std::unique_ptr<SAppScreen> { return std::make_unique<SGameOptionsScreen>(); }}};
        SettingsTest::SetUp();
        // Fetched while the usual factories are still in place, since the new table knows Help
        // alone and the display mode test ends on the Network screen.
        Hub().GetScreenManager().GetScreen(SScreenId::Network);
        Hub().GetScreenManager().SetFactories(kFactories);
        game.Open(SScreenId::Help);
    }

    // The message that follows, if any.
    std::string Copy(int button, std::string_view name)
    {
        // The button opens a dialog whose edit field is control 110. The name replaces its text,
        // and OK starts the copying.
        Click(button);
        game.Control(110)->SetText(name);
        game.Answer(kDialogOk);
        const std::string message = game.DialogText();
        // The message has already been read. A box still open after the wait is closed, so that
        // the next call finds the screen free.
        game.Wait(500);
        if (game.Dialog())
            Click(kDialogOk);
        return message;
    }
};

TEST_F(GameOptions, BacksUpAndRestoresWithoutEverLosingTheHunterFile)
{
    game.SavePng("settings_game_options");
    // Without a hunter file there is nothing to back up, and the message says so.
    platform::RemoveFile("hunter.cfg");
    EXPECT_EQ(Copy(kBackUp, "hunter.bak"), "No hunter file has been created yet!");
    Hub().SaveHunterFile();
    EXPECT_EQ(Copy(kBackUp, "hunter.bak"), "");

    // Added after the backup was made: the backup holds Ann alone, the hunter file now both. That
    // difference proves the restore at the end.
    game.MakeHunter("Bob");
    Hub().SaveHunterFile();
    const auto both = platform::ReadFile("hunter.cfg");
    // This is the hunter file itself under another path and another case. Copying it onto itself
    // is refused in both directions.
    EXPECT_EQ(Copy(kBackUp, "..\\home\\HUNTER.cfg"), "Error 5 backing up trophy room!");
    EXPECT_EQ(Copy(kRestore, "hunter.cfg"), "Error 5 restoring trophy room!");
    // This file exists but holds no hunters, which gives another error than a missing one.
    EXPECT_EQ(Copy(kRestore, "defcmds.cfg"), "Error 6 restoring trophy room!");
    EXPECT_EQ(Copy(kRestore, "lost.bak"), "lost.bak not found.");
    {
        const platform::ScopedFullDisk full(10);
        EXPECT_EQ(Copy(kRestore, "hunter.bak"), "Error 13 restoring trophy room!");
    }
    // After all these failures the hunter file must still be the same, byte for byte.
    EXPECT_EQ(platform::ReadFile("hunter.cfg"), both);

    EXPECT_EQ(Copy(kRestore, "hunter.bak"), "");
    EXPECT_EQ(Hub().GetHunterList()->GetCount(), 1);
    EXPECT_EQ(Hub().GetCurrentHunter()->m_strName, "Ann");
}

TEST_F(GameOptions, ChecksTheConnectionAndChangesTheDisplayMode)
{
    using enum platform::Connection;
    const std::pair<platform::Connection, const char*> cases[] = {{None, "to update your game"},
                                                                  {Lan, "via a LAN"},
                                                                  {Modem, "via a modem"},
                                                                  {Proxy, "via a proxy"},
                                                                  {Unknown, "are unsure"}};
    for (const auto& [connection, text] : cases) {
        // Lives for one round, so the next connection starts from a clean state.
        const platform::ScopedNetworkState network(connection);
        Click(kCheckConnection);
        EXPECT_THAT(game.DialogText(), HasSubstr(text));
        Click(kDialogOk);
    }
    // With a light gun in use, a change of the display mode calls for a new calibration, which is
    // checked below.
    Bindings().inp_lightgun = 1;
    Click(kFullScreen);
    Click(kApplyDisplayMode);
    EXPECT_TRUE(Hub().GetGraphics().IsFullScreen());
    EXPECT_TRUE(Hub().NeedGunCalibration());
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Network);
}

} // namespace
