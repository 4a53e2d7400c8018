/*
 * Cuts each line of a text into plain and keyword sections once, when the text is set, and draws
 * the sections one after another. SetText hands its lines to SetLine, which looks for the first
 * keyword in what remains and adds sections through AddSection. FindLine makes the lines as they
 * are needed.
 */
#include "ui/screen_bases/multi_font_text_box.h"

#include "core/text/text.h"
#include "display/drawing/drawing_context.h"
#include "display/fonts/font.h"

namespace {

constexpr size_t kKeywordSearchLimit = 10000;

// The keyword as it lies in the text; empty when there is none.
std::string_view FindFirstKeyword(std::string_view text, const std::vector<std::string>& keywords)
{
    std::string_view first;
    size_t firstAt = kKeywordSearchLimit - 1;
    // A keyword that is not found gives npos, which fails the comparison with firstAt. An empty
    // one would be found at 0 and hide the real ones, so it is passed over.
    for (const std::string& keyword : keywords) {
        if (const size_t at = text.find(keyword); !keyword.empty() && at <= firstAt) {
            firstAt = at;
            first = text.substr(at, keyword.size());
        }
    }
    return first;
}

} // namespace

void GMultiFontTextBox::SetText(std::string_view text)
{
    Clear();
    std::vector<std::string_view> lines = SplitText(text, '\n');
    // A closing line feed ends the last line and does not start an empty one.
    if (text.ends_with('\n'))
        lines.pop_back();
    for (int index = 0; index < std::ssize(lines); ++index)
        SetLine(index, lines[index]);
}

void GMultiFontTextBox::SetLine(int index, std::string_view text)
{
    MFTBLineType* line = FindLine(index);
    if (!line)
        return;
    const SFont* plain = GetFont(kPlainFont);
    // A text 80 wide in a box 200 wide starts at 100 - 40 = 60. The offset is stored, so a later
    // change of the box or font needs the text set again.
    line->centringOffset = plain ? m_rcBox.Width() / 2 - plain->GetTextExtent(text).width / 2 : 0;
    line->sections.clear();

    while (!text.empty()) {
        const std::string_view keyword = FindFirstKeyword(text, m_Keywords);
        if (keyword.empty())
            return AddSection(index, kPlainFont, text);
        // Works because the keyword is a view into this same text, not into m_Keywords.
        const size_t before = keyword.data() - text.data();
        if (before > 0)
            AddSection(index, kPlainFont, text.substr(0, before));
        AddSection(index, kKeywordFont, keyword);
        // The keyword is not empty here, so the text gets shorter each time and the loop ends.
        text.remove_prefix(before + keyword.size());
    }
}

void GMultiFontTextBox::AddSection(int index, int font, std::string_view text)
{
    if (font < 0 || font >= std::ssize(m_Fonts))
        return;
    if (MFTBLineType* line = FindLine(index))
        line->sections.push_back({std::string(text), font});
}

void GMultiFontTextBox::Draw(SDC& target) const
{
    SDXSurface* surface = target.GetSurface();
    if (!surface)
        return;
    int y = m_rcBox.top;
    for (const MFTBLineType& line : m_Lines) {
        int x = m_rcBox.left + (m_bCentred ? line.centringOffset : 0);
        for (const MFTBSectionType& section : line.sections) {
            // A section whose font is null takes no width either.
            if (SFont* font = GetFont(section.font)) {
                font->DrawText(section.text, SRect{x, y, m_rcBox.right, y + m_iLineHeight}, platform::kTextLeft,
                               surface);
                x += font->GetTextExtent(section.text).width;
            }
        }
        y += m_iLineHeight;
    }
}

SFont* GMultiFontTextBox::GetFont(int index) const
{
    return index < std::ssize(m_Fonts) ? m_Fonts[index] : nullptr;
}

// Adds empty lines up to it. Null beyond the last possible line.
MFTBLineType* GMultiFontTextBox::FindLine(int index)
{
    if (index < 0 || index >= kMaxLines)
        return nullptr;
    // Growing may move the lines, so a pointer from an earlier call does not outlast a call with a
    // higher index.
    if (index >= std::ssize(m_Lines))
        m_Lines.resize(index + 1);
    return &m_Lines[index];
}
