// What the calendar says about one day of the virtual season.
#pragma once

#include <ctime>
#include <string>

struct SVSDayRecord;

// Lines for its date and its weather, and then for the legal arms or, once it is used, for each harvest.
std::string DescribeSeasonDay(const SVSDayRecord& day, int period);
// The game library's property "VSValidArms".
int GetValidArms(int period);

// "10/31"
std::string FormatDayDate(std::time_t date);
// "09:05am"
std::string FormatClockTime(std::time_t time);
