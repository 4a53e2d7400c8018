#include "core/utilities/calendar.h"

#include "core/text/text.h"
#include "platform/system/clock.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>
#include <optional>

namespace {

constexpr std::array kMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kFirstYear = 1971;
constexpr int kLastYear = 2038;

// Each day away from the longest one moves sunrise and sunset by a minute.
constexpr int kLongestDay = 180;
constexpr int kEarliestSunrise = 5 * 60;
constexpr int kLatestSunset = 20 * 60;

// Takes a number and its slash off the front. Without a slash, the text stays for the next part.
std::optional<int> CutDatePart(std::string_view& text)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const int number = ParseInt(text.substr(0, slash));
    text.remove_prefix(slash + 1);
    return number;
}

std::optional<int> ParseYear(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const int year = ParseInt(text);
    return year < 50 ? year + 2000 : year < 100 ? year + 1900 : year;
}

int InRangeOrFirst(std::optional<int> number, int first, int last)
{
    return number && *number >= first && *number <= last ? *number : first;
}

int CurrentUniversalYear()
{
    using namespace std::chrono;
    const sys_seconds now{seconds(platform::CalendarTime())};
    return static_cast<int>(year_month_day(floor<days>(now)).year());
}

} // namespace

std::time_t ParseDate(std::string_view text)
{
    const int month = InRangeOrFirst(CutDatePart(text), 1, 12);
    const int day = InRangeOrFirst(CutDatePart(text), 1, 31);
    const int year = InRangeOrFirst(ParseYear(text), kFirstYear, kLastYear);
    return platform::FromLocalTime({year, month, day});
}

int GetDayOfYear(std::time_t date)
{
    const platform::LocalTime local = platform::ToLocalTime(date);
    const int leapDay = local.month > 2 && local.year % 4 == 0 ? 1 : 0;
    return std::accumulate(kMonthLengths.begin(), kMonthLengths.begin() + local.month - 1, local.day + leapDay);
}

std::time_t DateFromDayOfYear(int day)
{
    day = std::clamp(day, 1, 365);
    int month = 0;
    while (day > kMonthLengths[month])
        day -= kMonthLengths[month++];
    return platform::FromLocalTime({CurrentUniversalYear(), month + 1, day});
}

int GetSunTimes(std::time_t date, int& sunrise, int& sunset)
{
    const int distance = std::abs(kLongestDay - GetDayOfYear(date));
    sunrise = kEarliestSunrise + distance;
    sunset = kLatestSunset - distance;
    return sunset;
}

std::time_t MoveToYear(std::time_t time, int year)
{
    platform::LocalTime local = platform::ToLocalTime(time);
    local.year = year;
    return platform::FromLocalTime(local);
}

std::time_t MoveToCurrentYear(std::time_t time)
{
    return MoveToYear(time, platform::ToLocalTime(platform::CalendarTime()).year);
}
