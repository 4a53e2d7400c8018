/*
 * Ties each screen number to a function that builds the screen's class. The table is fixed when
 * the program is compiled and builds no screen itself: start-up hands it to the screen manager
 * through GetScreenFactories, before the manager's Init, and a screen is built when its row's
 * function is called. Make returns each one as an SAppScreen, so the rows share one type whatever
 * class they build. A new screen needs its header, a row, and a count that agrees.
 */
#include "program/screen_table.h"

#include "screens/equipment/co_op_menu.h"
#include "screens/equipment/equipment_menu.h"
#include "screens/equipment/object_view_screen.h"
#include "screens/equipment/scope_screen.h"
#include "screens/hunt/game_screen.h"
#include "screens/hunter/create_player_screen.h"
#include "screens/info/credits_screen.h"
#include "screens/info/game_room_screen.h"
#include "screens/info/page_screens.h"
#include "screens/menus/choice_menus.h"
#include "screens/menus/generic_menu.h"
#include "screens/menus/hunt_settings_screen.h"
#include "screens/menus/main_menu_screen.h"
#include "screens/online/boneyards_screen.h"
#include "screens/online/multi_host_screen.h"
#include "screens/online/multi_join_screen.h"
#include "screens/online/multi_main_screen.h"
#include "screens/online/server_options_screen.h"
#include "screens/season/bag_limits_screen.h"
#include "screens/season/calendar_screen.h"
#include "screens/season/stats_screen.h"
#include "screens/settings/advanced/performance_screen.h"
#include "screens/settings/advanced/profile_screen.h"
#include "screens/settings/advanced/video_screen2.h"
#include "screens/settings/gun_calibrate_screen.h"
#include "screens/settings/settings_menu.h"
#include "screens/settings/tabs/controls_screen.h"
#include "screens/settings/tabs/network_screen.h"
#include "screens/settings/tabs/preset_screen.h"
#include "screens/settings/tabs/sound_screen.h"
#include "screens/settings/tabs/video_screen.h"
#include "screens/trophies/import_trophy_room_screen.h"
#include "screens/trophies/trophy_room_screen.h"
#include "screens/trophies/world_record_screen.h"

namespace {

// One function for each class in the table, all with the same signature, so that their addresses
// fit one array. The class must derive from SAppScreen and be constructible without arguments, or
// its row does not compile. Every call builds a new object, which belongs to the caller.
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
    {SScreenId::Equipment, Make<SMenuEquip>},
    {SScreenId::Inventory, Make<SInventoryScreen>},
    {SScreenId::Scope, Make<SScopeScreen>},
    {SScreenId::CoOp, Make<SCoOpMenu>},
    {SScreenId::ObjectView, Make<SObjectViewScreen>},
    // hunter/
    {SScreenId::CreatePlayer, Make<SCreatePlayerScreen>},
    {SScreenId::Statistics, Make<SStatsScreen>},
    // trophies/
    {SScreenId::TrophyRoom, Make<STrophyRoomScreen>},
    {SScreenId::ImportedTrophies, Make<SImportTrophyRoomScreen>},
    {SScreenId::WorldRecords, Make<SWorldRecordScreen>},
    // season/
    {SScreenId::SeasonCalendar, Make<SVSeasonScreen>},
    {SScreenId::BagLimits, Make<SVSBagLimits>},
    // online/
    {SScreenId::MultiMain, Make<SMultiMainScreen>},
    {SScreenId::MultiHost, Make<SMultiHostScreen>},
    {SScreenId::LanGames, Make<SMultiJoinScreen>},
    {SScreenId::InternetGames, Make<SBoneyardsScreen>},
    {SScreenId::ServerOptions, Make<SServerOptionsScreen>},
    // settings/
    {SScreenId::Settings, Make<SMenuSet>},
    {SScreenId::Presets, Make<SPresetScreen>},
    {SScreenId::Video, Make<SVideoScreen>},
    {SScreenId::Video2, Make<SVideoScreen2>},
    {SScreenId::Performance, Make<SPerformanceScreen>},
    {SScreenId::Profile, Make<SProfileScreen>},
    {SScreenId::Sound, Make<SSoundScreen>},
    {SScreenId::Controls, Make<SControlsScreen>},
    {SScreenId::Network, Make<SNetworkScreen>},
    {SScreenId::GunCalibrate, Make<SGunCalibrateScreen>},
    // info/
    {SScreenId::Credits, Make<SCreditsScreen>},
    {SScreenId::Help, Make<SHelpScreen>},
    {SScreenId::Sponsors1a, Make<SSponsorsScreen1a>},
    {SScreenId::Sponsors1b, Make<SSponsorsScreen1b>},
    {SScreenId::GameRoom, Make<SGameRoomScreen>},
};
// A row added or removed without the same change to kScreenCount stops the build. Only the number
// of rows is compared, 43 of them now: a screen listed twice in place of another would pass, so a
// new row's number has to be checked by eye.
static_assert(std::size(kScreens) == kScreenCount);

} // namespace

// The span points into the constant table and copies nothing. The table lasts as long as the
// program, so the span may be kept.
std::span<const SScreenFactory> GetScreenFactories()
{
    return kScreens;
}
