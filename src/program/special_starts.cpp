/*
 * Sets up an online hunt from what the lobby or the command line says, and then changes the
 * screen. Settings travel to the game library as named text properties, while the hunter, the kind
 * of game and the hunt's settings go to the hub. Both ways of joining go through JoinAsGuest; the
 * dedicated server picks a hunter to hold its settings, then the area, then sends its identity and
 * rules. The order matters where a later step reads what an earlier one stored, as the skill tag
 * does with the host's name.
 */
#include "program/special_starts.h"

#include "app/callbacks/callbacks.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "app/screens/screen_manager.h"
#include "core/settings/config_data.h"
#include "hunter/choices/hunt_settings.h"
#include "hunter/choices/map_list.h"
#include "hunter/records/hunter_list.h"
#include "platform/system/message_box.h"
#include "program/command_line.h"
#include "screens/common/online_game.h"
#include "screens/equipment/inventory_screen.h"

#include <algorithm>

namespace {

constexpr struct {
    const char* key;
    const char* property;
} kServerRules[] = {
    {"srv_clean", "ServerCleanMode"},
    {"srv_death", "ServerShootHunters"},
    {"srv_flood", "ServerFloodLimit"},
    {"srv_game", "ServerGameType"},
    {"srv_kills", "ServerKillLimit"},
    {"srv_time", "ServerTimeLimit"},
    {"srv_autokick", "AutoKickPlayerKillers"},
    {"srv_autoban", "AutoBanPlayerKillers"},
    {"srv_skilllevel", "SkillLevel"},
    {"srv_validarms", "ServerValidArms"},
    {"srv_ambientanimals", "ServerAmbientAnimals"},
    {"srv_dangerousanimals", "DangerousAnimals"},
};

std::string GetText(SCommandLine& commandLine, std::string_view key, const std::string& fallback = {})
{
    // GetValue leaves the quotes in, so +name "Big Bob" comes out here as Big Bob. The fallback is
    // stripped in the same way.
    return StripQuotes(commandLine.GetValue(key).value_or(fallback));
}

// "-1", for a limit that is off, is 0 to the library.
std::string GetRule(SCommandLine& commandLine, std::string_view key)
{
    // A rule that is not given is sent as 0 as well. Only the exact text -1 is changed; other
    // values pass as typed.
    const std::string value = commandLine.GetValue(key).value_or("0");
    return value == "-1" ? "0" : value;
}

// A port is the text after the colon: empty for the library's own, or a number the network can use.
bool IsPortText(std::string_view port)
{
    constexpr int kLastPort = 65535;
    // Five digits at most keep the number small enough to parse, and the range then settles it:
    // 65535 passes, 65536 and 0 do not. A sign or a blank fails the digit test.
    const bool digits = port.size() <= 5 && std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; });
    return port.empty() || (digits && ParseInt(port) >= 1 && ParseInt(port) <= kLastPort);
}

// These starts skip the main menu, which would otherwise have read the areas; a join needs them.
void JoinAsGuest(SHunterInfo* hunter)
{
    SGameObjects& hub = Hub();
    hub.GetMapList().BuildMapList();
    hub.GetGameLibrary().SetProperty("ServerType", "TCP");
    hub.SetCurrentHunter(hunter);
    hub.SetGameType(SGameType::OnlineGuest);
    hub.GetScreenManager().SetScreen(hub.NeedGunCalibration() ? SScreenId::GunCalibrate : SScreenId::Hunt);
}

SHunterInfo* FindOrMakeHunter(std::string_view name)
{
    if (SHunterInfo* hunter = Hub().LoadHunterFile()->FindHunter(name))
        return hunter;
    auto* inventory = Hub().GetScreenManager().GetScreen<SInventoryScreen>(SScreenId::Inventory);
    return inventory->CreateHunterWithEquipment(name, "Multiplayer", Hub().GetGameLibrary().GetObjectList());
}

// The hunt's settings are kept in a hunter, so a server needs one too.
SHunterInfo& GetServersHunter()
{
    // An empty list gets a blank hunter, which is made current, so that the last line has one to
    // return.
    SHunterInfoList& hunters = *Hub().LoadHunterFile();
    if (hunters.IsEmpty())
        Hub().SetCurrentHunter(hunters.AddTail(std::make_unique<SHunterInfo>()));
    return *Hub().GetCurrentHunter();
}

// The area is the one named by +map, or else the one the hunter already holds. The hunter is given
// that name before the current area is set, so a different name afterwards means that another area
// took its place, and the box tells which.
void ChooseServersHunt(SCommandLine& commandLine, SHunterInfo& hunter)
{
    SMapList& maps = Hub().GetMapList();
    const std::string map = GetText(commandLine, "map", hunter.GetMapFile());
    maps.BuildMapList();
    CbSetMapName(map.c_str());
    hunter.SetMapFile(map);
    maps.SetCurrentMap(maps.GetCurrentMapIndex());
    if (commandLine.GetValue("map") && !EqualsNoCase(hunter.GetMapFile(), map))
        platform::ShowMessageBox(FormatText("+map %s: there is no such area in Maps; the hunt is in %s.", map.c_str(),
                                            hunter.GetMapFile().c_str()));

    // The two keys are crossed, and servers' start scripts rely on it.
    Hub().GetHuntSettings().SetTimeOfDay(ParseInt(GetText(commandLine, "date")));
    Hub().GetHuntSettings().SetSeason(ParseInt(GetText(commandLine, "time")));
}

void SendServerIdentity(SCommandLine& commandLine, SGameDLL& library)
{
    library.SetProperty("Host", GetText(commandLine, "name", "DedicatedHost"));
    if (const std::optional<std::string> password = commandLine.GetValue("password"))
        library.SetProperty("password", StripQuotes(*password));
    library.SetProperty("ServerType", commandLine.GetValue("type").value_or("TCP"));
    // Only the first character counts: 1 and 10 both turn this on, while a quoted 1 does not,
    // because the quotes are still there.
    if (commandLine.GetValue("gamespy").value_or("").starts_with('1')) {
        Hub().SetConnectionKind(SConnectionKind::GameSpy);
        library.SetProperty("GameSpy", "1");
    }
    library.SetProperty("MOTD", GetText(commandLine, "MOTD", "MOTD.txt"));
}

void SendServerRules(SCommandLine& commandLine, SGameDLL& library)
{
    // Unlike the rules in the table, this one falls back to the configured number of players and
    // not to 0.
    const std::string usualMaxPlayers = std::to_string(Hub().GetConfig().server.srv_maxplayers);
    library.SetProperty("MaxPlayers", commandLine.GetValue("srv_maxplayers").value_or(usualMaxPlayers));
    for (const auto& rule : kServerRules)
        library.SetProperty(rule.property, GetRule(commandLine, rule.key));

    if (commandLine.HasSwitch("srv_log"))
        library.SetProperty("ServerLogFile", "TQ5Server.log");
    // Comes after srv_log, so that a name given here replaces the usual one. All double quotes are
    // removed, not just an outer pair.
    if (std::optional<std::string> logFile = commandLine.GetValue("srv_logfile")) {
        std::erase(*logFile, '"');
        library.SetProperty("ServerLogFile", *logFile);
    }
}

void TagHostWithSkill(SGameDLL& library)
{
    // Both properties are read back from the library, so this has to follow SendServerIdentity and
    // SendServerRules. A second call would put a second tag before the name.
    const std::string_view tag = GetSkillTag(library.GetPropertyInt("SkillLevel"));
    library.SetProperty("Host", std::string(tag) + library.GetPropertyText("Host"));
}

} // namespace

void StartFromLobby()
{
    SGameObjects& hub = Hub();
    SHunterInfo* named = hub.LoadHunterFile()->FindHunter(hub.GetGameLibrary().GetPropertyText("Hunter"));
    if (SHunterInfo* hunter = named ? named : hub.GetCurrentHunter())
        JoinAsGuest(hunter);
    else
        hub.GetScreenManager().SetScreen(SScreenId::CreatePlayer);
}

void ConnectFromCommandLine(SCommandLine& commandLine)
{
    const std::string address = commandLine.GetValue("connect").value_or("");
    const size_t colon = address.find(':');
    const std::string name = GetText(commandLine, "name");
    // An address of host: passes and leaves the port to the library; host alone and :2302 are
    // refused.
    if (colon == std::string::npos || colon == 0 || name.empty()) {
        platform::ShowMessageBox("+connect needs an address with a colon, as host:port or host:, and a +name.");
        return;
    }
    // Checked before the first property is set, so a refused address leaves the library as it was
    // and the screen that start-up chose in place.
    if (!IsPortText(address.substr(colon + 1))) {
        platform::ShowMessageBox(
            FormatText("+connect %s: the port must be a number from 1 to 65535.", address.c_str()));
        return;
    }

    SGameDLL& library = Hub().GetGameLibrary();
    library.SetProperty("Join", address.substr(0, colon));
    library.SetProperty("Hunter", name);
    if (const std::string password = GetText(commandLine, "password"); !password.empty())
        library.SetProperty("Password", password);
    // From host:2302 the library gets host as Join and 2302 here; from host: it gets no port at
    // all.
    if (const std::string port = address.substr(colon + 1); !port.empty())
        library.SetProperty("ServerQueryPort", port);
    JoinAsGuest(FindOrMakeHunter(name));
}

void StartDedicatedServer(SCommandLine& commandLine)
{
    SGameObjects& hub = Hub();
    SGameDLL& library = hub.GetGameLibrary();
    library.SetProperty("ServerDedicated", "1");
    SHunterInfo& hunter = GetServersHunter();
    hub.SetGameType(SGameType::OnlineHost);
    ChooseServersHunt(commandLine, hunter);
    SendServerIdentity(commandLine, library);
    SendServerRules(commandLine, library);
    // The same text that went out as SkillLevel, so that the hunter and the library agree.
    hunter.SetSkillLevel(ParseInt(GetRule(commandLine, "srv_skilllevel")));

    // The first screen lets go of the renderer before that is replaced. A failure has been reported, and
    // does not stop the server.
    if (SAppScreen* screen = hub.GetScreenManager().GetCurrentScreen())
        screen->OnLeave();
    hub.GetGraphics().SetFullscreen(true, false);
    hub.GetGraphics().InitDisplayWithFallback(
        "Could not initialize hardware accelerator.\nHardware Initialization may fail for many reasons.\n\n"
        "You can attempt to correct this by:\n"
        "1.  Switching your desktop to 32-bit color depth.\n"
        "2.  Running the game in Full Screen mode.\n"
        "        (set gfx_fullscreen = 1 in your default.cfg file)\n"
        "3.  Rebooting your system.\n");

    TagHostWithSkill(library);
    hub.GetScreenManager().SetScreen(SScreenId::Hunt);
}
