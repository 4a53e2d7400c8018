/*
 * Converts between mouse x and position over the window's width: OnMouseMove goes one way,
 * GetKnobRect the other. A press takes the mouse capture and sets the pressed state, without which
 * moves are ignored; the release gives both back. Positions from the mouse and from changed bounds
 * all pass through SetPos, so the clamp and the callback sit in one place.
 */
#include "ui/controls/slider.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"
#include "display/drawing/drawing_context.h"
#include "ui/controls/mul_div.h"

DEFINE_CLASS_RECORD(SSlider, SWindow, 1);

namespace {

enum SliderEntry { kTrackEntry, kKnobEntry };

constexpr int kDefaultKnobWidth = 10;
constexpr SBrush kPlaceholderTrack{0xFF0000, std::nullopt};
constexpr SBrush kPlaceholderKnob{0x0000FF, std::nullopt};

} // namespace

void SSlider::Serialize(SArchive& archive)
{
    SWindow::Serialize(archive);
    int32_t reserved[3] = {};
    // The order is the stored layout. The reserved values only hold their places and are dropped
    // after loading.
    archive.Transfer(m_iMaximum, m_iSetting, reserved[0], m_iMinimum, reserved[1], reserved[2]);
}

int SSlider::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitSlider(*this);
}

bool SSlider::CreateSlider(std::string_view text, uint32_t style, const SRect& rect, SWindow* parent, int id)
{
    return Create(text, style, rect, parent, id);
}

// Not std::clamp: while the bounds are being set one by one, they may be the wrong way round.
void SSlider::SetPos(int position)
{
    // With a minimum of 50 and a maximum still at 20, 30 becomes 20 and 10 becomes 50.
    m_iPosition = position > m_iMaximum ? m_iMaximum : std::max(position, m_iMinimum);
    if (m_ChangeCallback)
        m_ChangeCallback(m_iPosition);
}

void SSlider::SetMin(int minimum)
{
    m_iMinimum = minimum;
    SetPos(m_iPosition);
}

void SSlider::SetMax(int maximum)
{
    m_iMaximum = maximum;
    SetPos(m_iPosition);
}

void SSlider::OnLButtonDown(uint32_t, SPoint)
{
    if (!IsEnabled())
        return;
    WindowFramework().capture = this;
    // SetPressed returns the new state, so the parent is told only when this toggle switches it
    // on.
    if (SetPressed(!IsPressed()))
        NotifyParent(kNotifyPressed);
}

void SSlider::OnMouseMove(uint32_t, SPoint point)
{
    if (!IsPressed())
        return;
    // In a window 100 wide with a range of 0 to 200, a point 50 from the left edge gives 50 * 200
    // / 100 = 100. Left of the window the result is negative and becomes 0.
    const int64_t position = MulDiv(std::max(point.x, 0) - m_rcWindow.left, GetSpan(), m_rcWindow.Width());
    SetPos(static_cast<int>(std::clamp<int64_t>(position, 0, INT32_MAX)));
}

void SSlider::OnLButtonUp(uint32_t flags, SPoint point)
{
    // Even when it was disabled during the drag: it would keep the mouse for good.
    WindowFramework().capture = nullptr;
    if (!IsEnabled()) {
        SetPressed(false);
        return;
    }
    // Must come before the state is cleared, or the release point would be ignored.
    OnMouseMove(flags, point);
    SetPressed(false);
    NotifyParent(kNotifySliderReleased);
    SWindow::OnLButtonUp(flags, point);
}

SRect SSlider::GetKnobRect() const
{
    const SResource* image = GetResource(kKnobEntry);
    const int half = (image ? image->GetWidth() : kDefaultKnobWidth) / 2;
    const int64_t center = m_rcWindow.left + MulDiv(m_rcWindow.Width(), m_iPosition, GetSpan());
    // The knob stays inside the window: 10 wide at the maximum of a window from 0 to 100, its
    // centre is 100 and its left edge 90, not 95. In a window narrower than the knob, the right
    // edge wins.
    const auto left = std::min<int64_t>(std::max<int64_t>(center - half, m_rcWindow.left), m_rcWindow.right - 2 * half);
    return SRect::At({static_cast<int>(left), m_rcWindow.top}, {2 * half, m_rcWindow.Height()});
}

int SSlider::Draw(SDC* target)
{
    if (!m_bVisible || !target)
        return 0;
    // A frame drawn while the slider is not hot ends the drag.
    if (!IsHot())
        SetPressed(false);

    if (m_bDrawBackground)
        DrawImage(target, m_rcWindow, kTrackEntry);
    DrawImage(target, GetKnobRect(), kKnobEntry);
    SWindow::Draw(target);
    if (GetResourceCount() == 0) {
        target->Rectangle(m_rcWindow, nullptr, &kPlaceholderTrack);
        target->Rectangle(GetKnobRect(), nullptr, &kPlaceholderKnob);
    }
    return 0;
}
