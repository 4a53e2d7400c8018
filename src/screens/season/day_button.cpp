#include "screens/season/day_button.h"

#include "core/text/text.h"
#include "display/images/dib.h"
#include "screens/common/menu_screen.h"
#include "ui/controls/button.h"
#include "ui/windows/font_selection.h"

namespace {

constexpr SPoint kCaptionOffset{4, -3};

SCaptionState GetState(const SWindow& window)
{
    if (const auto* button = dynamic_cast<const SButton*>(&window); button && button->IsChecked())
        return SCaptionState::Pressed;
    return window.IsHot() ? SCaptionState::Hover : SCaptionState::Normal;
}

} // namespace

SVSDayButton::SVSDayButton(SWindow& window, int day) : m_rWindow(window), m_iDay(day) {}

SVSDayButton::SVSDayButton(SVSDayButton&&) noexcept = default;

SVSDayButton::~SVSDayButton() = default;

int SVSDayButton::GetId() const
{
    return m_rWindow.GetId();
}

void SVSDayButton::SetState(bool used, bool harvested)
{
    const std::string stem = harvested ? "vs day deer" : FormatText("vs day%d used", m_iDay + 1);
    m_pNormal = AcquireImage(kImageGroup, used ? stem + " nor" : "vs day free");
    m_pFocus = used ? AcquireImage(kImageGroup, stem + " foc") : nullptr;
    m_pPushed = used ? AcquireImage(kImageGroup, stem + " push") : nullptr;
}

void SVSDayButton::Draw(SDC& target, SDXSurface* highlight) const
{
    const SRect rect = m_rWindow.GetRect();
    const SCaptionState state = GetState(m_rWindow);
    SDIB* image = m_pNormal.get();
    if (state == SCaptionState::Pressed && m_pPushed)
        image = m_pPushed.get();
    else if (state != SCaptionState::Normal && m_pFocus)
        image = m_pFocus.get();
    target.DrawDIB(rect.TopLeft(), image);

    if (!m_pFocus) {
        const SFontSelection font(target, m_rWindow.GetStateFont(state));
        target.DrawText(FormatText("Day %d", m_iDay + 1), rect.Moved(kCaptionOffset), kCaptionCenter);
    }
    if (highlight)
        target.DrawSurface(highlight, rect.left, rect.top);
}
