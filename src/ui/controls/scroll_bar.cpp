#include "ui/controls/scroll_bar.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"
#include "ui/controls/mul_div.h"

DEFINE_CLASS_RECORD(SScrollBar, SWindow, 1);

namespace {

enum ScrollBarEntry { kTrackEntry, kThumbEntry, kFirstArrowEntry, kSecondArrowEntry };

// Of a thumb or an arrow without an image.
constexpr int kDefaultLength = 12;

constexpr int kArrowStepsInRange = 100;
constexpr int kPageStepsInRange = 10;

// A vertical bar is a horizontal one mirrored in the diagonal.
SRect Transposed(const SRect& rect)
{
    return {rect.top, rect.left, rect.bottom, rect.right};
}

} // namespace

void SScrollBar::Serialize(SArchive& archive)
{
    SWindow::Serialize(archive);
    archive.Transfer(m_iMaximum, m_iMinimum);
}

int SScrollBar::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitScrollBar(*this);
}

void SScrollBar::SetRange(int minimum, int maximum)
{
    m_iMinimum = minimum;
    m_iMaximum = maximum;
}

void SScrollBar::GetRange(int& minimum, int& maximum) const
{
    minimum = m_iMinimum;
    maximum = m_iMaximum;
}

int SScrollBar::GetEntryLength(int entry) const
{
    const SResource* image = GetResource(entry);
    if (!image)
        return kDefaultLength;
    return IsVertical() ? image->GetHeight() : image->GetWidth();
}

SRect SScrollBar::GetPartRect(Part part) const
{
    const SRect bar = IsVertical() ? Transposed(m_rcWindow) : m_rcWindow;
    const int trackStart = bar.left + GetEntryLength(kFirstArrowEntry);
    const int trackEnd = bar.right - GetEntryLength(kSecondArrowEntry);
    const int64_t offset = MulDiv(trackEnd - trackStart, int64_t{m_iPosition} - m_iMinimum, GetSpan());
    const int center = static_cast<int>(trackStart + offset + 1);
    const int half = GetEntryLength(kThumbEntry) / 2;

    const auto between = [&](int start, int end) {
        const SRect rect{start, bar.top, end, bar.bottom};
        return IsVertical() ? Transposed(rect) : rect;
    };
    switch (part) {
    case Part::IncreaseArrow: return between(trackEnd, bar.right);
    case Part::DecreaseArrow: return between(bar.left, trackStart);
    case Part::PageIncrease: return between(center + half + 1, trackEnd);
    case Part::PageDecrease: return between(trackStart, center - half - 1);
    case Part::Thumb: return between(center - half, center + half);
    case Part::None: break;
    }
    return {};
}

SScrollBar::Part SScrollBar::HitPart(SPoint point) const
{
    for (Part part : {Part::DecreaseArrow, Part::PageDecrease, Part::Thumb, Part::PageIncrease, Part::IncreaseArrow})
        if (GetPartRect(part).Contains(point))
            return part;
    return Part::None;
}

int64_t SScrollBar::GetStep(Part part) const
{
    const auto fraction = [this](int steps) { return GetSpan() / steps != 0 ? GetSpan() / steps : 1; };
    switch (part) {
    case Part::IncreaseArrow: return fraction(kArrowStepsInRange);
    case Part::DecreaseArrow: return -fraction(kArrowStepsInRange);
    case Part::PageIncrease: return fraction(kPageStepsInRange);
    case Part::PageDecrease: return -fraction(kPageStepsInRange);
    default: return 0;
    }
}

// The minimum wins in a range that is the wrong way round, as an empty list's can be.
void SScrollBar::MoveTo(int64_t position)
{
    m_iPosition = static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(position, m_iMaximum), m_iMinimum));
    if (m_ChangeCallback)
        m_ChangeCallback(m_iPosition);
}

void SScrollBar::OnLButtonDown(uint32_t, SPoint point)
{
    if (!IsEnabled())
        return;
    const Part part = m_ePressedPart = HitPart(point);
    WindowFramework().capture = this;
    if (part == Part::None)
        return;
    MoveTo(m_iPosition + GetStep(part));
    NotifyParent(static_cast<int>(part));
}

// The whole length stands for the range, arrows included.
void SScrollBar::OnMouseMove(uint32_t, SPoint point)
{
    if (m_ePressedPart != Part::Thumb)
        return;
    const SPoint inside = point - m_rcWindow.TopLeft();
    MoveTo(m_iMinimum + (IsVertical() ? MulDiv(inside.y, GetSpan(), m_rcWindow.Height())
                                      : MulDiv(inside.x, GetSpan(), m_rcWindow.Width())));
}

void SScrollBar::OnLButtonUp(uint32_t, SPoint)
{
    WindowFramework().capture = nullptr;
    m_ePressedPart = Part::None;
}

int SScrollBar::Draw(SDC* target)
{
    if (!m_bVisible || !target)
        return 0;
    DrawBackground(*target);
    if (m_ePressedPart == Part::IncreaseArrow)
        DrawImage(target, GetPartRect(Part::IncreaseArrow), kFirstArrowEntry);
    if (m_ePressedPart == Part::DecreaseArrow)
        DrawImage(target, GetPartRect(Part::DecreaseArrow), kSecondArrowEntry);
    DrawImage(target, GetPartRect(Part::Thumb), kThumbEntry);
    return 0;
}

void SScrollBar::DrawBackground(SDC& target)
{
    DrawImage(&target, m_rcWindow, kTrackEntry);
}
