/*
 * Keeps a list of windows with their texts and, at each Update, looks up the text of the hot
 * window. Update restarts the hover time when the hot window changes, forgets it when there is no
 * text, and calls DrawTip once the time is over. DescribeDrawing reads the same state without
 * changing it, so it depends on Update having run for the current hot window.
 */
#include "ui/controls/tool_tip_ctrl.h"

#include "display/device/draw_surface.h"
#include "platform/system/clock.h"
#include "ui/windows/font_selection.h"

#include <typeinfo>

namespace {

constexpr uint32_t kHoverTime = 500;
constexpr int kPadding = 2;
constexpr int kGapAboveWindow = 2;

// Only the first edge that the rectangle crosses counts.
SPoint ShiftOntoSurface(const SRect& rect, const SRect& surface)
{
    // A bottom edge at 610 on a surface 600 high gives a shift of -10.
    if (rect.bottom >= surface.bottom)
        return {0, surface.bottom - rect.bottom};
    if (rect.right >= surface.right)
        return {surface.right - rect.right, 0};
    if (rect.left < 0)
        return {-rect.left, 0};
    return {0, std::max(-rect.top, 0)};
}

} // namespace

SToolTipCtrl::SToolTipCtrl(platform::ColorRef background)
{
    m_bDrawBackground = false;
    SetBackgroundColour(background);
}

bool SToolTipCtrl::CreateToolTip(SWindow* parent, uint32_t style)
{
    return Create(style, {}, parent, 0);
}

bool SToolTipCtrl::AddTip(SWindow* window, std::string_view text)
{
    // Removing first puts the entry at the end of the list; SetTip alone replaces the text in
    // place.
    RemoveTip(window);
    return SetTip(window, text);
}

bool SToolTipCtrl::SetTip(SWindow* window, std::string_view text)
{
    RemoveTip(nullptr); // those of windows that are gone
    // No entry has a null window by now, so a null argument finds nothing, adds nothing and still
    // returns true.
    if (const auto tip = std::ranges::find(m_aTips, window, &Tip::GetWindow); tip != m_aTips.end())
        tip->text = text;
    else if (window)
        m_aTips.push_back({window, std::string(text)});
    return true;
}

bool SToolTipCtrl::RemoveTip(const SWindow* window)
{
    // Null matches every entry whose window is gone, which is how SetTip clears them out.
    return std::erase_if(m_aTips, [window](const Tip& tip) { return tip.GetWindow() == window; }) > 0;
}

std::string SToolTipCtrl::GetTip(const SWindow* window) const
{
    const auto tip = std::ranges::find(m_aTips, window, &Tip::GetWindow);
    // The test of the window matters: null would otherwise match an entry whose window is gone and
    // return its text.
    return window && tip != m_aTips.end() ? tip->text : std::string();
}

bool SToolTipCtrl::DescribeDrawing(SDrawnState& state) const
{
    // A class that draws otherwise gives an answer of its own, or none.
    if (typeid(*this) != typeid(SToolTipCtrl))
        return false;
    const SWindow* hot = WindowFramework().hot;
    const std::string text = GetTip(hot);
    state.Add(text);
    if (!text.empty()) {
        // Until the tip shows, the next pass may be the one that draws it.
        if (m_pTipWindow != hot || platform::Ticks() - m_uHoverStart <= kHoverTime)
            return false;
        // DrawTip places the box by this rectangle, so a window that moves changes the
        // description.
        const SRect place = hot->GetRect();
        for (const int32_t side : {place.left, place.top, place.right, place.bottom})
            state.Add(side);
    }
    state.Add(m_Brush.has_value());
    if (m_Brush) {
        state.Add(m_Brush->color);
        state.Add(m_Brush->pattern.has_value());
        if (m_Brush->pattern)
            for (const uint8_t row : *m_Brush->pattern)
                state.Add(row);
    }
    return DescribeWindow(state);
}

int SToolTipCtrl::Update(SDC* target)
{
    const SWindow* hot = WindowFramework().hot;
    const std::string text = GetTip(hot);
    if (text.empty()) {
        m_pTipWindow = nullptr;
        return 0;
    }

    const uint32_t now = platform::Ticks();
    // Stores the new window and compares the old one in one step. The stored pointer is only
    // compared, never followed.
    if (std::exchange(m_pTipWindow, hot) != hot)
        m_uHoverStart = now;
    // The unsigned difference survives a wrap of the tick counter: from 0xFFFFFF00 to 0x00000100
    // it is 512, which is over the limit. Without a target the time still runs.
    if (now - m_uHoverStart > kHoverTime && target)
        DrawTip(*target, *hot, text);
    return 0;
}

void SToolTipCtrl::DrawTip(SDC& target, const SWindow& window, std::string_view text)
{
    const SFontSelection font(target, m_pFont);
    const SSize extent = MeasureText(target, text);
    const SSize size{extent.width + 2 * kPadding, extent.height + 2 * kPadding};
    // For a text of 40 by 12 over a window whose top is 100, the size is 44 by 16 and the box goes
    // from 82 to 98, which leaves the gap of 2.
    SRect box = SRect::At(window.GetRect().TopLeft() - SPoint{0, size.height + kGapAboveWindow}, size);
    if (const SDXSurface* surface = target.GetSurface())
        box = box.Moved(ShiftOntoSurface(box, surface->GetBounds()));

    if (m_Brush)
        target.Rectangle(box, nullptr, &*m_Brush);
    target.TextOut(box.left + kPadding, box.top + kPadding, text);
}
