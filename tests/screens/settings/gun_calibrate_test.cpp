#include "app/graphics/graphics.h"
#include "platform/surface/surface.h"
#include "platform/window/window.h"
#include "screens/info/game_room_screen.h"
#include "screens/settings/gun_calibrate_screen.h"
#include "tests/screens/settings/settings_fixture.h"
#include "tests/support/system_with_a_gun.h"

namespace {

using enum SGunCalibrateScreen::Control;

constexpr uint32_t kBullsEye = 0xFFB5321F, kHole = 0xFF000000;

class GunCalibration : public SettingsTest {
protected:
    // The game reads its input from the member system, which is destroyed before the game in the
    // base class. Stopping here ends that use in time.
    void TearDown() override { game.Stop(); }

    // The source and the two settings have to be in place before Create, which sets up the input
    // from them.
    void PlugInGun()
    {
        Hub().GetInput().GetDirectInput().SetSource(system);
        Bindings().inp_lightgun = Bindings().inp_calibratelightgun = 1;
        Hub().GetInput().Create(Bindings());
    }
    // The gun reports screen positions, so the window's origin is added. The trigger is pressed
    // and then released, each for two steps, so that the game sees both states.
    void Shoot(SPoint at)
    {
        constexpr int kTrigger = 4;
        const SPoint onScreen = at + platform::Window::Main()->ClientOrigin();
        system.state.x = onScreen.x;
        system.state.y = onScreen.y;
        for (const uint8_t state : {0x80, 0}) {
            system.state.buttons[kTrigger] = state;
            game.Step(2);
        }
    }

    SystemWithAGun system;
};

TEST_F(GunCalibration, ThreeShotsLeadFromTheGameRoomToTheHunt)
{
    PlugInGun();
    Config().system.sys_fullscreen = 1;
    Config().graphics.gfx_res = {800, 600};
    Hub().GetGraphics().SetFullscreen(true, true);
    game.Open(SScreenId::GameRoom);
    game.Click(SGameRoomScreen::kStart);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::GunCalibrate);
    // The button stands outside a 640 x 480 area, which shows that the screen is laid out for 800
    // x 600.
    EXPECT_EQ(game.Control(kDone)->GetRect().TopLeft(), (SPoint{672, 550}));

    constexpr SPoint kTargets[] = {{200, 450}, {600, 150}, {200, 450}};
    constexpr SPoint kAim{400, 300};
    for (int shot = 0; shot < 3; ++shot) {
        // Done must not lead on while shots are missing, so it is tried before each of the three.
        game.Click(kDone);
        ASSERT_EQ(game.ScreenNumber(), SScreenId::GunCalibrate);
        EXPECT_EQ(game.Picture().ColorAt(kTargets[shot]), kBullsEye);
        Shoot(kAim);
        Shoot({10, 10}); // too soon to count
        // The first hole appears on the target, wherever the gun points. The later ones appear
        // where it is aimed.
        EXPECT_EQ(game.Picture().ColorAt(shot == 0 ? kTargets[0] : kAim), kHole);
        game.SavePng("gun_calibration");
        game.Wait(500);
        // The hole is gone after the wait, and the next round can begin.
        EXPECT_NE(game.Picture().ColorAt(kAim), kHole);
    }
    game.Click(kDone);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Hunt);
    EXPECT_FALSE(Hub().NeedGunCalibration());
}

TEST_F(GunCalibration, InAWindowItOnlyExplainsAndCancelRestoresTheSize)
{
    PlugInGun();
    Config().graphics.gfx_res = {800, 600};
    game.Open(SScreenId::GunCalibrate);
    game.SavePng("gun_calibration_windowed");
    EXPECT_THAT(Text(kInstructions), testing::HasSubstr("windowed mode"));
    EXPECT_TRUE(game.Control(kDone)->IsEnabled());
    game.Click(kCancel);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    // The hunt would use 800 x 600, but the menu must be back at its own size.
    EXPECT_EQ(Hub().GetGraphics().GetSize(), kScreenSize);
    // Cancelling leaves the calibration still to be done.
    EXPECT_EQ(Bindings().inp_calibratelightgun, 1);
}

} // namespace
