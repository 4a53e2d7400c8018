// GMultiFontTextBox, a short text whose keywords are drawn in a second font. Its lines never wrap into
// each other. A screen sets the rectangle, the fonts and the keywords first, then the text, and draws
// it with SAppScreen::DrawTextBox.
#pragma once

#include "core/math/geometry.h"

#include <string>
#include <string_view>
#include <vector>

class SDC;
class SFont;

struct MFTBSectionType {
    std::string text;
    int font = 0;

    bool operator==(const MFTBSectionType&) const = default;
};

struct MFTBLineType {
    int centringOffset = 0;
    std::vector<MFTBSectionType> sections;
};

class GMultiFontTextBox {
public:
    static constexpr int kMaxLines = 21;
    static constexpr int kPlainFont = 0;
    static constexpr int kKeywordFont = 1;

    virtual ~GMultiFontTextBox() = default;

    // One line for each piece between line feeds.
    void SetText(std::string_view text);
    // Of two keywords at the same place, the later in the list counts.
    void SetLine(int index, std::string_view text);
    // Ignored for a font that the box does not have, and beyond the last possible line.
    void AddSection(int index, int font, std::string_view text);
    // Only the text.
    void Clear() { m_Lines.clear(); }

    const std::vector<MFTBLineType>& GetLines() const { return m_Lines; }
    void Draw(SDC& target) const;

    SRect m_rcBox;
    std::vector<SFont*> m_Fonts; // borrowed; any may be null
    int m_iLineHeight = 15;
    bool m_bCentred = true;
    std::vector<std::string> m_Keywords;

private:
    SFont* GetFont(int index) const;
    MFTBLineType* FindLine(int index);

    std::vector<MFTBLineType> m_Lines;
};
