// Dates and days of the year. A date is seconds since 1970, read in local time.
#pragma once

#include <ctime>
#include <string_view>

// The day of the year from which the areas, their pictures and their light are wintry.
inline constexpr int kFirstWinterDay = 320;

// Midnight of "month/day/year". Years below 50 are 20xx, those up to 99 are 19xx. A part that is
// missing or out of range becomes January, the 1st or 1971.
std::time_t ParseDate(std::string_view text);

// From 1. A leap year has 366 days.
int GetDayOfYear(std::time_t date);
// Midnight of that day, 1 to 365, in the current year. February always has 28 days here, so after
// it, in a leap year, GetDayOfYear answers one more.
std::time_t DateFromDayOfYear(int day);

// The same month, day and time of day in another year.
std::time_t MoveToYear(std::time_t time, int year);
std::time_t MoveToCurrentYear(std::time_t time);

// In minutes after midnight. Returns the sunset.
int GetSunTimes(std::time_t date, int& sunrise, int& sunset);
