/*
 * Types into, clicks on and draws a dialog that has an output list above an edit box, and checks
 * wrapping, scrolling, history, growth and background. Entered lines go to a recorder that
 * overrides OnEnterLine, while output is added directly or queued for the next frame. The fixture
 * fixes the size, so row numbers and pixel positions in the tests depend on it.
 */
#include "ui/screen_bases/edit_dialog.h"

#include "tests/support/screen_fixture.h"

namespace {

using Rows = std::vector<std::string>;

class LineRecorder : public SEditDialog {
public:
    void OnEnterLine(std::string_view line) override { lines.emplace_back(line); }

    Rows lines;
};

class EditDialog : public HostedWindowTest {
protected:
    // Room for ten characters in each of four rows.
    EditDialog()
    {
        m_Target.SelectSFont(m_pFont);
        dialog.SetParent(&m_Screen);
        dialog.Prepare(&m_Target);
        dialog.SetRect({10, 10, 80, 62});
        DrawFrame();
    }

    Rows Output()
    {
        Rows rows;
        for (int row = 0; row < output.GetCount(); ++row)
            rows.push_back(output.GetString(row));
        return rows;
    }
    void Enter(std::string_view line)
    {
        Type(line);
        Tap(SDL_SCANCODE_RETURN);
    }

    LineRecorder dialog;
    SListBox& output = dialog.GetOutput();
};

TEST_F(EditDialog, OutputStartsAtTheBottomAndWrapsBetweenWords)
{
    dialog.AddOutput("  one  two three\n\nextraordinary\n", &m_Target);
    // Runs of spaces shrink to one, leading ones vanish, and each word carries a space behind it.
    // Adding "three " to the eight characters of "one two " would pass ten, so it starts a new
    // row. A word longer than the row is kept whole.
    EXPECT_EQ(Output(), (Rows{"", "", "", "", "one two ", "three ", "", "", "extraordinary "}));

    dialog.SetOutputLimit(3);
    // Nine rows already exceed the limit of three. The new row pushes out just one, so the count
    // stays at nine. Without a target nothing can be measured, and the line is not wrapped.
    dialog.AddOutput("not measured, not wrapped", nullptr);
    EXPECT_EQ(output.GetCount(), 9);
    EXPECT_EQ(Output().back(), "not measured, not wrapped ");
}

TEST_F(EditDialog, QueuedOutputComesWithTheNextFrameAndIsFollowedUnlessScrolledBack)
{
    dialog.SetOutputLimit(100);
    for (int i = 0; i < 60; ++i)
        dialog.QueueOutput(std::to_string(i));
    EXPECT_EQ(output.GetCount(), 0);
    DrawFrame();
    // Row 4 follows the four empty rows that the first output brings. It holds 10, so the first
    // ten of the sixty queued lines were dropped, although the output limit is 100.
    EXPECT_EQ(output.GetString(4), "10 ");
    EXPECT_EQ(output.GetTopIndex(), output.GetCount() - 5);

    // Only a list that stands at its end follows new output; one row further back it stays where
    // the user left it.
    const int back = output.SetTopIndex(output.GetTopIndex() - 1);
    dialog.AddOutput("more", nullptr);
    EXPECT_EQ(output.GetTopIndex(), back);
}

TEST_F(EditDialog, ArrowsWalkTheHistory)
{
    // Blanks around a line are trimmed. The empty line is still passed on, but takes no place in
    // the history, so a, b and c remain and "lost" falls out.
    dialog.SetHistoryLimit(3);
    for (const char* line : {"lost", "a", " b ", "  ", "c"})
        Enter(line);
    EXPECT_EQ(dialog.lines, (Rows{"lost", "a", "b", "", "c"}));

    // Going up past the oldest line empties the box, and going further changes nothing. Escape
    // keeps the text but restarts the walk, so the next Up gives the newest line, c. F3 recalls
    // that line directly.
    const struct {
        SDL_Scancode key;
        const char* line;
    } steps[] = {
        {SDL_SCANCODE_UP, "c"},  {SDL_SCANCODE_UP, "b"},   {SDL_SCANCODE_UP, "a"},     {SDL_SCANCODE_UP, ""},
        {SDL_SCANCODE_UP, ""},   {SDL_SCANCODE_DOWN, "a"}, {SDL_SCANCODE_ESCAPE, "a"}, {SDL_SCANCODE_UP, "c"},
        {SDL_SCANCODE_DOWN, ""}, {SDL_SCANCODE_F3, "c"},   {SDL_SCANCODE_UP, "b"},
    };
    for (const auto& step : steps) {
        Tap(step.key);
        EXPECT_EQ(dialog.GetEditBox().GetText(), step.line);
    }
    Type("x");
    EXPECT_EQ(dialog.GetEditBox().GetText(), "bx");
    EXPECT_FALSE(dialog.IsDone());
    EXPECT_TRUE(m_Screen.keys.empty());
}

TEST_F(EditDialog, AClickRecallsAnEchoedLine)
{
    // The leading > marks an echoed line. After the four empty rows it is row 4, and clicking it
    // recalls the text without the mark; row 5 is an answer and recalls nothing.
    dialog.AddOutput(">list\nanswer\nend", &m_Target);
    DrawFrame();
    const auto clickRow = [&](int row) {
        Click(output.GetRect().TopLeft() + SPoint{5, (row - output.GetTopIndex()) * kGlyphSize.height + 3});
        return dialog.GetEditBox().GetText();
    };
    EXPECT_EQ(clickRow(5), "");
    EXPECT_EQ(clickRow(4), "list ");
}

TEST_F(EditDialog, GrowsToWholeRowsOnce)
{
    dialog.SetAutoGrow(true);
    // The rectangle is set again because growing takes effect when it is set. The bottom goes from
    // 62 to 67 to make room for five whole rows, and the frame after it must not grow it further.
    dialog.SetRect({10, 10, 80, 62});
    DrawFrame();
    EXPECT_EQ(output.GetRect().Height(), 5 * kGlyphSize.height);
    EXPECT_EQ(dialog.GetRect().bottom, 67);
}

TEST_F(EditDialog, ThePictureStandsOnTheBottomEdgeAndComesBackAfterARestart)
{
    dialog.SetFrameColour(platform::Rgb(255, 0, 0));
    dialog.SetFillColour(platform::Rgb(0, 0, 255));
    dialog.SetBackground("Interface:tile");
    DrawFrame();
    // The picture is not in the catalogue yet, so the plain fill shows inside the frame.
    EXPECT_EQ(Shown({10, 10, 13, 13}), "RRR|RBB|RBB");
    EXPECT_EQ(CountPixels('R', {10, 49, 80, 50}), 70);

    AddCatalogImage("Interface", "tile", "WWW|GGG|BBB|YGW");
    dialog.RestoreSurface(&m_Display);
    DrawFrame();
    // The tiles are counted up from the bottom edge, where the last picture row lies at y = 60. At
    // y = 11, 49 rows higher, 49 mod 4 = 1 selects the row above the last, BBB. Columns are
    // counted from the left edge.
    EXPECT_EQ(Shown({10, 10, 15, 14}), "RRRRR|RBBBB|RYGWY|RWWWW");
    EXPECT_EQ(Shown({76, 59, 80, 62}), "BBBR|WYGR|RRRR");
}

} // namespace
