// The one-of-a-few choices that the list menus offer, each with the way to its value. An entry's position
// is its value. The hunt settings' pages and the menus of one choice each are all made from these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SMenuChoice {
    std::string_view title;
    std::string_view toolTipGroup;
    std::vector<std::string> entries;
    int (*getEntry)();
    void (*setEntry)(int entry);
};

extern const SMenuChoice kHuntTypeChoice;
extern const SMenuChoice kSkillChoice;
extern const SMenuChoice kSeasonChoice;
extern const SMenuChoice kWeatherChoice;
extern const SMenuChoice kTimeChoice;
extern const SMenuChoice kVehicleChoice;

// The areas are chosen in the same way, but are not known in advance.
inline constexpr std::string_view kLocationTitle = "Choose Location";
inline constexpr std::string_view kLocationToolTipGroup = "Location";

// Of an entry of kSeasonChoice.
constexpr bool IsWinterSeason(int season)
{
    return season >= 2;
}
