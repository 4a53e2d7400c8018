// The main menu as the other screens' way to the hub's areas and hunt settings.
#include "app/hub/game_objects.h"
#include "hunter/choices/hunt_settings.h"
#include "screens/menus/main_menu_screen.h"
#include "ui/controls/list_ctrl.h"

// Passes the other menus' questions and changes on to the hub: areas go to its map list, and
// season, time of day, weather, vehicle, mode and date to its hunt settings. These methods keep no
// copy, so every screen that uses them works on the same objects. Filling a list control does a
// little more: it writes column 0 of one row for each area and returns their number.
int SMainMenuScreen::FillMapListControl(SListCtrl& list) const
{
    for (int index = 0; index < GetMapCount(); ++index)
        list.SetItemText(index, 0, Hub().GetMapList().GetMapRowText(index));
    return GetMapCount();
}

void SMainMenuScreen::ShowMapDescription(SWindow* window, int index) const
{
    if (window && GetMapCount() > 0)
        window->SetText(Hub().GetMapList().GetMapDescription(index));
}

void SMainMenuScreen::ReadSeasonalValues(std::vector<SMapSeasonalValue>& values, std::string_view prefix,
                                         const SMapTQ3& zone) const
{
    // The class name in front matters: this method has the same name, and a plain call would come
    // back to itself.
    SMapList::ReadSeasonalValues(values, prefix, zone);
}

bool SMainMenuScreen::IsWinterDate() const
{
    // Asked of the class and not of the hub's list, so it needs no list object.
    return SMapList::IsWinterDate();
}

void SMainMenuScreen::BuildMapList()
{
    // The main menu calls this at its first entry, before it asks for the current index.
    Hub().GetMapList().BuildMapList();
}

int SMainMenuScreen::GetMapCount() const
{
    return Hub().GetMapList().GetMapCount();
}

const SMapData* SMainMenuScreen::GetMapData(int index) const
{
    return Hub().GetMapList().GetMapData(index);
}

void SMainMenuScreen::GetMapFile(int index, std::string& file) const
{
    // The answer goes into the caller's string. SetSeasonArea uses that to fill the hunter's
    // record directly.
    Hub().GetMapList().GetMapFile(index, file);
}

void SMainMenuScreen::GetMapNameForFile(std::string_view file, std::string& name) const
{
    Hub().GetMapList().GetMapNameForFile(file, name);
}

void SMainMenuScreen::GetMapFileForName(std::string_view name, std::string& file) const
{
    Hub().GetMapList().GetMapFileForName(name, file);
}

int SMainMenuScreen::GetCurrentMapIndex() const
{
    return Hub().GetMapList().GetCurrentMapIndex();
}

void SMainMenuScreen::SetCurrentMap(int index)
{
    // Each entry of the main menu sets the current index again through this, so a call with an
    // unchanged index is normal.
    Hub().GetMapList().SetCurrentMap(index);
}

std::string SMainMenuScreen::GetSeasonalMapName() const
{
    return Hub().GetMapList().GetSeasonalMapName();
}

int SMainMenuScreen::GetSeason() const
{
    return Hub().GetHuntSettings().GetSeason();
}

int SMainMenuScreen::GetTimeOfDay() const
{
    return Hub().GetHuntSettings().GetTimeOfDay();
}

int SMainMenuScreen::GetWeather() const
{
    return Hub().GetHuntSettings().GetWeather();
}

int SMainMenuScreen::GetVehicle() const
{
    return Hub().GetHuntSettings().GetVehicle();
}

int SMainMenuScreen::GetMPMode() const
{
    return Hub().GetHuntSettings().GetMPMode();
}

void SMainMenuScreen::SetSeason(int season)
{
    Hub().GetHuntSettings().SetSeason(season);
}

void SMainMenuScreen::SetTimeOfDay(int timeOfDay)
{
    Hub().GetHuntSettings().SetTimeOfDay(timeOfDay);
}

void SMainMenuScreen::SetWeather(int weather)
{
    Hub().GetHuntSettings().SetWeather(weather);
}

void SMainMenuScreen::SetVehicle(int vehicle)
{
    Hub().GetHuntSettings().SetVehicle(vehicle);
}

void SMainMenuScreen::SetMPMode(int mode)
{
    Hub().GetHuntSettings().SetMPMode(mode);
}

void SMainMenuScreen::PickHuntDate()
{
    // Called at each entry of the main menu, not only at the first.
    Hub().GetHuntSettings().PickHuntDate();
}

void SMainMenuScreen::SetHuntDate(std::time_t date)
{
    Hub().GetHuntSettings().SetHuntDate(date);
}
