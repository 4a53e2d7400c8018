// SButtonTextList, a button that shows one of several texts: a left click goes on to the next, a right
// click back. The parent hears of the click first, so it still sees the old text. Made in code only.
#pragma once

#include "ui/controls/button.h"

class SButtonTextList : public SButton {
public:
    SButtonTextList() { m_uCaptionFormat = kCaptionLeft; }

    int Draw(SDC* target) override;
    void OnLButtonUp(uint32_t flags, SPoint point) override;
    void OnRButtonUp(uint32_t flags, SPoint point) override;

    // Returns its index.
    int AddString(std::string_view text);
    void ResetContent();
    const std::vector<std::string>& GetStrings() const { return m_aTexts; }
    int GetCount() const { return static_cast<int>(m_aTexts.size()); }
    // An index out of range changes nothing. Returns the argument.
    int SetCurSel(int index);
    int GetCurSel() const { return m_iCurrent; }
    std::string GetCurText() const;
    // From the button's top-left corner. Mind the order.
    void SetTextRect(int left, int right, int top, int bottom) { m_rcText = {left, top, right, bottom}; }
    // Two numbers kept for the button's maker.
    void SetExtraValues(int32_t first, int32_t second) { m_aExtraValues = {first, second}; }
    const std::array<int32_t, 2>& GetExtraValues() const { return m_aExtraValues; }

private:
    void Step(int by);

    std::vector<std::string> m_aTexts;
    int m_iCurrent = 0;
    SRect m_rcText;
    std::array<int32_t, 2> m_aExtraValues{};
};
