// A hunter's virtual season: its calendar, the choice of a day, and the end of a year and of the season.
#include "actors/records/stat_field.h"
#include "core/files/text_file.h"
#include "core/settings/config_data.h"
#include "core/utilities/calendar.h"
#include "hunter/choices/hunt_settings.h"
#include "hunter/choices/hunt_time.h"
#include "hunter/host.h"
#include "hunter/records/hunter_info.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"

#include <algorithm>

namespace {

// Dates are stored in this year; SelectSeasonDay adds the season's year number only for the date
// it announces.
constexpr int kCalendarYear = 2000;
constexpr int kStartHour = 9;
constexpr int kOctober = 10;
constexpr int kNovember = 11;
constexpr int kDecember = 12;

// A stretch of days counted from firstDay: 2 October with length 14 ends on 15 October.
struct PeriodDays {
    int month;
    int firstDay;
    int length;
};

// The periods that follow the scouting trip. The fourth runs on into December.
constexpr PeriodDays kHuntingPeriods[SHunterInfo::kPeriodCount - 1] = {
    {kOctober, 2, 14}, {kOctober, 16, 15}, {kNovember, 1, 15}, {kNovember, 16, 22}, {kDecember, 8, 24},
};

// Makes a day ready for a new season. Old harvest entries stay in the array, but a count of 0
// marks them as no longer valid. The day may lie past the month's end: 16 November plus an offset
// of 21 is day 37, which stands for 7 December.
void OpenDay(SVSDayRecord& day, int month, int dayOfMonth)
{
    day.date = platform::FromLocalTime({kCalendarYear, month, dayOfMonth, kStartHour});
    day.weather = platform::Random() % SHuntSettings::kOfferedWeatherCount;
    day.used = day.harvested = false;
    day.harvestCount = 0;
}

} // namespace

void SHunterInfo::StartVirtualSeason()
{
    m_bSeasonRunning = true;
    m_Season.m_SeasonStats.m_iYearStarted = 1;
    if (!m_bLimitsSet)
        m_Season.m_SeasonStats.m_aiBagLimits.fill(SVSStats::kDefaultBagLimit);

    OpenDay(m_aPeriods[kScoutingPeriod].m_aDays[kScoutingDay], kOctober, 1);
    // Raised before each use, so the first range fills the period after the scouting trip.
    int period = kScoutingPeriod;
    for (const PeriodDays& range : kHuntingPeriods) {
        auto& days = m_aPeriods[++period].m_aDays;
        std::array<int, SHunterVS::kDayCount> offsets{};
        PickRandomDays(offsets, range.length);
        for (std::size_t i = 0; i < days.size(); ++i)
            OpenDay(days[i], range.month, range.firstDay + offsets[i]);
    }

    InitSeasonInventory();
    // SelectSeasonDay goes back to this level for each day chosen.
    m_iSeasonStartSkill = m_iSkillLevel;
    SetDirty();
}

// Fills values with different numbers from 0 to bound - 1, in rising order. With bound 14 the
// draws 3, 9, 0, 12 become 0, 3, 9, 12, and from 2 October these are the 2nd, 5th, 11th and 14th.
void SHunterInfo::PickRandomDays(std::span<int> values, int bound)
{
    // With fewer numbers than places the search for an unused one would never end. The values are
    // left as they are.
    if (bound < std::ssize(values))
        return;
    // No draw gives -1, so empty places cannot be taken for a number already used. Left at zero,
    // they would keep 0 from being drawn.
    std::ranges::fill(values, -1);
    for (int& value : values) {
        int drawn = 0;
        do
            drawn = platform::Random() % bound;
        while (std::ranges::find(values, drawn) != values.end());
        value = drawn;
    }
    // Day indices must follow the calendar, because MarkPlayedDays treats lower ones as past.
    std::ranges::sort(values);
}

void SHunterInfo::SelectSeasonDay(int period, int day)
{
    // A choice out of range changes nothing, so the current period and day remain valid indices.
    if (period < 0 || period >= kPeriodCount || day < 0 || day >= SHunterVS::kDayCount)
        return;
    const SVSDayRecord& chosen = m_aPeriods[period].m_aDays[day];
    m_bScouting = period == kScoutingPeriod;
    m_iCurrentPeriod = period;
    m_iCurrentDay = day;
    m_tChosenDay = chosen.date;

    const int year = AddStat(platform::ToLocalTime(chosen.date).year, m_Season.m_iYearNumber);
    AnnounceHuntTime(MoveToYear(chosen.date, year));

    SetSkillLevel(m_iSeasonStartSkill);
    SetWeather(chosen.weather);
    SelectInventorySet(kSeasonSet);
    SetMapFile(m_Season.m_strMapFile);
}

// Everything up to and including the current day counts as used, played or not. At period 2, day
// 1, that is all of periods 0 and 1, and days 0 and 1 of period 2.
void SHunterInfo::MarkPlayedDays()
{
    for (int period = 0; period <= m_iCurrentPeriod; ++period) {
        const int count = period < m_iCurrentPeriod ? SHunterVS::kDayCount : m_iCurrentDay + 1;
        for (SVSDayRecord& day : std::span(m_aPeriods[period].m_aDays).first(count))
            day.used = true;
    }
}

void SHunterInfo::SaveSeasonProgress(int timeHunted)
{
    SetDirty();
    m_Season.m_iTimeHunted = timeHunted;
    m_Season.SaveWorld();
    MarkPlayedDays();
}

void SHunterInfo::EndVirtualYear()
{
    StartVirtualSeason();
    SVSStats& stats = m_Season.m_SeasonStats;
    for (int32_t* years : {&m_iAddYear, &m_Season.m_iYearNumber, &stats.m_iYears})
        *years = AddStat(*years, 1);
    stats.m_aiSpeciesTrophies.fill(0);
    // From now on StartVirtualSeason keeps the bag limits instead of filling in the default, until
    // EndVirtualSeason clears the flag.
    m_bLimitsSet = true;
}

void SHunterInfo::EndVirtualSeason()
{
    // The statistics must go into the history before ResetSeason resets the season that holds
    // them.
    m_Season.m_SeasonStats.WriteValues(m_lSeasonHistory.AddTail(std::make_unique<SObjectDef>()));
    ResetSeason();
    m_bSeasonRunning = m_bLimitsSet = false;
    m_Season.m_SeasonStats.m_iYearStarted = 1;
    m_iSeasonNumber = AddStat(m_iSeasonNumber, 1);
}

void SHunterInfo::ResetSeason()
{
    SetDirty();
    m_Season.Reset();
    // The trophies stay in the list and only stop belonging to the current season.
    for (SObjectDef* trophy : m_lTrophies)
        trophy->Set("CurSeason", 0);
}

// Only the game library can read the deer, so the log is made and nothing is added to it.
void SHunterInfo::WriteVSPopulationLog() const
{
    const CConfigData* config = HunterHost().GetConfig();
    if (config && config->system.sys_vslog != 0)
        AppendTextFile("VSPopulation.log", {});
}
