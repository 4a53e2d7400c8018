/*
 * Takes the player from the calendar to a hunt, or to the end of a season or year. OnEnter starts
 * the season if need be and has RefreshDays build the day buttons and choose the first unused day.
 * Clicks arrive in OnNotify, which moves the choice, goes hunting or ends something after a
 * question. The screen turns on m_oChosenButton: Draw highlights that button, ShowDayDetails
 * describes its day, and Next hunts on it. A Day is just a pair of indexes, with which GetRecord
 * looks up the hunter's record afresh.
 */
#include "screens/season/calendar_screen.h"

#include "actors/session/game_items.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "core/text/text.h"
#include "display/fonts/font.h"
#include "display/images/image_resource.h"
#include "hunter/records/hunter_info.h"
#include "screens/menus/main_menu_screen.h"
#include "screens/season/day_details.h"
#include "ui/screen_bases/screen_fonts.h"
#include "ui/windows/dialog.h"

namespace {

using Day = SVSeasonScreen::Day;

constexpr Day kScoutingTripDay{SHunterInfo::kScoutingPeriod, SHunterInfo::kScoutingDay};

// In the calendar's order.
constexpr auto kHuntingDays = [] {
    // Periods run from 1 to kPeriodCount - 1, so period 0 is left out. If a period has 4 days,
    // index 5 gives period 1 + 5 / 4 = 2 and day 5 % 4 = 1.
    std::array<Day, (SHunterInfo::kPeriodCount - 1) * SHunterVS::kDayCount> days;
    for (int index = 0; index < std::ssize(days); ++index)
        days[index] = {1 + index / SHunterVS::kDayCount, index % SHunterVS::kDayCount};
    return days;
}();

const SVSDayRecord& GetRecord(const SHunterInfo& hunter, Day day)
{
    return hunter.m_aPeriods[day.period].m_aDays[day.day];
}

const Day* FindDay(int buttonId)
{
    // The search turns each day into its button id and compares that, so ButtonForDay is the one
    // place that knows the numbering. Period 2, day 1 is 3000 + 10 * 1 + 1 = 3011.
    const auto found = std::ranges::find(kHuntingDays, buttonId, SVSeasonScreen::ButtonForDay);
    return found == kHuntingDays.end() ? nullptr : &*found;
}

} // namespace

SVSeasonScreen::SVSeasonScreen()
{
    m_Details.m_Keywords = {"score", "Weather", "Legal Sporting Arms"};
}

SVSeasonScreen::~SVSeasonScreen()
{
    // Members are destroyed after this body, so the font still exists while it is being
    // unregistered.
    Hub().GetGraphics().UnregisterWindow(m_pDetailsFont.get());
}

Day SVSeasonScreen::DayForButton(int id)
{
    return FindDay(id) ? *FindDay(id) : Day{};
}

// Entering and leaving ---------------------------------------------------------------------------

void SVSeasonScreen::OnEnter()
{
    SSeasonScreen::OnEnter();
    LoadFonts();
    SetButtonCaptions();
    SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!hunter)
        return;
    // Without limits the season must not start yet. The return also skips all the filling below,
    // which is done on the next entry.
    if (!hunter->m_bSeasonRunning && !hunter->m_bLimitsSet)
        return SwitchToScreen(SScreenId::BagLimits);

    ShowHarvestCounts(*hunter);
    if (!hunter->m_bSeasonRunning)
        hunter->StartVirtualSeason();
    ShowTitles(*hunter);
    MakeHighlight();
    // The day records are read only after StartVirtualSeason has had its turn, so the buttons show
    // the season that is now running.
    RefreshDays(*hunter);
    OfferButtons(*hunter);
    m_bHuntStarted = false;
}

void SVSeasonScreen::OnLeave()
{
    // Each day button holds a reference to a control's window, so the buttons go before the base
    // class does its part of leaving.
    m_aDayButtons.clear();
    m_pHighlight.reset();
    SSeasonScreen::OnLeave();
}

void SVSeasonScreen::LoadFonts()
{
    if (SWindow* heading = FindControl(kHeading))
        heading->SetFont(LoadListMenuFonts(*heading));
    // The font is kept between visits and acquired again only if there is none.
    if (!m_pDetailsFont)
        m_pDetailsFont = AcquireScreenFont("fonttq5");
    if (m_pDetailsFont)
        m_pDetailsFont->SetSpacing(1);
    // These are plain pointers: m_pDetailsFont has to keep its font for as long as the text box
    // uses it.
    m_Details.m_Fonts = {m_pDetailsFont.get(), MainMenu().GetMasterFont()};
}

void SVSeasonScreen::ShowHarvestCounts(const SHunterInfo& hunter)
{
    ShowSpecies(hunter);
    const SVSStats& stats = hunter.m_Season.m_SeasonStats;
    for (int row = 0; row < std::ssize(m_aSpecies); ++row) {
        const int slot = m_aSpecies[row].slot;
        // One trophy against a limit of 2 reads "1/2". Both numbers come from the species' slot,
        // not from its row, since the rows follow the area's tags.
        SetControlText(*this, kFirstSpeciesValue + row,
                       FormatText("%1d/%1d", stats.m_aiSpeciesTrophies[slot], stats.m_aiBagLimits[slot]));
    }
}

void SVSeasonScreen::ShowTitles(const SHunterInfo& hunter)
{
    const SSeasonInfo& season = hunter.m_Season;
    std::string area;
    MainMenu().GetMapNameForFile(season.m_strMapFile, area);
    SetControlText(*this, kTitleLine,
                   season.m_strMapFile.empty() ? "Virtual Season" : FormatText("Virtual Season at %s", area.c_str()));
    SetControlText(*this, kSeasonLine,
                   FormatText("Season # %d   Year # %d", hunter.m_iSeasonNumber, season.m_iYearNumber));
}

void SVSeasonScreen::SetButtonCaptions()
{
    SetButtonCaption(*this, kScoutingTrip, "Scouting Trip");
    SetButtonCaption(*this, kEndSeason, "End Season");
    SetButtonCaption(*this, kBack, "Back");
    SetButtonCaption(*this, kNext, "Next");
    SetButtonCaption(*this, kEndYear, "End Year");
}

void SVSeasonScreen::OfferButtons(const SHunterInfo& hunter)
{
    const auto isUsed = [&](Day day) { return GetRecord(hunter, day).used; };
    // The scouting trip can be made once a year record, while ending the year needs at least one
    // used day, be it the trip or a hunt.
    OfferControls(*this, {kScoutingTrip}, !isUsed(kScoutingTripDay));
    OfferControls(*this, {kEndYear}, isUsed(kScoutingTripDay) || std::ranges::any_of(kHuntingDays, isUsed));
}

// The days ---------------------------------------------------------------------------------------

void SVSeasonScreen::MakeHighlight()
{
    const SResourceRef<SDIB> image = AcquireImage(SVSDayButton::kImageGroup, "vs highlight");
    // With no image the highlight is null, and Draw then shows the chosen day like any other.
    m_pHighlight = image ? image->CopyToNewSurface(&Hub().GetGraphics()) : nullptr;
    if (m_pHighlight)
        m_pHighlight->SetTransparentColor(kDefaultColorKey);
}

void SVSeasonScreen::RefreshDays(SHunterInfo& hunter)
{
    m_aDayButtons.clear();
    m_oChosenButton.reset();
    m_Details.Clear();
    // Starts from the first day's date, so the field has a value even before any hunt. The loop
    // moves it on to the last used day in calendar order. With days 0 and 2 of period 1 used, it
    // ends on day 2, while the chosen button is day 1's, 3001.
    hunter.m_tLastHuntDay = GetRecord(hunter, kHuntingDays.front()).date;

    for (const Day day : kHuntingDays) {
        const SVSDayRecord& record = GetRecord(hunter, day);
        if (SWindow* window = FindControl(ButtonForDay(day))) {
            LoadListMenuFonts(*window);
            m_aDayButtons.emplace_back(*window, day.day).SetState(record.used, record.harvested);
        }
        // Only the first unused day is chosen. When all are used, the choice stays empty and the
        // details stay cleared.
        if (record.used)
            hunter.m_tLastHuntDay = record.date;
        else if (!m_oChosenButton)
            SelectDayButton(ButtonForDay(day));
    }
}

void SVSeasonScreen::SelectDayButton(int id)
{
    // A used day may be chosen as well, to read about its harvests; IsChosenDayFree stops a hunt
    // on it later.
    m_oChosenButton = id;
    ShowDayDetails(id);
}

void SVSeasonScreen::ShowDayDetails(int id)
{
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    const Day day = DayForButton(id);
    // The property follows the chosen day's period, and is set even when there is no details
    // control or hunter.
    Hub().GetGameLibrary().SetProperty("VSValidArms", GetValidArms(day.period));
    if (SWindow* area = FindControl(kDetails); area && hunter) {
        // The control only lends its rectangle. Its own text is emptied because m_Details is drawn
        // in the same place.
        area->SetText({});
        m_Details.m_rcBox = area->GetRect();
        m_Details.SetText(DescribeSeasonDay(GetRecord(*hunter, day), day.period));
    }
}

int SVSeasonScreen::Draw(SDC* target)
{
    // The base class draws first, so that the day pictures and the details come out on top of it.
    // An empty choice equals no id, so then no button gets the highlight.
    const int result = SSeasonScreen::Draw(target);
    if (target)
        for (const SVSDayButton& button : m_aDayButtons)
            button.Draw(*target, button.GetId() == m_oChosenButton ? m_pHighlight.get() : nullptr);
    DrawTextBox(m_Details, target);
    return result;
}

// The buttons ------------------------------------------------------------------------------------

int SVSeasonScreen::OnNotify(int id, int code)
{
    if (code == kNotifyClick) {
        switch (id) {
        case kScoutingTrip: GoHunting(kScoutingTripDay); break;
        case kNext:
            // The check also proves that m_oChosenButton holds a value, which the next line relies
            // on.
            if (IsChosenDayFree())
                GoHunting(DayForButton(*m_oChosenButton));
            break;
        case kEndSeason:
            EndAfterAsking("End this Virtual Season and try a new one?", &SHunterInfo::EndVirtualSeason,
                           SScreenId::MainMenu);
            break;
        case kEndYear: EndAfterAsking("End this Year?", &SHunterInfo::EndVirtualYear, SScreenId::SeasonCalendar); break;
        case kBack: SwitchToScreen(SScreenId::MainMenu); break;
        default:
            if (FindDay(id))
                SelectDayButton(id);
            break;
        }
    }
    // No case returns early, so the base class receives every notification, including those
    // handled above.
    return SSeasonScreen::OnNotify(id, code);
}

bool SVSeasonScreen::IsChosenDayFree()
{
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    // A missing hunter, an empty choice and a used day all end in the same message. It is shown
    // here, so the caller has only to act on true.
    if (hunter && m_oChosenButton && !GetRecord(*hunter, DayForButton(*m_oChosenButton)).used)
        return true;
    Hub().GetGraphics().MessageBox("You must choose a day that has not been used to continue.", SMessageKind::Ok, this);
    return false;
}

void SVSeasonScreen::GoHunting(Day day)
{
    if (SHunterInfo* hunter = Hub().GetCurrentHunter()) {
        // The day is selected before m_tGameTime is read for the hunt date.
        hunter->SelectSeasonDay(day.period, day.day);
        MainMenu().SetHuntDate(Hub().GetGameItems().m_tGameTime);
        MainMenu().SetCurrentMap(MainMenu().GetCurrentMapIndex());
    }
    SwitchToScreen(SScreenId::Equipment);
}

void SVSeasonScreen::EndAfterAsking(std::string_view question, void (SHunterInfo::*end)(), SScreenId next)
{
    // Yes comes back as kDialogOk. Any other answer leaves both the records and the screen as they
    // are.
    if (Hub().GetGraphics().MessageBox(question, SMessageKind::YesNo, this) != kDialogOk)
        return;
    if (SHunterInfo* hunter = Hub().GetCurrentHunter())
        (hunter->*end)();
    SwitchToScreen(next);
}
