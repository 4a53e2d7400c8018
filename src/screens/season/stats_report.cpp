/*
 * Builds the rows of the hunter's statistics as pairs of label and finished text, so whoever shows
 * them has no numbers left to format. The List functions read the hunt or season stats and pass
 * each value through a small formatter that fixes its unit and decimals. SStatsMedium decides
 * which rows and labels a screen gets that another medium does not. TakeRecordsFromTrophies is the
 * one function here that changes the hunter; it must run before ListHuntStats if the rows are to
 * include the trophies' records.
 */
#include "screens/season/stats_report.h"

#include "actors/records/stat_field.h"
#include "core/math/maths.h"
#include "core/text/text.h"
#include "hunter/records/hunter_info.h"
#include "platform/system/clock.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr float kMonthsPerYear = 12.0f;
constexpr double kWhole = 100.0; // per cent

std::string Count(int count)
{
    return std::to_string(count);
}

std::string Decimal(double value)
{
    return FormatText("%.2f", value);
}

std::string Distance(float value)
{
    return FormatText("%.2fm", value);
}

std::string Average(float total, int count)
{
    // A count of 0 divides by 1, so an empty record shows its total, normally 0.00, and never
    // divides by zero.
    return Decimal(static_cast<double>(total) / (count == 0 ? 1 : count));
}

double GetAccuracy(int hits, int shots)
{
    // Multiplying by the double first keeps the fraction: 3 hits from 8 shots give 300.0 / 8 =
    // 37.5, where whole numbers would lose it.
    return shots == 0 ? 0.0 : kWhole * hits / shots;
}

std::string Percent(double value)
{
    // The doubled sign prints one, so 37.5 reads "37.50 %".
    return FormatText("%.2f %%", value);
}

std::string Date(int month, int day, int year)
{
    return FormatText("%d/%d/%d", month, day, year);
}

std::string TodayInUtc()
{
    using namespace std::chrono;
    // Rounding down to whole days drops the time of day, and the calendar date then follows
    // without any time zone.
    const year_month_day today{floor<days>(sys_seconds{seconds{platform::CalendarTime()}})};
    return Date(unsigned{today.month()}, unsigned{today.day()}, int{today.year()});
}

std::string Duration(int milliseconds)
{
    // Parts of a second are dropped. 3725000 ms are 3725 s, which gives 1 hour, 3725 / 60 % 60 = 2
    // minutes and 5 seconds: "1:2:5", without leading zeros.
    const int seconds = milliseconds / 1000;
    return FormatText("%d:%d:%d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void Raise(float& record, float value)
{
    record = std::max(record, value);
}

} // namespace

SStatRows ListDates(const SHunterInfo& hunter)
{
    const platform::LocalTime created = platform::ToLocalTime(hunter.m_tCreated);
    return {{"Current Date:", TodayInUtc()}, {"Hunter Created:", Date(created.month, created.day, created.year)}};
}

SStatRows ListHuntStats(const SHuntStats& stats, SStatsMedium medium)
{
    // With no scored trophies the average is given a total of 0 as well, because Average would
    // otherwise print whatever total is stored.
    const int scored = stats.m_iTrophyScoresNumber;
    // The accuracy is held to 100, so 3 hits counted for 2 shots show 100.00 % and not 150.00 %.
    SStatRows rows = {
        {"# of Hunts:", Count(stats.m_iHunts)},
        {"# of Deer Killed:", Count(AddStat(stats.m_iBucksKilled, stats.m_iDoesKilled))},
        {"# of Shots Fired:", Count(stats.m_iHuntShotsFired)},
        {"# of Hits:", Count(stats.m_iHuntShotsHit)},
        {"Highest Buck Score:", Decimal(stats.m_fHighestBuckScore)},
        {"Average Buck Score:", Average(scored == 0 ? 0.0f : stats.m_fTrophyScoresTotal, scored)},
        {"Shooting Accuracy:", Percent(std::min(GetAccuracy(stats.m_iHuntShotsHit, stats.m_iHuntShotsFired), kWhole))},
        {"Farthest Kill Distance:", Distance(stats.m_fLongestHuntShotKill)},
        {"Heaviest Buck:", Decimal(stats.m_fHeaviestBuck)},
        {"Heaviest Doe:", Decimal(stats.m_fHeaviestDoe)},
    };
    // Goes in after the first row, so on screen the tournaments stand between the hunts and the
    // deer killed.
    if (medium == SStatsMedium::Screen)
        rows.insert(rows.begin() + 1,
                    {"# of Offline tournaments entered/won:",
                     FormatText("%i/%i", stats.m_iOfflineTournaments, stats.m_iOfflineTournamentWins)});
    return rows;
}

SStatRows ListRangeStats(const SHuntStats& stats, SStatsMedium medium)
{
    // The medium changes one label here and adds the two animal rows at the end; the figures
    // themselves are the same for both.
    const bool onScreen = medium == SStatsMedium::Screen;
    SStatRows rows = {
        {"# of Shots Fired:", Count(stats.m_iTargetShotsFired)},
        {onScreen ? "# of Targets Hit:" : "# of Target Hits:", Count(stats.m_iTargetShotsHit)},
        {"Shooting Accuracy:", Percent(GetAccuracy(stats.m_iTargetShotsHit, stats.m_iTargetShotsFired))},
        {"Farthest Hit Distance:", Distance(stats.m_fLongestTargetShotHit)},
    };
    if (onScreen) {
        rows.push_back({"# of killed bears:", Count(stats.m_iBearsKilled)});
        rows.push_back({"# of killed elks:", Count(stats.m_iElksKilled)});
    }
    return rows;
}

// m_iHuntRealTime is in milliseconds, as Duration expects, and comes out as hours, minutes and
// seconds.
SStatRows ListSeasonTotals(const SVSStats& stats)
{
    return {
        {"# of years managed:", Count(stats.m_iYears)},
        {"# of hunts:", Count(stats.m_iHunts)},
        {"# of real time hours:", Duration(stats.m_iHuntRealTime)},
    };
}

// Sums are stored and averages made here. Ages are summed in months: 90 months over 3 bucks are
// 7.5 years in all, shown as 2.50. Bucks and does are each divided by their own count, so one kind
// missing does not disturb the other.
SStatRows ListDeerStats(const SVSStats& stats)
{
    return {
        {"# of bucks taken off land:", Count(stats.m_iBucks)},
        {"# of does taken off land:", Count(stats.m_iDoes)},
        {"Average score of bucks :", Average(stats.m_fBucksScore, stats.m_iBucks)},
        {"Average weight of bucks:", Average(stats.m_fBucksWeight, stats.m_iBucks)},
        {"Average weight of does :", Average(stats.m_fDoeWeight, stats.m_iDoes)},
        {"Highest scoring buck:", Decimal(stats.m_fHighestBuckScore)},
        {"# of QFTS* Trophies:", Count(stats.m_iDeerTrophies)},
        {"Average age of bucks:", Average(stats.m_fBucksAge / kMonthsPerYear, stats.m_iBucks)},
        {"Average age of does:", Average(stats.m_fDoeAge / kMonthsPerYear, stats.m_iDoes)},
    };
}

// Like the deer rows but without ages, and the score rows are for bulls alone.
SStatRows ListElkStats(const SVSStats& stats)
{
    return {
        {"# of bulls taken off land:", Count(stats.m_iBulls)},
        {"# of cows taken off land:", Count(stats.m_iCows)},
        {"Average score of bulls :", Average(stats.m_fBullsScore, stats.m_iBulls)},
        {"Average weight of bulls:", Average(stats.m_fBullsWeight, stats.m_iBulls)},
        {"Average weight of cows:", Average(stats.m_fCowsWeight, stats.m_iCows)},
        {"Highest scoring bull:", Decimal(stats.m_fHighestBullScore)},
        {"# of QFTS* Trophies:", Count(stats.m_iElkTrophies)},
    };
}

// Sows have scores of their own here, unlike does and cows, so both an average and a highest score
// are listed for each sex.
SStatRows ListBoarStats(const SVSStats& stats)
{
    return {
        {"# of boars taken off land:", Count(stats.m_iBoars)},
        {"# of sows taken off land:", Count(stats.m_iSows)},
        {"Average score of boars :", Average(stats.m_fBoarsScore, stats.m_iBoars)},
        {"Average weight of boars:", Average(stats.m_fBoarsWeight, stats.m_iBoars)},
        {"Average score of sows :", Average(stats.m_fSowsScore, stats.m_iSows)},
        {"Average weight of sows:", Average(stats.m_fSowsWeight, stats.m_iSows)},
        {"Highest scoring boar:", Decimal(stats.m_fHighestBoarScore)},
        {"Highest scoring sow:", Decimal(stats.m_fHighestSowScore)},
        {"# of QFTS* Trophies:", Count(stats.m_iBoarTrophies)},
    };
}

// Works from the kept trophies and only ever raises a record. Running it again therefore changes
// nothing, the order of the trophies does not matter, and a higher record from an animal that is
// not among them stays.
void TakeRecordsFromTrophies(SHunterInfo& hunter)
{
    SHuntStats& stats = hunter.m_HuntStats;
    // Each entry is used directly, so the list must hold no null pointers.
    for (const SObjectDef* trophy : hunter.m_lTrophies) {
        const std::string_view gender = trophy->GetValue("Gender");
        // The case of the letters is ignored. A trophy of any other gender leaves both weights
        // alone but still counts for the distance below.
        if (EqualsNoCase(gender, "buck"))
            Raise(stats.m_fHeaviestBuck, trophy->GetFloat("Weight"));
        else if (EqualsNoCase(gender, "doe"))
            Raise(stats.m_fHeaviestDoe, trophy->GetFloat("Weight"));
        // In metres, which the row prints; the library reports its longest kill in metres too.
        Raise(stats.m_fLongestHuntShotKill, trophy->GetFloat("ShotDistance"));
    }
}
