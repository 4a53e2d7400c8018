/*
 * Reads and writes the hunt's choices in the current hunter and turns the chosen season and time
 * of day into a date held here. A new season leads to PickHuntDate, which draws a day and, outside
 * a season hunt, passes it to the world's calendar, the library and the hunter. A date given from
 * elsewhere goes through SetHuntDate, which announces it with AnnounceHuntTime and so also sets
 * the session's clock.
 */
#include "hunter/choices/hunt_settings.h"

#include "actors/scene/actor_world.h"
#include "actors/session/game_items.h"
#include "core/utilities/calendar.h"
#include "hunter/choices/hunt_time.h"
#include "hunter/host.h"
#include "hunter/records/hunter_info.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"

#include <algorithm>

namespace {

constexpr int kWeatherWithoutHunter = 2;

// Days of the year. The last is never drawn.
constexpr struct {
    int first;
    int last;
} kSeasonDays[SHunterInfo::kSeasonCount] = {
    {274, 293}, // early fall
    {294, 319}, // late fall
    {320, 334}, // early winter
    {335, 365}, // late winter
};

// Dawn, morning, noon, afternoon and dusk.
constexpr int kStartHours[SHunterInfo::kTimeOfDayCount] = {6, 10, 12, 14, 17};
constexpr int kDusk = SHunterInfo::kTimeOfDayCount - 1;
// On a given date dusk comes a little later than on a drawn one.
constexpr int kGivenDuskMinute = 15;

// From the fields and not from midnight: the clocks change within the seasons.
std::time_t AtTimeOfDay(std::time_t date, int timeOfDay, int minute)
{
    const platform::LocalTime day = platform::ToLocalTime(date);
    return platform::FromLocalTime({day.year, day.month, day.day, kStartHours[timeOfDay], minute});
}

int GetChoice(int (SHunterInfo::*getter)() const, int withoutHunter)
{
    const SHunterInfo* hunter = HunterHost().GetCurrentHunter();
    return hunter ? (hunter->*getter)() : withoutHunter;
}

void SetChoice(void (SHunterInfo::*setter)(int), int value)
{
    if (SHunterInfo* hunter = HunterHost().GetCurrentHunter())
        (hunter->*setter)(value);
}

bool IsSeasonHunt()
{
    return HunterHost().GetGameType() == SGameType::Season;
}

} // namespace

int SHuntSettings::GetSeason() const
{
    return GetChoice(&SHunterInfo::GetSeason, SHunterInfo::kDefaultSeason);
}

int SHuntSettings::GetTimeOfDay() const
{
    return GetChoice(&SHunterInfo::GetTimeOfDay, 0);
}

int SHuntSettings::GetWeather() const
{
    return GetChoice(&SHunterInfo::GetWeather, kWeatherWithoutHunter);
}

int SHuntSettings::GetVehicle() const
{
    return GetChoice(&SHunterInfo::GetVehicle, 0);
}

void SHuntSettings::SetSeason(int season)
{
    SetChoice(&SHunterInfo::SetSeason, std::clamp(season, 0, SHunterInfo::kSeasonCount - 1));
    // The draw reads the season back from the hunter, so it has to follow the store. Without a
    // hunter it uses the default season, whatever was asked for.
    PickHuntDate();
}

void SHuntSettings::SetWeather(int weather)
{
    SetChoice(&SHunterInfo::SetWeather, std::clamp(weather, 0, kOfferedWeatherCount - 1));
}

void SHuntSettings::SetVehicle(int vehicle)
{
    SetChoice(&SHunterInfo::SetVehicle, std::clamp(vehicle, 0, SHunterInfo::kVehicleCount - 1));
}

void SHuntSettings::SetTimeOfDay(int timeOfDay)
{
    // Stored first, because both branches below read the time of day back to find the hour.
    SetChoice(&SHunterInfo::SetTimeOfDay, timeOfDay);
    // A season hunt keeps its day and gets only the new hour; any other hunt draws another day.
    if (IsSeasonHunt())
        SetHuntDate(m_tHuntDate);
    else
        PickHuntDate();
}

void SHuntSettings::SetMPMode(int mode)
{
    if (mode >= 0 && mode < kMPModeCount)
        m_iMPMode = mode;
}

void SHuntSettings::PickHuntDate()
{
    const auto [first, last] = kSeasonDays[GetSeason()];
    // With a remainder from 0 to 18, early fall gives days 274 to 292.
    m_tHuntDate = AtTimeOfDay(DateFromDayOfYear(first + platform::Random() % (last - first)), GetTimeOfDay(), 0);
    if (IsSeasonHunt())
        return;

    if (SGameItems* items = HunterHost().GetGameItems())
        items->m_pHuntWorld->m_tCalendar = m_tHuntDate;
    SendHuntDate(m_tHuntDate);
    SendHuntStartTime(m_tHuntDate);
    if (SHunterInfo* hunter = HunterHost().GetCurrentHunter()) {
        hunter->SetHuntDate(m_tHuntDate);
        hunter->SetDirty();
    }
}

void SHuntSettings::SetHuntDate(std::time_t date)
{
    const int timeOfDay = GetTimeOfDay();
    // A date from a past year moves to the current one, while a date in a coming year is the
    // larger of the two and stays.
    const std::time_t day = std::max(date, MoveToCurrentYear(date));
    m_tHuntDate = AtTimeOfDay(day, timeOfDay, timeOfDay == kDusk ? kGivenDuskMinute : 0);
    AnnounceHuntTime(m_tHuntDate);
}
