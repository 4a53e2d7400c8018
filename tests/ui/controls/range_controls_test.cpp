/*
 * Presses, drags and draws a scroll bar and a slider, and compares three outputs: the positions
 * passed to the change callback, the notifications left on the screen and the pixels or rectangles
 * shown. The callback appends to a vector in the fixture, so the order and the number of calls
 * count as much as the values. A control holds the mouse capture during a press and has to give it
 * back.
 */
#include "tests/support/window_fixture.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/slider.h"

using Part = SScrollBar::Part;

// Its track is 100 pixels long, from 112 to 212.
class ScrollBar : public WindowTest {
protected:
    ScrollBar()
    {
        m_Bar.SetChangeCallback([this](int position) { m_aPositions.push_back(position); });
    }

    SScrollBar& m_Bar = m_Screen.CreateChild<SScrollBar>({100, 0, 224, 10}, 1);
    std::vector<int> m_aPositions;
};

TEST_F(ScrollBar, APressMovesOnceAndReportsThePart)
{
    // An arrow moves by 1 over a range of 50 but by 10 over 1000, and a page is 5 of 50. The
    // result is clamped: 995 + 10 stops at 1000. The callback also runs when the position stays
    // the same, as on the thumb or in an empty range.
    const struct {
        int maximum, from, x;
        Part part;
        int to;
    } cases[] = {
        {50, 25, 220, Part::IncreaseArrow, 26},
        {50, 25, 101, Part::DecreaseArrow, 24},
        {50, 25, 200, Part::PageIncrease, 30},
        {50, 25, 120, Part::PageDecrease, 20},
        {50, 25, 163, Part::Thumb, 25},
        {1000, 995, 223, Part::IncreaseArrow, 1000},
        {1000, 500, 101, Part::DecreaseArrow, 490},
        {0, 0, 220, Part::IncreaseArrow, 0},
    };
    for (const auto& c : cases) {
        m_Bar.SetRange(0, c.maximum);
        m_Bar.SetPos(c.from);
        Click({c.x, 5});
        // Exactly one entry is expected, so SetRange and SetPos must not call back. The exchange
        // empties the vector for the next case.
        EXPECT_EQ(std::exchange(m_aPositions, {}), std::vector{c.to}) << "case " << &c - cases;
        EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{1, static_cast<int>(c.part)}}));
        EXPECT_EQ(WindowFramework().capture, nullptr);
    }
}

TEST_F(ScrollBar, IsDraggedAndDrawnFromItsMinimum)
{
    m_Bar.SetRange(5, 60);
    m_Bar.SetPos(5);
    EXPECT_EQ(m_Bar.GetPartRect(Part::Thumb), (SRect{107, 0, 119, 10}));
    Press({115, 5});
    // The pointer's place on the track sets the position, without regard to where the thumb was
    // gripped: (162 - 112) / 100 * 55 + 5 = 32.5, rounded to 33. Places beyond the track clamp to
    // 5 and 60, and y 300 shows that the drag goes on outside the bar.
    for (const int x : {162, 20, 224})
        MoveTo({x, 300});
    EXPECT_EQ(m_aPositions, (std::vector{5, 33, 5, 60}));
    EXPECT_EQ(m_Bar.GetPartRect(Part::Thumb), (SRect{207, 0, 219, 10}));
}

TEST_F(ScrollBar, AVerticalOneShowsItsArrowImagesCrossed)
{
    auto& bar = m_Screen.CreateChild<SScrollBar>({0, 0, 1, 12}, 2, kScrollBarVertical);
    // The third image appears at the lower arrow and the fourth at the upper one. Their heights, 2
    // and 3, leave 7 of 12 pixels for a range of 7, so one step moves the thumb by one pixel.
    for (const std::string& sketch : {Solid('W', {1, 12}), Solid('Y', {1, 2}), Solid('R', {1, 2}), Solid('G', {1, 3})})
        bar.AddResource(MakeImage(sketch));
    bar.SetRange(0, 7);
    bar.SetPos(2);
    const auto shown = [&] {
        DrawFrame();
        std::string column = Shown(bar.GetRect());
        std::erase(column, '|');
        return column;
    };
    EXPECT_EQ(shown(), "WWWWYYWWWWWW");
    Press({0, 11});
    EXPECT_EQ(shown(), "WWWWWYYWWRRW");
    Release({0, 11});
    Press({0, 0});
    EXPECT_EQ(shown(), "GGGWYYWWWWWW");
}

class Slider : public WindowTest {
protected:
    Slider()
    {
        m_Slider.SetChangeCallback([this](int position) { m_aPositions.push_back(position); });
    }

    SSlider& m_Slider = m_Screen.CreateChild<SSlider>({100, 0, 355, 10}, 1);
    std::vector<int> m_aPositions;
};

TEST_F(Slider, FollowsADragAndReportsPressReleaseAndClick)
{
    Press({300, 5});
    EXPECT_EQ(m_Slider.GetPos(), 0);
    // One pixel is one position, counted from x 100: 20 clamps to 0, 600 to 255, and 200 gives
    // 100.
    for (const int x : {20, 600, 200}) {
        MoveTo({x, 300});
        DrawFrame();
    }
    host_events::ButtonUp();
    // The button is up, so this move must not add a position of 50.
    MoveTo({150, 5});
    EXPECT_EQ(m_aPositions, (std::vector{0, 255, 100, 100}));
    EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{1, -7}, {1, 4}, {1, -2}}));

    // Lowering the maximum below the position pulls the position down and calls back.
    m_Slider.SetMax(40);
    EXPECT_EQ(m_aPositions.back(), 40);
}

TEST_F(Slider, DisabledInMidDragItLetsGoOfTheMouse)
{
    Press({300, 5});
    // Disabling ends the press, so the release that follows reports neither a release nor a click.
    m_Slider.Enable(false);
    Release({300, 5});
    EXPECT_EQ(WindowFramework().capture, nullptr);
    EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{1, kNotifyPressed}}));
}

TEST_F(Slider, KeepsItsKnobInside)
{
    // The knob is 10 wide and centred on its position, then pushed inside: 100 + 100 - 5 = 195,
    // but 355 - 5 = 350 is pulled back to 345.
    for (const auto& [position, left] : {std::pair{0, 100}, {100, 195}, {255, 345}}) {
        m_Slider.SetPos(position);
        EXPECT_EQ(m_Slider.GetKnobRect(), (SRect{left, 0, left + 10, 10}));
    }
    DrawFrame();
    EXPECT_EQ(Shown({343, 5, 348, 6}), "BB.RR");
}
