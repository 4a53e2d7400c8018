/*
 * Keeps a year, month and day and a list of date ranges, and paints the month from them. The date
 * setters end in Select, which clamps the parts and tells the parent; changes to the date or the
 * ranges set m_bRedraw. Draw repaints the cached grid surface if that flag is set, copies it to
 * the target and writes the day numbers over it. Painting and hit testing share GetCellRect and
 * GetMark, so a day is picked just where it is shown.
 */
#include "screens/info/calender.h"

#include "core/text/text.h"
#include "display/drawing/surface_dc.h"
#include "display/sprites/sprite.h"
#include "platform/system/clock.h"
#include "screens/common/screen_sprites.h"
#include "ui/host.h"
#include "ui/windows/font_selection.h"

#include <algorithm>

namespace {

struct Month {
    const char* name;
    int days;
};

// Indexed by month - 1, so a month must lie in 1 to 12, which Select sees to.
constexpr Month kMonths[] = {{"January", 31},   {"February", 28}, {"March", 31},    {"April", 30},
                             {"May", 31},       {"June", 30},     {"July", 31},     {"August", 31},
                             {"September", 30}, {"October", 31},  {"November", 30}, {"December", 31}};
constexpr int kFebruary = 2;
constexpr int kDecember = 12;
constexpr int kColumns = 7;
constexpr int kRows = 6;

constexpr int kTitleRoom = 50;
constexpr SSize kBandInset{3, 4};
constexpr SPoint kNumberOffset{4, 1};
constexpr platform::ColorRef kMarkedGrey = 0x7D7D7D;
// Every other pixel, so that the ground shows through a range's colour.
constexpr SBrush kChecker{.pattern = {{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}}};
constexpr SBrush kSelectionFrame{platform::kBlack, std::nullopt};
constexpr SBrush kClear{platform::kMagenta, std::nullopt};

int CountDays(int year, int month)
{
    return kMonths[month - 1].days + (month == kFebruary && year % 4 == 0);
}

bool Covers(const SCalenderRange& range, std::time_t date)
{
    // Both ends count. As the dates tested are midnights, a range from noon on the 3rd to noon on
    // the 5th covers the 4th and the 5th, but not the 3rd.
    return range.start <= date && date <= range.end;
}

auto HasEnds(std::time_t start, std::time_t end)
{
    // Captured by value, since the predicate outlives the parameters. Both ends must match
    // exactly; a range that merely overlaps is left alone.
    return [=](const SCalenderRange& range) { return range.start == start && range.end == end; };
}

// Stacks one band for each colour from the top down, in the order of the list. An empty list
// paints nothing, and the division by count is then not reached.
void PaintBands(SDC& grid, const SRect& area, const std::vector<platform::ColorRef>& colours)
{
    const int count = static_cast<int>(colours.size());
    for (int band = 0; band < count; ++band) {
        const int height = area.Height() / count;
        const bool taller = band == count - 1 && area.Height() % count != 0;
        const SRect rect = SRect::At({area.left, area.top + band * height}, {area.Width(), height + taller});
        grid.FillRect(rect, &kChecker, colours[band], platform::kMagenta);
    }
}

} // namespace

SCalender::SCalender()
{
    SetDate(platform::CalendarTime());
}

SCalender::~SCalender()
{
    if (m_pMarkSprite)
        UiHost().UnregisterResource(m_pMarkSprite.get());
    // Draw registers the control when it first gets a target, so this pointer also tells whether
    // there is a registration to undo.
    if (m_pDrawTarget)
        UiHost().UnregisterResource(this);
}

// Ranges ---------------------------------------------------------------------------------------------

void SCalender::AddRange(std::time_t start, std::time_t end, int mark, platform::ColorRef colour)
{
    // The braces follow the struct's order, colour before mark, not the parameters'. A new range
    // goes to the end, so on days shared with an older one the older one's mark stands.
    m_aRanges.push_back({start, end, colour, mark});
    m_bRedraw = true;
}

void SCalender::RemoveRanges(std::time_t start, std::time_t end)
{
    // Duplicates go too. The rest keep their order, on which GetMark depends.
    std::erase_if(m_aRanges, HasEnds(start, end));
    m_bRedraw = true;
}

void SCalender::SetRangeColour(std::time_t start, std::time_t end, platform::ColorRef colour)
{
    for (SCalenderRange& range : m_aRanges)
        if (HasEnds(start, end)(range))
            range.colour = colour;
    m_bRedraw = true;
}

void SCalender::SetRangeMark(std::time_t start, std::time_t end, int mark)
{
    for (SCalenderRange& range : m_aRanges)
        if (HasEnds(start, end)(range))
            range.mark = mark;
    m_bRedraw = true;
}

void SCalender::RemoveAllRanges()
{
    m_aRanges.clear();
    m_bRedraw = true;
}

int SCalender::GetMark(int day) const
{
    const std::time_t date = GetDateOfDay(day);
    const auto first =
        std::ranges::find_if(m_aRanges, [&](const SCalenderRange& range) { return Covers(range, date); });
    return first == m_aRanges.end() ? SCalenderRange::kOrdinary : first->mark;
}

std::vector<platform::ColorRef> SCalender::GetColours(int day) const
{
    const std::time_t date = GetDateOfDay(day);
    std::vector<platform::ColorRef> colours;
    // A colour already listed is skipped, so two ranges of one colour give one band, not two.
    for (const SCalenderRange& range : m_aRanges)
        if (Covers(range, date) && std::ranges::count(colours, range.colour) == 0)
            colours.push_back(range.colour);
    return colours;
}

// The date -------------------------------------------------------------------------------------------

void SCalender::Select(int year, int month, int day)
{
    m_iYear = year;
    // The year and month must be set before the day is clamped, because GetDayCount reads them.
    m_iMonth = std::clamp(month, 1, kDecember);
    m_iDay = std::clamp(day, 1, GetDayCount());
    m_bRedraw = true;
    NotifyParent(kNotifyDateChanged);
}

void SCalender::NextMonth()
{
    // December wraps: 12 % 12 + 1 is 1, and the comparison below then adds one to the year.
    const int month = m_iMonth % kDecember + 1;
    Select(m_iYear + (month == 1), month, std::min(m_iDay, kMonths[month - 1].days));
}

void SCalender::PreviousMonth()
{
    const bool january = m_iMonth == 1;
    // The day goes in as it is and Select cuts it to the new month: 31 May becomes 30 April.
    Select(m_iYear - january, january ? kDecember : m_iMonth - 1, m_iDay);
}

void SCalender::SetDate(std::time_t date)
{
    const platform::LocalTime local = platform::ToLocalTime(date);
    Select(local.year, local.month, local.day);
}

std::time_t SCalender::GetDateOfDay(int day) const
{
    return platform::FromLocalTime({.year = m_iYear, .month = m_iMonth, .day = day});
}

int SCalender::GetDayCount() const
{
    return CountDays(m_iYear, m_iMonth);
}

SRect SCalender::GetCellRect(int day) const
{
    const SSize cell{m_rcWindow.Width() / kColumns, m_rcWindow.Height() / kRows};
    // The empty cells before the 1st plus the days before this one. If the 1st has dayOfWeek 3,
    // the 15th is at place 17: column 3, row 2. With dayOfWeek from 0 to 6 the highest place is 6
    // + 30 = 36, in row 5, so six rows suffice.
    const int place = platform::ToLocalTime(GetDateOfDay(1)).dayOfWeek + day - 1;
    return SRect::At({place % kColumns * cell.width, place / kColumns * cell.height}, cell);
}

void SCalender::OnLButtonDown(uint32_t, SPoint point)
{
    // Cells are relative to the control, so its corner is taken off the point. Clicks on barred
    // days and empty cells change nothing.
    for (int day = 1; day <= GetDayCount(); ++day)
        if (GetCellRect(day).Contains(point - m_rcWindow.TopLeft()) && GetMark(day) != SCalenderRange::kBarred)
            return SetDay(day);
}

// Drawing --------------------------------------------------------------------------------------------

bool SCalender::ReleaseSurface()
{
    // The missing surface makes the next DrawGrid create and repaint it, so m_bRedraw need not be
    // set here.
    m_pGrid.reset();
    return true;
}

int SCalender::Draw(SDC* target)
{
    if (!m_bVisible || !target)
        return 0;
    if (!std::exchange(m_pDrawTarget, target)) {
        m_pMarkSprite = AcquireScreenSprite("Misc", "CalenderX");
        UiHost().RegisterResource(this);
    }
    const SFontSelection font(*target, m_pFont);
    DrawTitle(*target);
    DrawGrid(*target);
    // Not on the grid's surface, whose key colour would tint their smooth edges.
    for (int day = 1; day <= GetDayCount(); ++day) {
        const SPoint at = m_rcWindow.TopLeft() + GetCellRect(day).TopLeft() + kNumberOffset;
        target->TextOut(at.x, at.y, std::to_string(day));
    }
    return 0;
}

void SCalender::DrawTitle(SDC& target) const
{
    const SFontSelection font(target, m_pTitleFont);
    const SRect room{m_rcWindow.left, m_rcWindow.top - kTitleRoom, m_rcWindow.right, m_rcWindow.bottom};
    target.DrawText(FormatText("%s %i", kMonths[m_iMonth - 1].name, m_iYear), room, platform::kTextCenter);
}

void SCalender::DrawGrid(SDC& target)
{
    // A new surface holds no picture yet, so it is repainted whatever the flag says. Moving the
    // control without resizing it keeps the surface.
    if (const SSize size = m_rcWindow.GetSize(); !m_pGrid || size != m_GridSize) {
        m_pGrid = target.CreateOffscreenDC(size.width, size.height);
        m_GridSize = size;
        m_bRedraw = true;
    }
    if (!m_pGrid)
        return;
    // Tests and clears the flag in one step. The return above leaves it set when there is no
    // surface, so the repaint stays due.
    if (std::exchange(m_bRedraw, false)) {
        m_pGrid->FillRect(SRect::At({}, m_GridSize), &kClear);
        for (int day = 1; day <= GetDayCount(); ++day)
            DrawCell(*m_pGrid, day);
    }
    target.DrawSurface(m_pGrid->GetSurface(), m_rcWindow.left, m_rcWindow.top);
}

void SCalender::DrawCell(SDC& grid, int day) const
{
    const SRect cell = GetCellRect(day);
    const SRect inside{cell.left, cell.top, cell.right - kBandInset.width, cell.bottom - kBandInset.height};
    const bool marked = GetMark(day) != SCalenderRange::kOrdinary;
    // A mark replaces the colours of the day's ranges with a single grey band.
    PaintBands(grid, inside, marked ? std::vector{kMarkedGrey} : GetColours(day));
    if (marked && m_pMarkSprite)
        m_pMarkSprite->DrawAt(grid.GetSurface(), inside.Center().x, inside.Center().y);
    if (day == m_iDay) {
        grid.FrameRect(inside, &kSelectionFrame);
        // A second frame one pixel further out thickens the line. It lies in the gaps that
        // kBandInset leaves between cells, so days painted later do not cover it.
        grid.FrameRect(inside.Inflated(1, 1), &kSelectionFrame);
    }
}
