/*
 * Tests the edit box and the combo box that is built on it, by typing, clicking and reading the
 * frame. The fixtures use a font of 6 x 8 cells, so places in the text can be worked out as
 * pixels. What the parent hears is checked in two ways: notifications, which a test takes and so
 * clears, and the screen's list of keys, which grows for the whole test.
 */
#include "platform/window/clipboard.h"
#include "tests/support/window_fixture.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_box.h"
#include "ui/controls/text_focus.h"

using platform::Key;

// Ten characters wide and three lines high.
class EditBox : public WindowTest {
protected:
    EditBox()
    {
        // m_Edit is made by its initializer, so it exists before this body runs. It takes the
        // focus here so that a test can type at once.
        m_Edit.SetFont(m_pFont);
        m_Edit.SetFocus();
    }

    // Drags from one character to another on the first line. Two pixels in are enough to hit the
    // character: Select(4, 2) presses at x 26 and lets go at x 14. The drag may run backward.
    void Select(int from, int to)
    {
        Press({from * kGlyphSize.width + 2, 2});
        Release({to * kGlyphSize.width + 2, 2});
    }

    // Ten characters of 6 pixels and one spare column on the left, where the text starts at x 1.
    // Three lines of 8 make 24.
    SEditBox& m_Edit = m_Screen.CreateChild<SEditBox>({0, 0, 61, 24}, 1);
};

TEST_F(EditBox, KeysMoveTheCaretAndErase)
{
    const struct {
        std::vector<SDL_Scancode> keys;
        // The X that is typed last marks where the keys have left the caret. Left at the start
        // does not move it, and five backspaces on three characters stop at the empty text.
        const char* afterTypingX;
    } cases[] = {
        {{SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_BACKSPACE}, "aX"},
        {{SDL_SCANCODE_HOME, SDL_SCANCODE_LEFT}, "Xabc"},
        {{SDL_SCANCODE_HOME, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_DELETE}, "aXc"},
        {{SDL_SCANCODE_HOME, SDL_SCANCODE_END, SDL_SCANCODE_RIGHT, SDL_SCANCODE_LEFT, SDL_SCANCODE_LEFT}, "abXc"},
        {std::vector(5, SDL_SCANCODE_BACKSPACE), "X"},
    };
    for (const auto& c : cases) {
        m_Edit.SetText("");
        Type("abc");
        for (const SDL_Scancode key : c.keys)
            Tap(key);
        Type("X");
        EXPECT_EQ(m_Edit.GetText(), c.afterTypingX);
    }
}

TEST_F(EditBox, ItsParentHearsOfEveryKeyUnlessItIsReadOnly)
{
    m_Edit.SetLimitText(1);
    Click(m_Edit);
    Type("ab\xE9");
    Tap(SDL_SCANCODE_F3);
    EXPECT_EQ(m_Edit.GetText(), "a");
    // The click comes first, as 256. Then 1024 comes for each of the three characters and for F3,
    // though the limit lets just the first character in.
    EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{1, 256}, {1, 1024}, {1, 1024}, {1, 1024}, {1, 1024}}));

    m_Edit.SetReadOnly(true);
    Click(m_Edit);
    Tap(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(m_Edit.GetText(), "a");
    EXPECT_EQ(m_Screen.TakeNotifications(), Notifications{});
    // The list still holds the F3 from before. The Backspace that the read-only box refused has
    // not reached the screen.
    EXPECT_EQ(m_Screen.keys, std::vector{Key::F3});
}

TEST_F(EditBox, TabGoesBackwardFromATabStop)
{
    m_Screen.CreateChild<SEditBox>({}, 2, kStyleTabStop);
    const SWindow& last = m_Screen.CreateChild<SEditBox>({}, 3, kStyleTabStop);
    // Without the tab stop style the box keeps the focus. With it, Tab goes to the last box and
    // not to the next one, number 2.
    Tap(SDL_SCANCODE_TAB);
    EXPECT_TRUE(m_Edit.HasFocus());
    m_Edit.SetStyle(kStyleTabStop);
    Tap(SDL_SCANCODE_TAB);
    EXPECT_TRUE(last.HasFocus());
}

TEST_F(EditBox, CopiesCutsAndPastesTheWholeTextAndAPasteKeepsToTheLimit)
{
    Type("first");
    EXPECT_EQ(m_Screen.TakeNotifications(), Notifications(5, {1, kNotifyEditChanged}));
    TapWithControl(SDL_SCANCODE_C);
    EXPECT_EQ(platform::GetClipboardText(), "first");
    // For the Control key, the C key and the character that they make.
    EXPECT_EQ(m_Screen.TakeNotifications(), Notifications(3, {1, kNotifyEditChanged}));
    Type(" shot");
    // Nothing is selected, so the cut takes the whole text, "first shot".
    TapWithControl(SDL_SCANCODE_X);
    EXPECT_EQ(m_Edit.GetText(), "");

    m_Edit.SetLimitText(4);
    Type("old");
    TapWithControl(SDL_SCANCODE_V);
    // The paste replaces "old" instead of joining it, and the limit of 4 cuts off the rest.
    EXPECT_EQ(m_Edit.GetText(), "firs") << "as typing it would";
    EXPECT_EQ(m_Edit.GetCursorPos(), 4);

    const struct {
        const char* clipboard;
        const char* pasted;
    } cases[] = {{"a\tb\r\nc\351d\177", "abcd"}, {"\n\n", ""}, {"", "abcd"}};
    // Tabs, line ends, the byte \351 and the delete character are dropped from a paste. A
    // clipboard that holds nothing else empties the text, but an empty clipboard leaves it as it
    // was. In all three cases the caret goes to the end.
    for (const auto& c : cases) {
        m_Edit.SetText("abcd");
        m_Edit.SetCursorPos(1);
        platform::SetClipboardText(c.clipboard);
        TapWithControl(SDL_SCANCODE_V);
        EXPECT_EQ(m_Edit.GetText(), c.pasted) << c.clipboard;
        EXPECT_EQ(m_Edit.GetCursorPos(), std::ssize(m_Edit.GetText())) << c.clipboard;
    }
}

TEST_F(EditBox, AMaskedTextIsNeitherShownNorCopied)
{
    platform::SetClipboardText("before");
    m_Edit.SetMasked(true);
    Type("a doe");
    TapWithControl(SDL_SCANCODE_C);
    EXPECT_EQ(m_Edit.GetText(), "a doe");
    // One star for each character, the space included, while GetText still gives the real text.
    EXPECT_EQ(m_Edit.GetLine(0), "*****");
    EXPECT_EQ(platform::GetClipboardText(), "before");
}

TEST_F(EditBox, TheMouseSelectsAndTheSelectionStaysInsideTheText)
{
    m_Edit.SetText("abcdef");
    // Dragged backward, the selection still covers characters 2 and 3, so Delete takes "cd" and
    // leaves the caret at 2.
    Select(4, 2);
    DrawFrame();
    EXPECT_EQ(Shown({11, 12, 25, 13}), "..??????????..");
    Tap(SDL_SCANCODE_DELETE);
    EXPECT_EQ(m_Edit.GetText(), "abef");
    EXPECT_EQ(m_Edit.GetCursorPos(), 2);

    Select(3, 9);
    m_Edit.SetText("xy");
    // The new text has two characters, so both ends of the old selection are brought back to 2.
    // The Backspace then has to erase the y alone.
    EXPECT_EQ(m_Edit.GetSelection(), std::pair(2, 2));
    DrawFrame();
    Tap(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(m_Edit.GetText(), "x");
}

TEST_F(EditBox, TheCaretBlinksWhereTheNextCharacterGoes)
{
    // The tag is the colour of the caret, here red.
    m_Edit.SetTag(0x0000FF);
    m_Edit.SetText("one two three");
    m_Edit.SetCursorPos(9);
    Tap(SDL_SCANCODE_RIGHT);
    DrawFrame();
    // The text breaks before "three", which starts at character 8. The caret moves from 9 to 10,
    // so it stands two characters into the second line, at x 12, and its 2 x 8 pixels make 16.
    EXPECT_EQ(CountPixels('R', {12, 8, 14, 16}), 16);
    EXPECT_EQ(m_Edit.GetLineCount(), 2);
    EXPECT_EQ(m_Edit.GetLine(1), "three");
    // Long enough for the caret to go dark.
    m_Clock.Advance(531);
    DrawFrame();
    EXPECT_EQ(CountPixels('R'), 0);

    m_Edit.SetPrompt(">");
    m_Edit.SetCursorPos(1);
    // The prompt takes one cell, so character 1 stands at x 12. Positions passed in and out do not
    // count the prompt.
    EXPECT_EQ(m_Edit.GetCaretPoint(), (SPoint{12, 0}));
    EXPECT_EQ(m_Edit.HitChar({14, 2}), 1);

    m_Edit.SetText("one twelve");
    m_Edit.SetCursorPos(10);
    EXPECT_EQ(m_Edit.GetCaretPoint(), (SPoint{42, 8})) << "the prompt has pushed the last word down";
}

// The box hands its font only the lines that it shows, and the picture must be the one of the whole text.
TEST_F(EditBox, ShowsItsFirstLinesAsTheWholeTextWouldAndNoCaretBelowThem)
{
    // Each text needs more lines than the three that show. The first has eight words of four
    // letters, two to a line, which makes four lines.
    const std::string texts[] = {
        "aaaa bbbb cccc dddd eeee ffff gggg hhhh",
        std::string(45, 'x'),
        "ab " + std::string(28, 'x') + " cd",
        "one\n\ntwo\nthree\nfour-five six",
        std::string(2000, 'x') + " " + std::string(3000, 'y'),
    };
    m_Edit.SetTag(0x0000FF);
    for (const std::string& text : texts) {
        m_Edit.SetText(text);
        m_Edit.SetCursorPos(static_cast<int>(text.size()));
        DrawFrame();
        const std::string shown = Shown(m_Edit.GetRect());
        // The caret stands at the end of the text, below the box. It must not be drawn, and a red
        // pixel would also spoil the comparison that follows.
        EXPECT_EQ(CountPixels('R'), 0) << text;
        EXPECT_GE(m_Edit.GetCaretPoint().y, m_Edit.GetRect().bottom) << text;

        // Draws the whole text with the font alone over a cleared frame, in the area that the box
        // gives its text. This picture is the one to match.
        const SBrush black{platform::kBlack, std::nullopt};
        m_Target.FillRect(m_pFrame->GetBounds(), &black);
        m_pFont->DrawText(text, SRect{1, 0, 61, 24}, platform::kTextWordBreak, m_pFrame.get());
        EXPECT_EQ(Shown(m_Edit.GetRect()), shown) << text;

        // The box counts its lines as the font measures the whole text.
        SRect measured{1, 0, 61, 24};
        // Only measures: the height of the rectangle becomes that of the whole text, and no
        // surface is needed. Divided by the height of one line, it gives the number of lines.
        m_pFont->DrawText(text, measured, platform::kTextWordBreak | platform::kTextCalcRect, nullptr);
        constexpr int kAsWrapped = 1;
        EXPECT_EQ(m_Edit.GetLineCount(kAsWrapped), measured.Height() / m_pFont->GetTextExtent("x").height) << text;
    }
}

TEST_F(EditBox, TheCaretIsEdgedSoThatItShowsOnAnyField)
{
    const struct {
        platform::ColorRef caret;
        // The caret is the block of 2 x 8 pixels at the left. Its edge, one pixel to the right and
        // below, has the opposite colour, so one of the two stands out on a black or a white
        // field.
        const char* shown;
    } cases[] = {
        {platform::kBlack, "..W|..W|..W|..W|..W|..W|..W|..W|WWW"},
        {platform::kWhite, "WW.|WW.|WW.|WW.|WW.|WW.|WW.|WW.|..."},
    };
    for (const auto& c : cases) {
        m_Edit.SetTag(static_cast<int32_t>(c.caret));
        m_Edit.SetText(""); // shows the caret at once
        DrawFrame();
        EXPECT_EQ(Shown({0, 0, 3, 9}), c.shown);
    }
}

TEST_F(EditBox, LinesMayBeLongAndNeedNoFont)
{
    m_Edit.SetMultiline(true);
    // Room for 1000 characters of 6 pixels, so the 900 stay on one line.
    m_Edit.SetRect({0, 0, 6000, 24});
    m_Edit.SetText(std::string(900, 'a'));
    EXPECT_EQ(m_Edit.GetLine(0), m_Edit.GetText());

    m_Edit.SetFont(nullptr);
    EXPECT_EQ(m_Edit.GetLineCount(), 1) << "never drawn, it has nothing to measure with";

    m_Edit.SetRect({0, 0, 70, 100});
    m_Edit.SetText("Whitetail buck in a meadow");
    // Drawing gives the box something to measure with, though its own font is still null. The line
    // count after it differs from the one above for that reason.
    DrawFrame();
    std::string joined;
    for (int line = 0; line < m_Edit.GetLineCount(); ++line)
        joined += m_Edit.GetLine(line);
    EXPECT_GT(m_Edit.GetLineCount(), 1);
    // The lines put together give the text back, so the spaces at the breaks belong to a line and
    // are not lost.
    EXPECT_EQ(joined, m_Edit.GetText());
}

TEST_F(EditBox, TheKeysAreTextWhileAWritableBoxShownOnTheRootHasTheFocus)
{
    SWindow& panel = m_Screen.CreateChild<SWindow>({0, 30, 100, 60}, 2);
    panel.CreateChild<SEditBox>({0, 30, 50, 50}, 3).SetFocus();
    EXPECT_TRUE(IsTypingOn(&m_Screen));
    // The box inside keeps its own visible flag, so the windows above it have to be looked at too.
    panel.SetVisible(false);
    EXPECT_FALSE(IsTypingOn(&m_Screen)) << "under a hidden panel";

    m_Edit.SetFocus();
    // The edit box has the focus but is no child of this screen.
    const SScreen behind;
    EXPECT_FALSE(IsTypingOn(&behind)) << "a screen that is not in front";
    EXPECT_FALSE(IsTypingOn(nullptr));
    m_Edit.SetReadOnly(true);
    EXPECT_FALSE(IsTypingOn(&m_Screen));
    m_Edit.SetReadOnly(false);
    m_Edit.Enable(false);
    EXPECT_FALSE(IsTypingOn(&m_Screen));

    m_Screen.CreateChild<SComboBox>({100, 50, 200, 70}, 4).SetFocus();
    EXPECT_TRUE(IsTypingOn(&m_Screen));
    m_Screen.CreateChild<SComboBox>({100, 80, 200, 100}, 5, kComboDropDown).SetFocus();
    EXPECT_FALSE(IsTypingOn(&m_Screen)) << "a drop-down list only chooses";
    // The screen now has the focus itself, and it takes no text.
    m_Screen.SetFocus();
    EXPECT_FALSE(IsTypingOn(&m_Screen));
}

class ComboBox : public WindowTest {
protected:
    SComboBox& Add(uint32_t style)
    {
        auto& combo = m_Screen.CreateChild<SComboBox>({100, 50, 200, 70}, 1, style);
        combo.SetFont(m_pFont);
        return combo;
    }
};

TEST_F(ComboBox, ItsPartsLieOnItAndMoveWithIt)
{
    SComboBox& combo = Add(kComboDropDown);
    EXPECT_EQ(combo.GetEditBox().GetRect(), (SRect{100, 50, 180, 70}));
    // The button takes the right 20 pixels, and the closed list lies directly below the box.
    EXPECT_EQ(combo.GetButtonRect(), (SRect{180, 50, 200, 70}));
    EXPECT_EQ(combo.GetListBox().GetRect(), (SRect{100, 70, 200, 90}));

    EXPECT_EQ(combo.SetDropped(true), 20);
    // The list is open, so the new height of 60 is shared out: 20 stay with the closed part and
    // the other 40 go to the list.
    combo.SetRect({0, 0, 50, 60});
    EXPECT_EQ(combo.GetEditBox().GetRect(), (SRect{0, 0, 50, 20}));
    EXPECT_EQ(combo.GetButtonRect(), (SRect{30, 0, 50, 20}));
    EXPECT_EQ(combo.GetListBox().GetRect(), (SRect{0, 20, 50, 60}));
}

TEST_F(ComboBox, OpensAtItsButtonAndClosesOnARowOrWithoutTheFocus)
{
    SComboBox& combo = Add(kComboDropDown);
    // The open list reaches from y 70 to y 130. Two rows do not fill it, so the click at y 120
    // hits the list but no row.
    combo.SetListHeight(60);
    combo.AddString("doe");
    combo.AddString("buck");
    Press({190, 60});
    EXPECT_TRUE(combo.IsButtonPressed());
    Release({190, 60});
    EXPECT_FALSE(combo.IsButtonPressed());
    Click({110, 120});
    EXPECT_TRUE(combo.IsDropped()) << "no row lies there";
    Click({110, 90});
    EXPECT_FALSE(combo.IsDropped());
    EXPECT_EQ(combo.GetText(), "buck");
    EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{1, 1}, {1, 1}}));

    Click({190, 60});
    DrawFrame();
    // Seven characters, "doe" and "buck", with 35 pixels of ink each.
    EXPECT_EQ(CountPixels('W', {100, 70, 200, 130}), 7 * 35);
    // A click on the bare screen takes the focus away. The list closes, and the box is back at its
    // closed height.
    Click({5, 5});
    DrawFrame();
    EXPECT_EQ(combo.GetRect(), (SRect{100, 50, 200, 70}));
}

TEST_F(ComboBox, AnEditableOnePassesEachKeyUpOnce)
{
    SComboBox& combo = Add(0);
    Click({110, 60});
    Type("elk");
    Tap(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(combo.GetText(), "el");
    // The typed letters stay with the edit box. The Backspace both erases the k and reaches the
    // screen, once, although it passes through two controls.
    EXPECT_EQ(m_Screen.keys, std::vector{Key::Backspace});
}

TEST_F(ComboBox, TakesItsShapeFromAttachedImages)
{
    SComboBox& combo = Add(kComboDropDown);
    combo.AttachResource("font", CloneResource(*m_pFont));
    EXPECT_EQ(m_Boxes.texts, std::vector<std::string>{"Please attach images before fonts"});
    // The images are taken in turn for the list, the button and the box itself.
    for (const SSize size : {SSize{80, 45}, SSize{12, 14}, SSize{90, 16}})
        combo.AttachResource("image", CloneResource(*MakeImage(Solid('R', size))));
    EXPECT_EQ(combo.GetListBox().GetRect(), (SRect{100, 70, 180, 115}));
    // Set against the right edge as it was, 200 - 12 = 188, before the last image made the box 90
    // wide.
    EXPECT_EQ(combo.GetButtonRect(), (SRect{188, 50, 200, 64}));
    EXPECT_EQ(combo.GetRect(), (SRect{100, 50, 190, 66}));
}
