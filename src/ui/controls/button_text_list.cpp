#include "ui/controls/button_text_list.h"

#include "core/text/text.h"
#include "ui/windows/font_selection.h"
#include "ui/windows/screen.h"

namespace {

// A text that is too long would wrap, and its lines would cover each other.
std::string ShortenToFit(SDC& target, std::string_view text, int width)
{
    std::string shown(text);
    while (!text.empty() && MeasureText(target, shown).width > width) {
        text.remove_suffix(1);
        shown = std::string(TrimRight(text)) + "...";
    }
    return shown;
}

} // namespace

int SButtonTextList::AddString(std::string_view text)
{
    m_aTexts.emplace_back(text);
    return GetCount() - 1;
}

void SButtonTextList::ResetContent()
{
    m_aTexts.clear();
    m_iCurrent = 0;
}

int SButtonTextList::SetCurSel(int index)
{
    if (index >= 0 && index < GetCount())
        m_iCurrent = index;
    return index;
}

std::string SButtonTextList::GetCurText() const
{
    return m_iCurrent < GetCount() ? m_aTexts[m_iCurrent] : std::string();
}

int SButtonTextList::Draw(SDC* target)
{
    if (!m_bVisible || !target)
        return 0;
    SButton::Draw(target);
    if (const std::string text = GetCurText(); !text.empty()) {
        const SFontSelection font(*target, GetStateFont(SCaptionState::Normal));
        target->DrawText(ShortenToFit(*target, text, m_rcText.Width()), m_rcText.Moved(m_rcWindow.TopLeft()),
                         kCaptionCenter);
    }
    return 0;
}

void SButtonTextList::OnLButtonUp(uint32_t flags, SPoint point)
{
    SWindow::OnLButtonUp(flags, point);
    Step(+1);
}

void SButtonTextList::OnRButtonUp(uint32_t flags, SPoint point)
{
    SWindow::OnRButtonUp(flags, point);
    // A screen sounds only for left clicks by itself.
    if (m_pParent && m_pParent->IsKindOf(SScreen::kClassRecord) && IsEnabled() && m_bClickSound)
        static_cast<SScreen*>(m_pParent)->PlayClickSound();
    Step(-1);
}

void SButtonTextList::Step(int by)
{
    if (!m_aTexts.empty())
        m_iCurrent = (m_iCurrent + by + GetCount()) % GetCount();
}
