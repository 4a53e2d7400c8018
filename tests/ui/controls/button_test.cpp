/*
 * Tests buttons through real mouse events and through the pixels they draw. The fixture sets
 * buttons in a column by their id, and LooksOf takes one through its four states and writes the
 * colour of each as a letter. Notifications gather in the screen until they are taken, so a test
 * that takes them also clears the way for its next step.
 */
#include "tests/support/window_fixture.h"
#include "ui/controls/button_text_list.h"
#include "ui/controls/font_button.h"

class Buttons : public WindowTest {
protected:
    // Clear of the buttons, which keep to the left 60 pixels.
    static constexpr SPoint kAway{600, 400};

    template <class Button = SButton>
    Button& Add(int id, uint32_t style = 0)
    {
        // The id sets the row: button 1 covers y 30 to 50 and button 2 covers y 60 to 80, so the
        // point {1, 31} used below lies in button 1.
        return m_Screen.CreateChild<Button>(SRect::At({0, id * 30}, {60, 20}), id, style);
    }

    // The colour that it shows at rest, hot, pressed and disabled.
    std::string LooksOf(SButton& button)
    {
        std::string looks;
        const auto look = [&] {
            DrawFrame();
            const std::string shown = Shown(button.GetRect());
            // The first pixel that is neither black nor a row separator stands for the whole look.
            // A button that draws nothing gives a dot.
            const size_t ink = shown.find_first_not_of(".|");
            looks += ink == std::string::npos ? '.' : shown[ink];
        };
        const SPoint inside = button.GetRect().Center();
        MoveTo(kAway);
        look();
        MoveTo(inside);
        look();
        Press(inside);
        look();
        // The button has to come up before the last look, or the disabled state would be seen with
        // the mouse still pressed. The release also completes a click, and the button is left
        // disabled for the caller.
        Release(inside);
        MoveTo(kAway);
        button.Enable(false);
        look();
        return looks;
    }
};

TEST_F(Buttons, ReportEntryOnceThenPressAndClick)
{
    SButton& button = Add(1);
    MoveTo({1, 31});
    DrawFrame();
    Click(button);
    Click(button, host_events::Button::Right);
    // One entry, then a press and a click for the left button, and a press and a click for the
    // right one. The second press has the same code as the first, -7, but the clicks differ: -2
    // and -5.
    EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{1, -13}, {1, -7}, {1, -2}, {1, -7}, {1, -5}}));
    EXPECT_FALSE(button.GetCheck());

    MoveTo(kAway);
    DrawFrame();
    MoveTo({1, 31});
    EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{1, kNotifyMouseEntered}}));

    // A click still gives a disabled button the focus, though nothing is reported.
    SButton& disabled = Add(2, kStyleDisabled);
    Click(disabled);
    EXPECT_TRUE(disabled.HasFocus());
    EXPECT_EQ(m_Screen.TakeNotifications(), Notifications{});
}

TEST_F(Buttons, AToggleReportsOnlyThePressThatSetsIt)
{
    SButton& toggle = Add(1, kButtonToggle);
    Click(toggle);
    EXPECT_TRUE(toggle.IsChecked());
    m_Screen.TakeNotifications();
    Click(toggle);
    EXPECT_FALSE(toggle.IsChecked());
    // The click that clears the toggle reports no press before it.
    EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{1, kNotifyClick}}));
}

TEST_F(Buttons, ARadioButtonClearsEveryButtonOfItsGroup)
{
    SButton& first = Add(1, kButtonRadio);
    SButton& second = Add(2, kButtonRadio);
    SButton& toggle = Add(3, kButtonToggle);
    SButton& otherGroup = Add(4, kButtonRadio);
    otherGroup.SetGroup(1);
    // The toggle is set by its own click and cleared by the click on the second radio button, as
    // they share a group. The repeated click shows that a radio button stays set when it is
    // clicked again.
    for (SButton* button : {&otherGroup, &first, &toggle, &second, &second})
        Click(*button);
    EXPECT_TRUE(second.IsChecked() && otherGroup.IsChecked());
    EXPECT_FALSE(first.IsChecked() || toggle.IsChecked());
    // Setting the check from code clears the rest of the group as a click does.
    first.SetCheck(true);
    EXPECT_FALSE(second.IsChecked());
}

TEST_F(Buttons, OnlyOneWithoutAnyStyleLetsGoWhenTheMouseLeaves)
{
    for (const uint32_t style : {0u, kStyleTabStop}) {
        SButton& button = Add(1, style);
        // Pressed inside and let go outside. Style 0 springs back, while the tab stop style alone
        // is enough to keep the button checked.
        Press({1, 31});
        Release(kAway);
        DrawFrame();
        EXPECT_EQ(button.IsChecked(), style != 0);
    }
}

TEST_F(Buttons, ShowTheImageOfTheirState)
{
    const struct {
        uint32_t style;
        std::string_view images;
        // In the order of LooksOf: at rest, hot, pressed, disabled. With "RGB" in style 0 the
        // second image is for pressed and the third for hot, so the looks are R, B, G, and the
        // disabled state falls back to the first image.
        const char* looks;
    } cases[] = {
        {0, "R", "RRRR"},
        {0, "RG", "RRGR"},
        {0, "RGB", "RBGR"},
        {0, "RGBY", "RBGY"},
        {kButtonImageState, "RG", "RRRR"},
        {kButtonImageState, "RGB", "RRRB"},
        {kButtonImageState, "RGBY", "RGGB"},
    };
    for (const auto& c : cases) {
        SButton& button = Add(1, c.style);
        for (const char colour : c.images)
            button.AddResource(MakeImage({&colour, 1}));
        EXPECT_EQ(LooksOf(button), c.looks) << c.images << " in style " << c.style;
        m_Screen.RemoveChild(button);
    }
}

TEST_F(Buttons, DrawTheCaptionInTheFontOfTheirState)
{
    SFont* fonts[] = {MakeFont('R'), MakeFont('G'), MakeFont('B'), MakeFont('Y')};
    SButton& button = Add(1);
    SButton& fontButton = Add<SFontButton>(2);
    for (int i = 0; i < 4; ++i) {
        button.SetStateFont(static_cast<SCaptionState>(i), fonts[i]);
        fontButton.AddResource(fonts[i]);
    }
    button.SetCaption("ab");
    fontButton.SetCaption("abc");
    EXPECT_EQ(LooksOf(button), "RGBY");
    // A font button takes its fonts in the order of the images above, pressed before hot, while
    // SCaptionState has hot before pressed.
    EXPECT_EQ(LooksOf(fontButton), "RBGY");
    // It shrinks to its caption: three characters of 6 pixels make 18, and one line is 8 high.
    EXPECT_EQ(fontButton.GetRect(), (SRect{0, 60, 18, 68}));

    // LooksOf has left it disabled.
    button.Enable(true);
    button.SetStateFontSwitching(false);
    button.SetCaptionFormat(kCaptionLeft);
    button.SetCaptionOffset({10, 2});
    EXPECT_EQ(LooksOf(button), "RRRY");
    // The caption starts at (14, 36): the button's corner (0, 30), 4 pixels each way and the
    // offset (10, 2). A glyph's first column is blank, so the ink begins at x 15.
    EXPECT_EQ(Shown({14, 35, 16, 37}), "..|.Y");
}

TEST_F(Buttons, ATextListStepsRoundAfterItsParentHasHeard)
{
    struct Listener : SWindow {
        int OnNotify(int id, int code) override
        {
            if (code == kNotifyClick || code == kNotifyRightClick)
                heard += FindChild<SButtonTextList>(id)->GetCurText();
            return 0;
        }
        std::string heard;
    };
    auto& parent = m_Screen.CreateChild<Listener>({}, 1);
    auto& list = parent.CreateChild<SButtonTextList>({10, 10, 110, 50}, 2);
    for (const char* text : {"a", "b", "c"})
        list.AddString(text);
    for (int i = 0; i < 3; ++i)
        Click(list);
    Click(list, host_events::Button::Right);
    // Three clicks are heard as a, b and c and bring the list round to a, which the right click
    // then reports.
    EXPECT_EQ(parent.heard, "abca");
    list.SetCurSel(3);
    EXPECT_EQ(list.GetCurText(), "c");

    list.SetStateFont(SCaptionState::Normal, m_pFont);
    // Left, right, top and bottom, counted from the list's corner (10, 10). The text therefore
    // falls in {60, 30, 66, 38}, room for one glyph.
    list.SetTextRect(50, 56, 20, 28);
    DrawFrame();
    EXPECT_EQ(CountPixels('W', {60, 30, 66, 38}), 35);
}
