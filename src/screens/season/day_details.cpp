/*
 * Turns a day's record into the text of the calendar's details box, and a period into the number
 * for its legal arms. DescribeSeasonDay joins the date, the weather and either the arms or one
 * line per harvest. The arms text and GetValidArms both ask IsPrimitivePeriod, so what the player
 * reads and what the game library is told change together.
 */
#include "screens/season/day_details.h"

#include "core/math/maths.h"
#include "core/text/text.h"
#include "hunter/records/season_period.h"
#include "platform/system/clock.h"

#include <span>

namespace {

constexpr int kPrimitiveArms = 48;
constexpr int kAllArms = 112;

bool IsPrimitivePeriod(int period)
{
    return period == 1 || period == 2;
}

const char* GetWeatherLine(int weather)
{
    constexpr const char* kLines[] = {"Weather: Clear\n", "Weather: Cloudy\n", "Weather: Rain/Snow\n",
                                      "Weather: Chance of rain or snow\n"};
    // Any number outside 0 to 3 gets the last wording, so the table is never read past its ends.
    return weather >= 0 && weather < std::ssize(kLines) ? kLines[weather] : "Weather: Scary\n";
}

std::string DescribeHarvest(const SVSHarvestRecord& harvest)
{
    // The hunter file keeps only the first species.
    const std::string& species = harvest.secondSpecies.empty() ? harvest.species : harvest.secondSpecies;
    const char* time = harvest.time.c_str();
    // Anything but a buck has no points or score in its line; a poached one is marked after the
    // species.
    if (!harvest.buck)
        return FormatText(harvest.illegal ? "%s (Poached) taken at %s\n" : "%s taken at %s\n", species.c_str(), time);

    const std::string score = harvest.illegal ? "(Poached)" : FormatText("(score: %d)", FloatToInt(harvest.score));
    // "Coues Whitetail" is given without points, while "Coues Deer" takes the general form below,
    // as in "8 Point Coues Deer (score: 98) taken at 09:05am".
    if (species.starts_with("Coues") && species.find("Deer") == std::string::npos)
        return FormatText(" %s %s taken at %s\n", species.c_str(), score.c_str(), time);
    return FormatText("%s Point %s %s taken at %s\n", std::to_string(harvest.points).c_str(), species.c_str(),
                      score.c_str(), time);
}

} // namespace

std::string DescribeSeasonDay(const SVSDayRecord& day, int period)
{
    std::string text = FormatDayDate(day.date) + '\n' + GetWeatherLine(day.weather);
    if (!day.used)
        return text + (IsPrimitivePeriod(period)
                           ? "Legal Sporting Arms: Crossbow, Long Bow, Compound Bow,\n Muzzleloader"
                           : "Legal Sporting Arms: All sporting arms allowed.");
    // harvestCount, not the size of the container, says how many records are real, and it must not
    // exceed that size.
    for (const SVSHarvestRecord& harvest : std::span(day.harvests).first(day.harvestCount))
        text += DescribeHarvest(harvest);
    return text;
}

int GetValidArms(int period)
{
    return IsPrimitivePeriod(period) ? kPrimitiveArms : kAllArms;
}

std::string FormatDayDate(std::time_t date)
{
    const platform::LocalTime local = platform::ToLocalTime(date);
    return FormatText("%d/%d", local.month, local.day);
}

std::string FormatClockTime(std::time_t time)
{
    const platform::LocalTime local = platform::ToLocalTime(time);
    // The remainder makes midnight and noon 0, which is shown as 12: hour 0 gives "12:05am", 12
    // gives "12:05pm" and 13 gives "01:05pm".
    const int hour = local.hour % 12;
    return FormatText(local.hour < 12 ? "%02d:%02dam" : "%02d:%02dpm", hour == 0 ? 12 : hour, local.minute);
}
