/*
 * Chooses and draws the pictures for one calendar day, taking its place and its mouse state from a
 * window it does not own. SetState loads the pictures and Draw picks among them, so SetState has
 * to come first. A null m_pFocus marks a free day, which shares one picture with all others and so
 * needs its number written on it.
 */
#include "screens/season/day_button.h"

#include "core/text/text.h"
#include "display/images/image_resource.h"
#include "screens/common/menu_screen.h"
#include "ui/controls/button.h"
#include "ui/windows/font_selection.h"

#include <algorithm>

namespace {

constexpr SPoint kCaptionOffset{4, -3};

struct DayImages {
    const char* normal;
    const char* focus;
    const char* pushed;
};

// One set serves all days, so a day with a harvest does not show its number.
constexpr DayImages kHarvestImages{"vs day deer nor", "vs day deer foc", "vs day deer push"};
// By the day within its period.
constexpr DayImages kUsedImages[] = {
    {"vs day1 used nor", "vs day1 used foc", "vs day1 used push"},
    {"vs day2 used nor", "vs day2 used foc", "vs day2 used push"},
    {"vs day3 used nor", "vs day3 used foc", "vs day3 used push"},
    {"vs day4 used nor", "vs day4 used foc", "vs day4 used push"},
};

SCaptionState GetState(const SWindow& window)
{
    // Checked wins over hot, so a pressed button looks pressed with the mouse over it too.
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
    if (!used) {
        m_pNormal = AcquireImage(kImageGroup, "vs day free");
        // Both are dropped, since Draw would otherwise go on treating the day as used.
        m_pFocus = nullptr;
        m_pPushed = nullptr;
        return;
    }
    // The clamp keeps the index inside the four sets: day 6 would take the set of index 3, "vs
    // day4".
    const DayImages& images =
        harvested ? kHarvestImages : kUsedImages[std::clamp<int>(m_iDay, 0, std::ssize(kUsedImages) - 1)];
    m_pNormal = AcquireImage(kImageGroup, images.normal);
    m_pFocus = AcquireImage(kImageGroup, images.focus);
    m_pPushed = AcquireImage(kImageGroup, images.pushed);
}

void SVSDayButton::Draw(SDC& target, SDXSurface* highlight) const
{
    const SRect rect = m_rWindow.GetRect();
    const SCaptionState state = GetState(m_rWindow);
    SDIB* image = m_pNormal.get();
    // A pressed day without a pushed picture falls through to the focus picture, and without that
    // to the normal one.
    if (state == SCaptionState::Pressed && m_pPushed)
        image = m_pPushed.get();
    else if (state != SCaptionState::Normal && m_pFocus)
        image = m_pFocus.get();
    target.DrawDIB(rect.TopLeft(), image);

    if (!m_pFocus) {
        const SFontSelection font(target, m_rWindow.GetStateFont(state));
        target.DrawText(FormatText("Day %d", m_iDay + 1), rect.Moved(kCaptionOffset), kCaptionCenter);
    }
    // Comes last, over both picture and caption.
    if (highlight)
        target.DrawSurface(highlight, rect.left, rect.top);
}
