/*
 * Checks a light gun that is read through a simulated joystick, with and without its helper
 * library. The simulated system supplies the raw state, and an update carries it to the gun's axes
 * and buttons. The library is looked for while the gun is created, so the source, the settings and
 * the library file must be in place before that.
 */
#include "input/devices/light_gun.h"
#include "tests/input/input_fixture.h"
#include "tests/support/system_with_a_gun.h"
#include "tests/support/temp_folder.h"

#include <unistd.h>

namespace {

using platform::InputResult;

class LightGunTest : public InputTest {
protected:
    // Returns null when the gun is refused; the input object owns what it returns.
    SDXActLabsGS* CreateGun()
    {
        input.GetDirectInput().SetSource(system);
        settings.inp_lightgun = settings.inp_calibratelightgun = 1;
        Restart();
        return input.GetLightGun();
    }

    TempFolder folder;
    SystemWithAGun system;
};

TEST_F(LightGunTest, ReadsItsAimAndButtonsOutOfAJoysticksStateWithoutTheLibrary)
{
    SDXActLabsGS* gun = CreateGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(system.opened, 2);
    // Without the library the call answers 0; with it, the next test gets the library's own
    // answer.
    EXPECT_EQ(gun->SetCalibrationMode(0x20, 0), 0);

    // Aim X and Y come from the sliders, and the joystick's x, y and z arrive as Z, Rx and Ry.
    system.state = {.x = 1, .y = 2, .z = 3, .rx = 4, .ry = 5, .rz = 6, .sliders = {7, 8}, .hats = {0b100}};
    input.Update();
    EXPECT_THAT((std::array{gun->GetX(), gun->GetY(), gun->GetZ(), gun->GetRx(), gun->GetRy(), gun->GetRz()}),
                testing::ElementsAre(7, 8, 1, 2, 3, 6));
    system.state.hats[0] = 0b011;
    input.Update();
    // After two updates with the aim at 0, the previous position is still 7, so it is not simply
    // the last poll's value.
    input.Update();
    EXPECT_EQ(gun->GetX(), 0);
    EXPECT_EQ(gun->GetPrevPosX(SDXActLabsGS::kAim), 7);

    // Raw button for each gun button: gun button 3, for example, reads raw button 0. Indices -1
    // and 7 lie outside the table and must read as up.
    const int places[] = {4, 5, 6, 0, 1, 8, 9};
    for (int button = 0; button < 7; ++button) {
        system.state.buttons = {};
        system.state.buttons[places[button]] = 0x80;
        input.Update();
        for (int other = -1; other <= 7; ++other) {
            EXPECT_EQ(gun->IsButtonDown(other), other == button ? 0x80 : 0) << button;
            EXPECT_EQ(gun->WasButtonDown(other), other >= 0 && other == button - 1 ? 0x80 : 0) << button;
        }
    }
}

TEST_F(LightGunTest, PassesItsCallsToTheEntryPointsThatTheLibraryHas)
{
    // The link puts the test library into the folder under the expected name, before creation
    // looks for it.
    ASSERT_EQ(symlink(GUN_LIBRARY, folder.HostPath("ActGSDev.dll").c_str()), 0);
    SDXActLabsGS* gun = CreateGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->GetHandheldRange(0, 0), 2000);
    EXPECT_EQ(gun->SetResolutionRange(640, 480), 640480);
    EXPECT_EQ(gun->SetCalibrationMode(0x20, 1), 0x1F);
    EXPECT_EQ(gun->UnlockResolution(), 7);
    EXPECT_EQ(gun->SetHandheldMode(3), -3);
    EXPECT_EQ(gun->GetHandheldMode(3), 0);
}

TEST_F(LightGunTest, AGunThatRefusesRawReadingIsSwitchedOff)
{
    system.rawResult = InputResult::Unsupported;
    EXPECT_EQ(CreateGun(), nullptr);
    EXPECT_EQ(settings.inp_lightgun | settings.inp_calibratelightgun, 0);
    EXPECT_EQ(input.GetDirectInput().GetOperationName(), "SDXActLabsGS::SetProperties");
}

} // namespace
