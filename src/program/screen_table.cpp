#include "program/screen_table.h"

#include "screens/hunt/game_screen.h"
#include "screens/hunter/create_player_screen.h"
#include "screens/menus/choice_menus.h"
#include "screens/menus/generic_menu.h"
#include "screens/menus/hunt_settings_screen.h"
#include "screens/menus/main_menu_screen.h"

namespace {

template <class Screen>
std::unique_ptr<SAppScreen> Make()
{
    return std::make_unique<Screen>();
}

// By their folders under screens/.
constexpr SScreenFactory kScreens[] = {
    // hunt/
    {SScreenId::Hunt, Make<SGameScreen>},
    // menus/
    {SScreenId::MainMenu, Make<SMainMenuScreen>},
    {SScreenId::HuntType, Make<SMenuHuntType>},
    {SScreenId::ChooseHunter, Make<SMenuGeneric>},
    {SScreenId::HuntSettings, Make<SMenuLocation1>},
    {SScreenId::Location, Make<SMenuLocation2>},
    {SScreenId::Skill, Make<SMenuSkill>},
    {SScreenId::Season, Make<SMenuSeason>},
    {SScreenId::Weather, Make<SMenuWeather>},
    {SScreenId::Time, Make<SMenuTime>},
    {SScreenId::Vehicle, Make<SMenuVehicle>},
    // equipment/
    {SScreenId::Equipment, Make<SAppScreen>},
    {SScreenId::Inventory, Make<SAppScreen>},
    {SScreenId::Scope, Make<SAppScreen>},
    {SScreenId::CoOp, Make<SAppScreen>},
    {SScreenId::ObjectView, Make<SAppScreen>},
    // hunter/
    {SScreenId::CreatePlayer, Make<SCreatePlayerScreen>},
    {SScreenId::Statistics, Make<SAppScreen>},
    // trophies/
    {SScreenId::TrophyRoom, Make<SAppScreen>},
    {SScreenId::ImportedTrophies, Make<SAppScreen>},
    {SScreenId::WorldRecords, Make<SAppScreen>},
    // season/
    {SScreenId::SeasonCalendar, Make<SAppScreen>},
    {SScreenId::BagLimits, Make<SAppScreen>},
    // online/
    {SScreenId::MultiMain, Make<SAppScreen>},
    {SScreenId::MultiHost, Make<SAppScreen>},
    {SScreenId::LanGames, Make<SAppScreen>},
    {SScreenId::InternetGames, Make<SAppScreen>},
    {SScreenId::ServerOptions, Make<SAppScreen>},
    // settings/
    {SScreenId::Settings, Make<SAppScreen>},
    {SScreenId::Presets, Make<SAppScreen>},
    {SScreenId::Video, Make<SAppScreen>},
    {SScreenId::Video2, Make<SAppScreen>},
    {SScreenId::Performance, Make<SAppScreen>},
    {SScreenId::Profile, Make<SAppScreen>},
    {SScreenId::Sound, Make<SAppScreen>},
    {SScreenId::Controls, Make<SAppScreen>},
    {SScreenId::Network, Make<SAppScreen>},
    {SScreenId::GunCalibrate, Make<SAppScreen>},
    // info/
    {SScreenId::Credits, Make<SAppScreen>},
    {SScreenId::Help, Make<SAppScreen>},
    {SScreenId::Sponsors1a, Make<SAppScreen>},
    {SScreenId::Sponsors1b, Make<SAppScreen>},
    {SScreenId::GameRoom, Make<SAppScreen>},
};
static_assert(std::size(kScreens) == kScreenCount);

} // namespace

std::span<const SScreenFactory> GetScreenFactories()
{
    return kScreens;
}
