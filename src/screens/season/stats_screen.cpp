/*
 * Shows the current hunter's statistics, clears them on request and prints them. OnEnter first
 * raises his records from his trophies and goes back to the hunt page; after that, clicks reach
 * OnNotify, which changes m_ePage or starts a clear or a printout, and Draw picks the page
 * function by m_ePage. Screen and paper both take label and value rows from the List functions of
 * the stats report, so this code decides just where the rows go. The hunter is looked up again for
 * each action and may be null, in which case nothing is drawn, cleared or printed.
 */
#include "screens/season/stats_screen.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "hunter/records/hunter_info.h"
#include "platform/print/print_job.h"
#include "screens/common/menu_screen.h"
#include "screens/season/stats_report.h"
#include "ui/screen_bases/screen_fonts.h"
#include "ui/windows/dialog.h"
#include "ui/windows/font_selection.h"

namespace {

using platform::kTextCenter;
using platform::kTextLeft;
using platform::kTextRight;

constexpr std::pair<int, std::string_view> kCaptions[] = {
    {SStatsScreen::kHuntPage, "Statistics"},
    {SStatsScreen::kOk, "OK"},
    {SStatsScreen::kClearHuntStats, "Clear Hunt Stat"},
    {SStatsScreen::kClearRangeStats, "Clear Range Stat"},
    {SStatsScreen::kPrint, "Print Stats"},
    {SStatsScreen::kSeasonPage, "VS Stats"},
};

// Rows advance by this pitch and not by the height of their rectangles, which are 20 or 30 high
// and so overlap.
constexpr int kRowPitch = 15;

// A value's rectangle is its label's, moved to the right.
struct ValueColumn {
    // Added to the label's left and right edges alike, so the value's rectangle keeps the label's
    // width.
    int offset;
    uint32_t format;
};

// The label rectangle is taken by value and moved down after each row, so the caller's own stays
// put. With a first top of 95, the third row is drawn at 125. An empty list draws nothing.
void DrawRows(SDC& target, SRect label, ValueColumn values, const SStatRows& rows)
{
    for (const SStatRow& row : rows) {
        // Passed as const so that DrawText cannot alter the rectangle from which the value and the
        // later rows are placed.
        target.DrawText(row.label, std::as_const(label), kTextLeft);
        target.DrawText(row.value, label.Moved({values.offset, 0}), values.format);
        label = label.Moved({0, kRowPitch});
    }
}

void DrawHuntPage(SDC& target, const SHunterInfo& hunter)
{
    constexpr ValueColumn kDates{100, kTextLeft};
    // Values are centred in the shifted rectangle: a label at 205 to 425 gives a value at 330 to
    // 550, centred on 440.
    constexpr ValueColumn kValues{125, kTextCenter};
    constexpr SSize kRow{220, 20};

    target.DrawText(hunter.m_strName, {195, 20, 395, 40}, kTextLeft);
    DrawRows(target, {430, 20, 630, 40}, kDates, ListDates(hunter));
    target.DrawText("Hunter Info:", {195, 35, 395, 55}, kTextLeft);
    target.DrawText(hunter.m_Bio.m_strNotes, {205, 50, 605, 70}, kTextLeft);
    target.DrawText("Hunt Stats", SRect::At({195, 80}, kRow), kTextLeft);
    // From 95 to the next heading at 275 there is room for twelve rows of 15. A longer list would
    // run into "Target Range".
    DrawRows(target, SRect::At({205, 95}, kRow), kValues, ListHuntStats(hunter.m_HuntStats, SStatsMedium::Screen));
    target.DrawText("Target Range", SRect::At({195, 275}, kRow), kTextLeft);
    DrawRows(target, SRect::At({205, 290}, kRow), kValues, ListRangeStats(hunter.m_HuntStats, SStatsMedium::Screen));
}

void DrawSeasonPage(SDC& target, const SHunterInfo& hunter)
{
    // With no offset the label and its value share one rectangle, the label at its left edge and
    // the value at its right. A row starting at 210 is 190 wide, so its value ends at 400.
    constexpr ValueColumn kValues{0, kTextRight};
    constexpr SSize kRow{190, 30};
    const SVSStats& stats = hunter.m_Season.m_SeasonStats;

    target.DrawText(hunter.m_strName, {210, 20, 395, 50}, kTextLeft);
    DrawRows(target, {375, 20, 560, 50}, kValues, ListSeasonTotals(stats));
    target.DrawText("Virtual Season Stats", SRect::At({210, 60}, kRow), kTextLeft);
    // The deer rows have ten places, from 80 up to the elk rows at 230, which share their column.
    // The boar rows stand in a column of their own.
    DrawRows(target, SRect::At({210, 80}, kRow), kValues, ListDeerStats(stats));
    DrawRows(target, SRect::At({210, 230}, kRow), kValues, ListElkStats(stats));
    DrawRows(target, SRect::At({420, 80}, kRow), kValues, ListBoarStats(stats));
}

// Places are in characters and lines.
class StatsPrintout {
public:
    void Print(SPoint at, std::string_view text)
    {
        m_Job.TextOut({at.x * m_Job.CharacterWidth(), at.y * m_Job.LineHeight()}, text);
    }
    // The start place is a copy that moves down one line per row; valueOffset counts characters
    // from the start of the label.
    void PrintRows(SPoint at, int valueOffset, const SStatRows& rows)
    {
        for (const SStatRow& row : rows) {
            Print(at, row.label);
            Print(at + SPoint{valueOffset, 0}, row.value);
            ++at.y;
        }
    }
    void Finish() { m_Job.Finish(); }

private:
    platform::PrintJob m_Job{"Stats"};
};

} // namespace

bool SStatsScreen::CreateScreen(uint32_t style, const SRect& rect, int screenNumber)
{
    const bool created = SAppScreen::CreateScreen(style, rect, screenNumber);
    for (const auto& [id, caption] : kCaptions) {
        SetButtonCaption(*this, id, caption);
        if (SWindow* button = FindControl(id))
            button->SetCaptionFormat(kCaptionCenter);
    }
    // Runs after the caption loop because it adds vertical centring to whatever format a child
    // already has. In the other order, setting kCaptionCenter would replace the combined value.
    if (const SScreen* content = GetContentWindow()) {
        for (SWindow* child : content->GetChildren()) {
            LoadListMenuFonts(*child);
            child->SetCaptionFormat(child->GetCaptionFormat() | platform::kTextVCenter);
        }
    }
    return created;
}

void SStatsScreen::OnEnter()
{
    SAppScreen::OnEnter();
    // Done on entry and not in Draw, which has only a const hunter and runs for each frame.
    if (SHunterInfo* hunter = Hub().GetCurrentHunter())
        TakeRecordsFromTrophies(*hunter);
    m_ePage = Page::Hunt;
}

int SStatsScreen::Draw(SDC* target)
{
    // The base class draws first, so the statistics land on top of the screen's own picture.
    const int result = SAppScreen::Draw(target);
    if (const SHunterInfo* hunter = Hub().GetCurrentHunter(); hunter && target) {
        // A named object, so that the font stays selected until the page below is drawn; a
        // temporary would be gone at the end of this statement.
        const SFontSelection font(*target, LoadGlobalFonts(*this));
        (m_ePage == Page::Hunt ? DrawHuntPage : DrawSeasonPage)(*target, *hunter);
    }
    return result;
}

int SStatsScreen::OnNotify(int id, int code)
{
    if (code != kNotifyClick)
        return 0;
    switch (id) {
    case kHuntPage: m_ePage = Page::Hunt; break;
    case kSeasonPage: m_ePage = Page::Season; break;
    case kClearHuntStats: ClearHuntStats(); break;
    case kClearRangeStats: ClearRangeStats(); break;
    case kPrint: PrintStats(); break;
    case kOk: SwitchToScreen(SScreenId::TrophyRoom); break;
    }
    return 0;
}

// Returns null both without a hunter, when no question is asked, and when the answer is not yes,
// which this box reports as kDialogOk. Callers need just the one null check, and must change the
// hunter after it, since he is already marked as changed.
SHunterInfo* SStatsScreen::AskToClear(std::string_view question)
{
    SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!hunter || Hub().GetGraphics().MessageBox(question, SMessageKind::YesNo, this) != kDialogOk)
        return nullptr;
    hunter->SetDirty();
    return hunter;
}

// Zeroes the hunting figures and leaves the target shots alone. The heaviest buck and doe and the
// longest kill stay at zero until the next OnEnter, which raises them again from the trophies he
// still has.
void SStatsScreen::ClearHuntStats()
{
    SHunterInfo* hunter = AskToClear("Are you sure you want to clear your hunting statistics?");
    if (!hunter)
        return;
    SHuntStats& stats = hunter->m_HuntStats;
    stats.m_iHunts = stats.m_iTrophyCountA = stats.m_iTrophyCountB = 0;
    stats.m_iHuntShotsFired = stats.m_iHuntShotsHit = stats.m_iBiggestRack = 0;
    stats.m_iBucksKilled = stats.m_iDoesKilled = stats.m_iTrophyScoresNumber = 0;
    stats.m_fLongestHuntShotHit = stats.m_fLongestHuntShotKill = 0.0f;
    stats.m_fHeaviestBuck = stats.m_fHeaviestDoe = 0.0f;
    stats.m_fTrophyScoresTotal = stats.m_fHighestBuckScore = 0.0f;
}

// Leaves the hunting shots and records as they are; the fired and hit counts for targets are
// separate fields.
void SStatsScreen::ClearRangeStats()
{
    SHunterInfo* hunter = AskToClear("Are you sure you want to clear your target range statistics?");
    if (!hunter)
        return;
    SHuntStats& stats = hunter->m_HuntStats;
    stats.m_iTrophyCountB = stats.m_iTargetShotsFired = stats.m_iTargetShotsHit = 0;
    stats.m_fLongestTargetShotHit = 0.0f;
}

void SStatsScreen::PrintStats() const
{
    // Offsets in characters: the dates have their labels in column 35 and their values in column
    // 51, the other rows in columns 8 and 38.
    constexpr int kDateOffset = 16;
    constexpr int kValueOffset = 30;

    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!hunter)
        return;
    // Created after the null check, so that no print job is made when there is no hunter.
    StatsPrintout page;
    page.Print({5, 5}, hunter->m_strName);
    page.PrintRows({35, 5}, kDateOffset, ListDates(*hunter));
    page.Print({7, 6}, "Hunter Info:");
    page.Print({7, 7}, hunter->m_Bio.m_strNotes);
    page.Print({7, 9}, "Hunt Stats");
    page.PrintRows({8, 10}, kValueOffset, ListHuntStats(hunter->m_HuntStats, SStatsMedium::Paper));
    page.Print({7, 21}, "Target Range");
    page.PrintRows({8, 22}, kValueOffset, ListRangeStats(hunter->m_HuntStats, SStatsMedium::Paper));
    page.Finish();
}
