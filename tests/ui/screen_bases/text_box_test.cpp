/*
 * Splits text into lines and each line into plain and keyword sections with their own fonts, then
 * draws them centred in a box. Laid writes the sections out as one string, so the split can be
 * compared without drawing.
 */
#include "tests/support/window_fixture.h"
#include "ui/screen_bases/multi_font_text_box.h"

namespace {

class MultiFontTextBox : public WindowTest {
protected:
    MultiFontTextBox()
    {
        box.m_rcBox = {100, 50, 201, 200};
        // Font 0 is for plain text and font 1 for keywords, which is what Laid tells apart.
        box.m_Fonts = {m_pFont, MakeFont('R')};
    }

    // Keywords in brackets, and "|" after each line.
    std::string Laid(std::string_view text)
    {
        box.SetText(text);
        std::string laid;
        for (const MFTBLineType& line : box.GetLines()) {
            for (const MFTBSectionType& section : line.sections)
                laid += section.font == 1 ? "[" + section.text + "]" : "<" + section.text + ">";
            laid += '|';
        }
        return laid;
    }

    GMultiFontTextBox box;
};

TEST_F(MultiFontTextBox, SplitsLinesAtTheEarliestKeyword)
{
    // An empty keyword must match nothing. Score and Sco begin at the same place, where Sco wins,
    // and matching is case-sensitive. A final line break adds no line.
    box.m_Keywords = {"Score", "", "Age", "Sco"};
    const struct {
        const char* text;
        const char* laid;
    } cases[] = {
        {"Age 3, Age", "[Age]< 3, >[Age]|"},
        {"a Score", "<a >[Sco]<re>|"},
        {"age\n\nb\n", "<age>||<b>|"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Laid(c.text), c.laid);
    // The text is cut off after 21 lines, so the x is never reached.
    EXPECT_EQ(Laid(std::string(30, '\n') + "x"), std::string(21, '|'));
}

TEST_F(MultiFontTextBox, DrawsCentredLinesInBothFonts)
{
    box.m_Keywords = {"cd"};
    box.SetText("\nabcd");
    box.Draw(m_Target);
    // The box is centred on x = 150, and half of the four letters lies left of it. The empty first
    // line pushes the text from 50 down to 65.
    const int left = 100 + 50 - 2 * kGlyphSize.width;
    const SRect plain = SRect::At({left, 65}, {2 * kGlyphSize.width, kGlyphSize.height});
    EXPECT_EQ(CountPixels('W', plain), 70);
    EXPECT_EQ(CountPixels('R', plain.Moved({plain.Width(), 0})), 70);
}

} // namespace
