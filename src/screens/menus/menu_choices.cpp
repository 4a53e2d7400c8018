/*
 * Ties each list menu to the value it edits, through a pair of functions that read and write an
 * entry number. The skill is the current hunter's and the hunt type the hub's, while season,
 * weather, time and vehicle go through the main menu. The choices hold no value themselves, so
 * reading one asks its owner anew.
 */
#include "screens/menus/menu_choices.h"

#include "app/hub/game_objects.h"
#include "hunter/records/hunter_info.h"
#include "screens/menus/main_menu_screen.h"

namespace {

// In the order of kHuntTypeChoice's entries: entry 1, "Tournament", must find its type at index 1
// here. An entry without a type makes at() throw when it is chosen.
constexpr std::array kHuntTypes{SGameType::Daily, SGameType::Tournament, SGameType::Season, SGameType::OnlineHost};

int GetHuntTypeEntry()
{
    const SGameType type = Hub().GetGameType();
    // A type that IsOnline accepts is looked up as OnlineHost and gives entry 3. One that is not
    // in the table gives entry 0.
    const auto found = std::ranges::find(kHuntTypes, IsOnline(type) ? SGameType::OnlineHost : type);
    return found == kHuntTypes.end() ? 0 : static_cast<int>(found - kHuntTypes.begin());
}

int GetSkill()
{
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    return hunter ? hunter->GetSkillLevel() : 0;
}

void SetSkill(int skill)
{
    // Without a current hunter the choice is dropped, and GetSkill goes on giving 0.
    if (SHunterInfo* hunter = Hub().GetCurrentHunter())
        hunter->SetSkillLevel(skill);
}

} // namespace

const SMenuChoice kHuntTypeChoice{
    "Type of Hunt",
    "HuntType",
    {"Daily Hunt", "Tournament", "Hunting Season", "Hunt Online"},
    GetHuntTypeEntry,
    [](int entry) { Hub().SetGameType(kHuntTypes.at(entry)); },
};

const SMenuChoice kSkillChoice{
    "Skill Level", "SkillLevel", {"Just Learning", "Bagged a Few", "Avid Hunter"}, GetSkill, SetSkill,
};

const SMenuChoice kSeasonChoice{
    "Choose Season",
    "Season",
    {"Early Fall", "Late Fall", "Early Winter", "Late Winter"},
    [] { return MainMenu().GetSeason(); },
    [](int season) { MainMenu().SetSeason(season); },
};

const SMenuChoice kWeatherChoice{
    "Choose Weather",
    "Weather",
    {"Clear", "Cloudy", "Rain/Snow", "Chance Rain/Snow"},
    [] { return MainMenu().GetWeather(); },
    [](int weather) { MainMenu().SetWeather(weather); },
};

const SMenuChoice kTimeChoice{
    "Choose Time",
    "Time",
    {"Dawn", "Morning", "Noon", "Afternoon", "Dusk"},
    [] { return MainMenu().GetTimeOfDay(); },
    [](int timeOfDay) { MainMenu().SetTimeOfDay(timeOfDay); },
};

const SMenuChoice kVehicleChoice{
    "Choose Vehicle",
    "Vehicle",
    {"Truck", "Ext. Cab Truck", "ATV / Snowmobile", "Horse"},
    [] { return MainMenu().GetVehicle(); },
    [](int vehicle) { MainMenu().SetVehicle(vehicle); },
};
