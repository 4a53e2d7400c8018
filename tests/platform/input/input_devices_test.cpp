/*
 * Feeds made-up host events to the input system and compares what the keyboard, mouse and joystick
 * report, as buffered events and as current state, with the window messages and cursor moves that
 * remain. The fixture opens its devices on the shared host system, so the events are reset before
 * and after each test. A device gives input only while it is acquired, and losing the focus takes
 * it away. The force test at the end needs no device and only checks a conversion of units.
 */
#include "platform/input/host_force.h"
#include "platform/input/input_devices.h"
#include "platform/window/message_queue.h"
#include "platform/window/pointer.h"
#include "tests/support/host_events.h"
#include "tests/support/virtual_joystick.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum MouseEvent::Control;

class InputDevicesTest : public testing::Test {
protected:
    void SetUp() override
    {
        host_events::Reset();
        system.OpenKeyboard(keyboard);
        system.OpenMouse(mouse);
        // Room for three events is what the first test fills exactly: its fourth event no longer
        // fits.
        keyboard->SetBufferSize(3);
        mouse->SetBufferSize(16);
    }
    void TearDown() override { host_events::Reset(); }

    InputSystem& system = InputSystem::Host();
    std::unique_ptr<Keyboard> keyboard;
    std::unique_ptr<Mouse> mouse;
    std::vector<KeyEvent> keys;
    std::vector<MouseEvent> moves;
};

TEST_F(InputDevicesTest, TheKeyboardBuffersScanCodesWithoutRepeatsAndStillMakesMessages)
{
    keyboard->Acquire();
    host_events::KeyDown(SDL_SCANCODE_UP);
    host_events::KeyDown(SDL_SCANCODE_UP, true);
    host_events::Tap(SDL_SCANCODE_W);
    host_events::KeyDown(SDL_SCANCODE_RSHIFT);

    // Up, then W down and up, fill the three places, so the shift press is dropped from the buffer
    // while the read still succeeds.
    ASSERT_EQ(keyboard->ReadEvents(keys), InputResult::Ok);
    EXPECT_THAT(keys, ElementsAre(FieldsAre(0xC8, 0x80), FieldsAre(0x11, 0x80), FieldsAre(0x11, 0)));
    KeyboardState state{}, expected{};
    // The state does not depend on the buffer: right shift shows as down although its event was
    // dropped, and W is up again.
    expected[0xC8] = expected[0x36] = 0x80;
    keyboard->ReadState(state);
    EXPECT_EQ(state, expected);
    EXPECT_EQ(Messages().Take().value_or(Message{}).id, MessageId::KeyDown);
}

TEST_F(InputDevicesTest, DevicesAreLostWithTheFocusAndNoKeyStaysDown)
{
    keyboard->Acquire();
    host_events::KeyDown(SDL_SCANCODE_LALT);
    host_events::SetFocus(false);
    // The loss is reported by one read only. After that the keyboard counts as not acquired, and
    // it cannot be acquired again until the focus is back.
    EXPECT_EQ(keyboard->ReadEvents(keys), InputResult::InputLost);
    EXPECT_EQ(keyboard->ReadEvents(keys), InputResult::NotAcquired);
    EXPECT_EQ(keyboard->Acquire(), InputResult::AccessDenied);

    host_events::SetFocus(true);
    ASSERT_EQ(keyboard->Acquire(), InputResult::Ok);
    // Starting with a nonzero first entry proves that ReadState overwrites it. Alt never got a
    // key-up event, so the loss of focus itself has to clear it.
    KeyboardState state{1};
    keyboard->ReadState(state);
    EXPECT_EQ(state, KeyboardState{});
}

TEST_F(InputDevicesTest, TheHeldMouseMergesItsMotionAndMakesOnlyTheReleaseThatItOwes)
{
    host_events::MoveTo({10, 20});
    host_events::ButtonDown();
    host_events::DispatchAll();
    // The left press went out as a message before the mouse was acquired, so its release is still
    // owed as one. The right press comes later and makes none.
    mouse->Acquire();

    host_events::MoveBy({5, 1});
    host_events::ButtonDown(host_events::Button::Right);
    host_events::MoveBy({7, -4});
    host_events::Wheel(1);
    host_events::ButtonUp();
    host_events::MoveTo({300, 300});
    mouse->ReadEvents(moves);
    // Motion adds up per axis even across the button press between the moves: 5 + 7 = 12 and 1 - 4
    // = -3. One wheel step counts 120, and the absolute move adds nothing.
    EXPECT_THAT(moves, ElementsAre(MouseEvent{X, 12}, MouseEvent{Y, -3}, MouseEvent{Button1, 0x80},
                                   MouseEvent{Wheel, 120}, MouseEvent{Button0, 0}));
    MouseState state;
    mouse->ReadState(state);
    EXPECT_THAT(state, FieldsAre(12, -3, 120, ElementsAre(0, 0x80, 0)));
    EXPECT_EQ(CursorPosition(), (Point{10, 20}));
    EXPECT_EQ(Messages().Take().value_or(Message{}).id, MessageId::LButtonUp);
    EXPECT_FALSE(Messages().Take());

    // Destroying the mouse ends its hold on the cursor, which follows the host again.
    mouse.reset();
    host_events::MoveTo({30, 40});
    host_events::DispatchAll();
    EXPECT_EQ(CursorPosition(), (Point{30, 40}));
}

TEST_F(InputDevicesTest, AJoystickIsListedAndReadAndComesToRestWhenUnplugged)
{
    // Held in an optional so that the reset further down can unplug it while the joystick object
    // lives on.
    std::optional<VirtualJoystick> stick(std::in_place);
    std::vector<InputDeviceInfo> devices;
    system.ListDevices(devices);
    ASSERT_EQ(devices.back().kind, InputDeviceKind::Joystick);
    EXPECT_EQ(devices.back().subKind, JoystickKind::FlightStick);

    std::unique_ptr<Joystick> joystick;
    ASSERT_EQ(system.OpenJoystick(devices.back(), joystick), InputResult::Ok);
    joystick->SetRange(JoystickAxis::X, -1000, 1000);
    joystick->SetRange(JoystickAxis::Y, -1000, 1000);
    joystick->Acquire();
    stick->SetAxis(0, VirtualJoystick::kLowest);
    stick->SetAxis(7, VirtualJoystick::kHighest);
    stick->SetButton(31, true);
    stick->SetHat(SDL_HAT_LEFT);

    JoystickState state;
    joystick->Poll();
    ASSERT_EQ(joystick->ReadState(state), InputResult::Ok);
    EXPECT_EQ(state.x, -1000);
    EXPECT_EQ(state.y, 0);
    // No range was set for the sliders, so they use 0 to 65535: the untouched one rests at 32768
    // and axis 7 is at the top.
    EXPECT_THAT(state.sliders, ElementsAre(32768, 65535));
    // Hats are given in hundredths of a degree clockwise from up, so left is 270 * 100.
    EXPECT_THAT(state.hats, ElementsAre(27000, kHatCentered, kHatCentered, kHatCentered));
    EXPECT_EQ(state.buttons[31], 0x80);

    // Without the stick, a poll brings X back to the middle of its range and lets the button go.
    // The old list entry can no longer be opened.
    stick.reset();
    joystick->Poll();
    joystick->ReadState(state);
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.buttons[31], 0);
    EXPECT_TRUE(Failed(system.OpenJoystick(devices.back(), joystick)));
}

TEST(ForceFeedback, DescriptionsTakeTheHostsUnits)
{
    ForceDescription force{.kind = ForceDescription::Kind::Sine,
                           .magnitude = 10000,
                           .period = 50000,
                           .envelope = {{0, 500000, 5000, 1000000}},
                           .duration = 2000000,
                           .triggerButton = 0,
                           .gain = 5000};
    // Gain scales the levels: 32767 * 10000/10000 * 5000/10000 is cut to 16383, and the fade
    // level, with another 5000/10000, to 8191. Times go from microseconds to milliseconds, and
    // trigger button 0 becomes 1.
    const SDL_HapticPeriodic sine = ToHapticEffect(force).value().periodic;
    EXPECT_EQ(sine.magnitude, 16383);
    EXPECT_EQ(sine.period, 50);
    EXPECT_EQ(sine.length, 2000u);
    EXPECT_EQ(sine.button, 1);
    EXPECT_EQ(sine.fade_length, 1000);
    EXPECT_EQ(sine.fade_level, 8191);

    force.kind = ForceDescription::Kind::Constant;
    // Infinity has to be mapped to the host's own value, not divided like a duration.
    force.duration = ForceDescription::kInfinite;
    EXPECT_EQ(ToHapticEffect(force).value().constant.length, SDL_HAPTIC_INFINITY);
}

} // namespace
} // namespace platform
