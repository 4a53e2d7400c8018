/*
 * Moves and clicks a simulated mouse and checks button states, smoothing and the turn and look
 * values that reach the axis callback. The fixture binds the left button and acquires input before
 * each test. Most tests call Update directly, so sent lines pile up over the whole test and the
 * callback leaves the latest turn and look.
 */
#include "tests/input/input_fixture.h"

namespace {

using namespace host_events;
using enum SDXMouse::ButtonState;
using testing::ElementsAre;

class MouseTest : public InputTest {
protected:
    // The base set-up must come first, as it creates the devices that are acquired here.
    void SetUp() override
    {
        InputTest::SetUp();
        input.AddCommand("fire", "", Type::Hold, kNoInput, SDXMouse::kLeft);
        input.Acquire(false);
    }

    // Bound before SetUp creates the devices, so creation must leave the mouse object in place.
    SDXMouse& mouse = input.GetMouse();
};

TEST_F(MouseTest, AHeldButtonAlternatesAndItsBindingIsPressedOnce)
{
    std::vector<SDXMouse::ButtonState> states;
    ButtonDown();
    for (int poll = 0; poll < 7; ++poll) {
        if (poll == 3)
            ButtonUp();
        input.Update();
        states.push_back(mouse.GetButtonState(SDXMouse::kLeft));
    }
    // The state trails the event by one poll, and a held button swaps between Pressed and Held.
    // The binding must not follow that swap, hence a single "+fire".
    EXPECT_THAT(states, ElementsAre(Up, Pressed, Held, Pressed, Released, Up, Up));
    EXPECT_THAT(sent, ElementsAre("+fire", "-fire"));
}

TEST_F(MouseTest, AClickShorterThanAPollIsOnlyCounted)
{
    Click({});
    input.Update();
    EXPECT_EQ(mouse.GetPressCount(SDXMouse::kLeft), 1);
    input.Update();
    EXPECT_EQ(mouse.GetPressCount(SDXMouse::kLeft), 0);
    EXPECT_THAT(sent, ElementsAre());
}

TEST_F(MouseTest, SmoothingAveragesAndDecaysButNeverHidesOneCount)
{
    mouse.SetSmoothing(true);
    // The rows build on each other. From rest, 100 reads 50, then (50 + 100) / 2 = 75; a still
    // mouse keeps less than a third of the last reading. A move of one count reads as itself
    // instead of being averaged away.
    const struct {
        int moved;
        int read;
    } polls[] = {{100, 50}, {100, 75}, {0, 24}, {0, 7}, {-1, -1}, {0, 0}};
    for (const auto& poll : polls) {
        MoveBy({poll.moved, 0});
        input.Update();
        EXPECT_EQ(mouse.GetMovement().x, poll.read) << &poll - polls;
    }
}

TEST_F(MouseTest, MovementFollowsTheCurveAndNeverLeavesOrFlipsTheAxes)
{
    // At slope 1 the result is the square of the move times 9, with its sign: 10 gives 900, and 3
    // downward gives -81. Slope 2 halves it, dropping the fraction (81 to 40). From 26 counts on,
    // 6084 would pass the limit and is held at 5715; the huge moves must not overflow into the
    // other sign.
    const struct {
        SPoint moved;
        float slope;
        int invertX;
        int turn;
        int look;
    } cases[] = {
        {{10, 3}, 1.0f, 0, 900, -81},
        {{-10, -3}, 2.0f, 0, -450, 40},
        {{10, 0}, 1.0f, 1, -900, 0},
        {{26, -26}, 1.0f, 0, 5715, 5715},
        {{20000, 2000000000}, 1.0f, 0, 5715, -5715},
    };
    for (const auto& c : cases) {
        settings.inp_slope = c.slope;
        settings.inp_invertx = c.invertX;
        MoveBy(c.moved);
        input.Update();
        EXPECT_EQ(turn, c.turn) << &c - cases;
        EXPECT_EQ(look, c.look) << &c - cases;
    }

    input.Unacquire();
    MoveBy({10, 10});
    input.Update();
    EXPECT_EQ(turn, 0);
    EXPECT_EQ(look, 0);
}

TEST_F(MouseTest, ATurnKeyGathersSpeedUninvertedAndNeverFlipsAtTheHighestSensitivity)
{
    settings.SetAxisCommand(kSlotTurnPlus, input.AddCommand("tright", "", Type::Hold, kKeyA));
    settings.SetAxisCommand(kSlotLookMinus, input.AddCommand("ldown", "", Type::Hold, kKeyB));
    settings.inp_invertx = 1;
    KeyDown(SDL_SCANCODE_A);
    KeyDown(SDL_SCANCODE_B);
    // The key acts like a mouse move that grows with each poll: 2, 8, then 20, giving 36, 576 and
    // 3600. The turn stays positive although inp_invertx is set.
    for (const int position : {2, 8, 20}) {
        input.Update();
        EXPECT_EQ(turn, position * position * 9);
    }
    EXPECT_EQ(look, -kFullAxis);
    EXPECT_TRUE(input.GetAxes().lookFromButtons);

    settings.inp_msensitivity = 255;
    // Many polls at the highest sensitivity show that the growing value stays at the limit and
    // does not wrap.
    for (int poll = 0; poll < 60; ++poll) {
        input.Update();
        ASSERT_EQ(turn, kFullAxis) << poll;
    }
    KeyUp(SDL_SCANCODE_A);
    // The turn fades after the key is let go, so it gets a few polls to reach 0.
    for (int poll = 0; poll < 6; ++poll)
        input.Update();
    EXPECT_EQ(turn, 0);
}

} // namespace
