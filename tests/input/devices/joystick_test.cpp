/*
 * Plugs virtual joysticks into the input object and checks device choice, axis scaling and what
 * the stick drives. Devices are chosen when the input object is created, so a change of settings
 * or hardware takes effect after a restart; stick movements need just an update. Without
 * acquisition the stick works the pointer through window messages, and once acquired it sends
 * bindings and turns.
 */
#include "platform/window/message_queue.h"
#include "tests/input/input_fixture.h"
#include "tests/support/virtual_joystick.h"

namespace {

using platform::MessageId;
using testing::ElementsAre;

class JoystickTest : public InputTest {
protected:
    // Sets the switch before the restart, because creation reads it and clears it again when no
    // joystick can be had.
    void UseJoystick()
    {
        settings.inp_joystick = 1;
        Restart();
        ASSERT_NE(input.GetJoystick(), nullptr);
    }

    // Optional, so that a test can unplug the stick with reset or swap it with emplace. It is
    // plugged in from construction, before the first restart.
    std::optional<VirtualJoystick> stick{std::in_place};
};

TEST_F(JoystickTest, DevicesThatCannotBeHadSwitchTheirSettingsOff)
{
    settings.inp_lightgun = settings.inp_calibratelightgun = settings.inp_ffeedback = 1;
    UseJoystick();
    EXPECT_EQ(input.GetLightGun(), nullptr);
    EXPECT_EQ(settings.inp_lightgun | settings.inp_calibratelightgun | settings.inp_ffeedback, 0);
    EXPECT_EQ(settings.inp_joystick, 1);

    input.GetEffect().SetConstantPulse();
    EXPECT_FALSE(input.GetEffect().CreateEffect(*input.GetJoystick()));
    EXPECT_EQ(input.GetDirectInput().GetErrorName(), "DIERR_NOTEXCLUSIVEACQUIRED");

    // With the stick gone, the restart must also clear the joystick setting, which the first half
    // of the test left on.
    stick.reset();
    Restart();
    EXPECT_EQ(input.GetJoystick(), nullptr);
    EXPECT_EQ(settings.inp_joystick, 0);
}

TEST_F(JoystickTest, AJoystickPluggedInPlaceOfAnotherIsChosen)
{
    UseJoystick();
    stick.emplace(SDL_JOYSTICK_TYPE_WHEEL);
    UseJoystick();
    stick->SetButton(5, true);
    input.Update();
    EXPECT_EQ(input.GetJoystick()->IsButtonDown(5), 0x80);
    // The button went down in this update, so the state of the update before still reads 0.
    EXPECT_EQ(input.GetJoystick()->WasButtonDown(5), 0);

    SDXJoystick other;
    EXPECT_FALSE(other.CreateBySubType(input.GetDirectInput(), platform::JoystickKind::Gamepad));
    EXPECT_TRUE(other.CreateBySubType(input.GetDirectInput(), platform::JoystickKind::Wheel));
}

TEST_F(JoystickTest, TheDeviceTableStopsAtSixteen)
{
    SDXInput& devices = input.GetDirectInput();
    // Repeated enumeration adds to the table, so 20 rounds would pass 16 entries if nothing
    // stopped them.
    for (int i = 0; i < 20; ++i)
        devices.EnumAttachedDevices();
    EXPECT_EQ(devices.GetDevices().size(), 16u);
}

TEST_F(JoystickTest, ADeadZoneAlsoShrinksTheRest)
{
    settings.inp_jdeadz_x = 200;
    UseJoystick();
    // The results fit taking 200 off and scaling the rest by 800 / 1000: full travel gives 800 *
    // 0.8 = 640, and 201 leaves 1, which rounds down to 0. The second axis has no zone and shows
    // the plain value.
    const struct {
        Sint16 raw;
        int withZone;
        int without;
    } cases[] = {
        {VirtualJoystick::kHighest, 640, 1000},
        {VirtualJoystick::kLowest, -640, -1000},
        {4915, 0, 150},
        {6586, 0, 201},
    };
    for (const auto& c : cases) {
        stick->SetAxis(0, c.raw);
        stick->SetAxis(1, c.raw);
        input.Update();
        EXPECT_EQ(input.GetJoystick()->GetX(), c.withZone);
        EXPECT_EQ(input.GetJoystick()->GetY(), c.without);
    }
}

TEST_F(JoystickTest, ItWorksThePointerInMenusAndTheBindingsInAHunt)
{
    input.AddCommand("fire", "", Type::Hold, kNoInput, kNoInput, 1);
    UseJoystick();
    // The pointer starts at a known place, and the events of that move are dispatched before the
    // stick is used.
    host_events::MoveTo({100, 100});
    host_events::DispatchAll();

    settings.inp_jsensitivity = 10;
    stick->SetAxis(0, VirtualJoystick::kHighest);
    stick->SetButton(1, true);
    EXPECT_THAT(Poll(), ElementsAre());
    EXPECT_EQ(turn, 0);
    std::vector<platform::Message> messages;
    while (const auto message = platform::Messages().Take())
        messages.push_back(*message);
    // The host repeats the move when its pointer has followed.
    messages.erase(std::unique(messages.begin(), messages.end()), messages.end());
    const intptr_t at = platform::PackPoint({110, 100});
    EXPECT_THAT(messages, ElementsAre(platform::Message{MessageId::MouseMove, 0, at},
                                      platform::Message{MessageId::LButtonDown, platform::kMouseFlagLeft, at}));

    settings.inp_jsensitivity = 1;
    // The stick and button have not moved since the menu part; acquiring alone turns them into a
    // press and a turn, and the pointer stays at 110.
    input.Acquire(true);
    EXPECT_THAT(Poll(), ElementsAre("+fire"));
    EXPECT_EQ(turn, 3500);
    EXPECT_EQ(GetCursorClientPos(), (SPoint{110, 100}));

    // Unplugged, it lets go of everything.
    stick.reset();
    EXPECT_THAT(Poll(), ElementsAre("-fire"));
    EXPECT_EQ(turn, 0);
}

} // namespace
