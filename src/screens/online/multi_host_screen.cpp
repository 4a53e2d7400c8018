/*
 * Fills in the form for hosting an online game and hands the result to the game library. Entering
 * shows the hunter's host name and password, applies the defaults of the saved game type and then
 * shows the saved form. "Next" checks that the hunter has the arms, saves the form to the server
 * data, sends it to the library and goes on to the hunt settings. Saving must come before sending,
 * because the limits and rules are sent from the server data and not from the controls. The arms
 * and ambient animal choices are kept in members between clicks.
 */
#include "screens/online/multi_host_screen.h"

#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "app/online/scrambled_text.h"
#include "app/screens/screen_manager.h"
#include "hunter/records/hunter_info.h"
#include "platform/network/interfaces.h"
#include "platform/system/random.h"
#include "screens/common/control_values.h"
#include "screens/common/online_game.h"
#include "screens/online/multi_main_screen.h"

namespace {

using Screen = SMultiHostScreen;

// As UnscrambleText takes them, in capitals.
constexpr std::string_view kScrambledWords[] = {"JYGO",   "WLMX", "GNYHM", "IHZ[HYK", "HZZOVSL", "GYRX",
                                                "\\MTWJ", "WPYX", "TMWW",  "HEQR",    "]GTQKX",  "JWTTWKS["};
constexpr std::string_view kMaskSymbols = "!@#$%&";

constexpr int kCompetitiveMinutes = 15;
constexpr int kUsualFloodLimit = 5;

constexpr SButtonLabel kLabels[] = {
    {Screen::kBack, "Back"},
    {Screen::kNext, "Next"},
    {Screen::kNoSwearing, "No Swearing", 5},
    {Screen::kSafetyWarning, "Safety Warning", 5},
    {Screen::kEventLog, "Keep Event Log", 5},
    {Screen::kTimeLimitOn, "Time Limit", -5},
    {Screen::kKillLimitOn, "Kill Limit", -5},
    {Screen::kFloodLimitOn, "Flood Limit", -5},
    {Screen::kOpenHunt, "Open Hunt"},
    {Screen::kCompetitive, "Competitive"},
    {Screen::kKickShooters, "Kick Player Shooters", 12},
    {Screen::kBanShooters, "Ban Player Shooters", 10},
    {Screen::kMuzzle, "Muzzle"},
    {Screen::kArchery, "Archery"},
    {Screen::kAllArms, "All Sporting Arms"},
    {Screen::kAmbientAnimals, "Ambient Animal"},
};

// Each check box with the setting it stands for. The base class gets this table, so a plain on/off
// setting needs only a line here and a label above.
constexpr SServerSwitch kSwitches[] = {
    {Screen::kNoSwearing, &CServerData::srv_clean},
    {Screen::kSafetyWarning, &CServerData::srv_death},
    {Screen::kEventLog, &CServerData::srv_log},
    {Screen::kKickShooters, &CServerData::srv_autokickplayerkillers},
    {Screen::kBanShooters, &CServerData::srv_autobanplayerkillers},
};

// Each has a name of its own for the setters below, and kLimits gathers them for the base class. A
// new limit must be added to kLimits and, if the library is to hear of it, to kLimitProperties.
constexpr SServerLimit kTime{Screen::kTimeLimitOn, Screen::kTimeLimit, &CServerData::srv_time};
constexpr SServerLimit kKills{Screen::kKillLimitOn, Screen::kKillLimit, &CServerData::srv_kills};
constexpr SServerLimit kFlood{Screen::kFloodLimitOn, Screen::kFloodLimit, &CServerData::srv_flood};
constexpr SServerLimit kLimits[] = {kTime, kKills, kFlood};

using Property = std::pair<std::string_view, SServerSetting>;

// For the library, a limit that is off is 0.
constexpr Property kLimitProperties[] = {
    {"ServerTimeLimit", &CServerData::srv_time},
    {"ServerKillLimit", &CServerData::srv_kills},
    {"ServerFloodLimit", &CServerData::srv_flood},
};
// These are sent exactly as they are saved, unlike the limits, which are kept from going below 0.
constexpr Property kRuleProperties[] = {
    {"ServerCleanMode", &CServerData::srv_clean},
    {"AutoKickPlayerKillers", &CServerData::srv_autokickplayerkillers},
    {"AutoBanPlayerKillers", &CServerData::srv_autobanplayerkillers},
    {"ServerGameType", &CServerData::srv_game},
    {"ServerShootHunters", &CServerData::srv_death},
    {"MaxPlayers", &CServerData::srv_maxplayers},
    {"ServerAmbientAnimals", &CServerData::srv_ambientanimals},
    {"ServerValidArms", &CServerData::srv_validarms},
};

constexpr auto kOpenHuntGame = static_cast<int32_t>(SOnlineGameType::OpenHunt);
constexpr auto kCompetitiveGame = static_cast<int32_t>(SOnlineGameType::Competitive);

// Empty when no log is kept. When one is kept without a name of its own, it gets the default name.
std::string GetLogFileName(const CServerData& server)
{
    if (!server.srv_log)
        return {};
    return server.srv_logfile.empty() ? "TQ5Server.log" : server.srv_logfile;
}

} // namespace

SMultiHostScreen::SMultiHostScreen() : SServerFormScreen({kSwitches, kLimits, kMaxPlayers, true})
{
    // The words are unscrambled once here, so that FilterWords can search for them at each change
    // of the name.
    for (const std::string_view word : kScrambledWords)
        m_astrFilterWords.push_back(UnscrambleText(word).ToString());
}

void SMultiHostScreen::OnEnter()
{
    SAppScreen::OnEnter();
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    // Without a hunter the controls stay unlabelled and the game type is not changed.
    if (!hunter)
        return;
    LabelButtons(kLabels);
    ShowNameAndPassword(*hunter);
    Hub().SetGameType(SGameType::OnlineHost);

    CServerData& server = GetServerData();
    // Any saved type other than Competitive counts as Open Hunt.
    ApplyGameTypeDefaults(server.srv_game == kCompetitiveGame ? kCompetitive : kOpenHunt);
    ShowForm();
    // Comes after ShowForm, so the Open Hunt defaults have the last word over the saved values.
    // Clearing the flag keeps the next visit from doing the same.
    if (server.srv_defaults == 1) {
        server.srv_defaults = 0;
        server.srv_game = kOpenHuntGame;
        ApplyGameTypeDefaults(kOpenHunt);
    }
}

// Friends who join over the Internet must be told the address, so there it is the name.
void SMultiHostScreen::ShowNameAndPassword(const SHunterInfo& hunter)
{
    // A hunter without a host name gets the address on a local network too.
    const bool byAddress = hunter.m_strHostName.empty() || Hub().GetConnectionKind() == SConnectionKind::Internet;
    const std::string name = byAddress ? platform::LocalAddress() : hunter.m_strHostName;
    SetControlText(*this, kServerName, name);
    MaskPassword(FindControl(kPassword));
    SetControlText(*this, kPassword, hunter.m_strHostPassword);
    // A game cannot be hosted without a name. OnOtherNotify keeps to the same rule while the
    // player types.
    EnableControl(*this, kNext, !name.empty());
}

// Takes kOpenHunt or kCompetitive and checks that one alone. Kicking and banning are switched off
// and the limits set anew: Competitive gets 15 minutes and Open Hunt 0, and both get no kill limit
// and a flood limit of 5. The arms and the ambient animals are shown as last chosen, whichever
// type is picked.
void SMultiHostScreen::ApplyGameTypeDefaults(int id)
{
    ShowCheck(*this, kKickShooters, false);
    ShowCheck(*this, kBanShooters, false);
    for (const int type : {kOpenHunt, kCompetitive}) {
        ShowCheck(*this, type, type == id);
        // One who plays as a deer cannot change the game type.
        EnableControl(*this, type, !HunterPlaysAsDeer());
    }
    for (const int arms : {kMuzzle, kArchery, kAllArms}) {
        ShowCheck(*this, arms, arms == m_iArmsChoice);
        EnableControl(*this, arms, true);
    }
    ShowCheck(*this, kAmbientAnimals, m_bAmbientAnimals);
    SetTimeLimit(id == kCompetitive ? kCompetitiveMinutes : 0);
    SetKillLimit(0);
    SetFloodLimit(kUsualFloodLimit);
}

void SMultiHostScreen::SetTimeLimit(int minutes)
{
    SetLimit(kTime, minutes);
}

void SMultiHostScreen::SetKillLimit(int kills)
{
    SetLimit(kKills, kills);
}

void SMultiHostScreen::SetFloodLimit(int lines)
{
    SetLimit(kFlood, lines);
}

// Turns the chosen button into the mask that is saved and checked against the hunter's arms.
// Whatever is neither kMuzzle nor kArchery allows all arms.
uint32_t SMultiHostScreen::GetArmsMask() const
{
    switch (m_iArmsChoice) {
    case kMuzzle: return SSessionEntry::kMuzzleLoaders;
    case kArchery: return SSessionEntry::kArchery;
    default: return SSessionEntry::kArmsMask;
    }
}

void SMultiHostScreen::OnClick(int id)
{
    switch (id) {
    case kBack: SwitchToScreen(SScreenId::MultiMain); break;
    case kNext: GoOn(); break;
    case kOpenHunt:
    // A click on a game type throws away the limits that were entered, even if that type was
    // chosen already.
    case kCompetitive: ApplyGameTypeDefaults(id); break;
    case kMuzzle:
    case kArchery:
    case kAllArms: m_iArmsChoice = id; break;
    case kAmbientAnimals: m_bAmbientAnimals = IsControlChecked(*this, id); break;
    // The switches and limits of the tables above have no case here and are left to the base
    // class.
    default: SServerFormScreen::OnClick(id); break;
    }
}

void SMultiHostScreen::OnOtherNotify(int id, int code)
{
    if (id != kServerName || code != kNotifyEditChanged)
        return;
    std::string name = GetControlText(kServerName);
    FilterWords(name);
    // Written back only when the filter has changed something, so ordinary typing is not
    // disturbed. Should writing cause another notification, that one finds the name already
    // filtered and ends there.
    if (name != GetControlText(kServerName))
        SetControlText(*this, kServerName, name);
    EnableControl(*this, kNext, !name.empty());
}

// Replaces each letter of a found word with a random symbol, so the text keeps its length: a word
// of four letters at index 3 changes the characters 3 to 6.
void SMultiHostScreen::FilterWords(std::string& text) const
{
    for (const std::string& word : m_astrFilterWords)
        for (size_t at; (at = FindNoCase(text, word)) != std::string::npos;)
            for (char& letter : std::span(text).subspan(at, word.size()))
                letter = kMaskSymbols[platform::Random() % kMaskSymbols.size()];
}

void SMultiHostScreen::GoOn()
{
    SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!hunter)
        return;
    // Stops before anything is saved or sent. A deer carries no arms into the hunt, so what is
    // missing does not hold him back.
    if (const std::optional<std::string> missing = FindMissingArms(GetArmsMask()); missing && !HunterPlaysAsDeer())
        return ShowMessage("You need this arm type" + *missing + "for these settings");
    SaveServerSettings();
    SendServerSettings(*hunter);
    SwitchToScreen(SScreenId::HuntSettings);
}

void SMultiHostScreen::SaveServerSettings()
{
    CServerData& server = GetServerData();
    // If neither box is checked, the game type saved before stays.
    if (IsControlChecked(*this, kOpenHunt))
        server.srv_game = kOpenHuntGame;
    if (IsControlChecked(*this, kCompetitive))
        server.srv_game = kCompetitiveGame;
    SaveForm();
    // These two are in neither kSwitches nor kLimits, so they are saved here by hand.
    server.srv_ambientanimals = m_bAmbientAnimals;
    server.srv_validarms = static_cast<int32_t>(GetArmsMask());
}

void SMultiHostScreen::SendServerSettings(SHunterInfo& hunter)
{
    // The hunter keeps the name as typed. Only the library gets it with the skill tag in front, so
    // the tag does not pile up from one game to the next.
    hunter.SetHostSettings(GetControlText(kServerName), GetControlText(kPassword));
    const auto* entry = Hub().GetScreenManager().GetScreen<SMultiMainScreen>(SScreenId::MultiMain);

    SGameDLL& library = Hub().GetGameLibrary();
    library.SetProperty("Host", std::string(GetSkillTag(hunter.GetSkillLevel())) + GetControlText(kServerName));
    library.SetProperty("Hunter", hunter.m_strName);
    library.SetProperty("Password", GetControlText(kPassword));
    // Without the main multiplayer screen, or with LAN not selected on it, the game is hosted over
    // TCP.
    library.SetProperty("ServerType", entry && entry->IsLanSelected() ? "LAN" : "TCP");

    const CServerData& server = GetServerData();
    // A negative limit goes out as 0, which is off, and one of 20 goes out as 20.
    for (const auto& [name, setting] : kLimitProperties)
        library.SetProperty(name, std::max(server.*setting, 0));
    for (const auto& [name, setting] : kRuleProperties)
        library.SetProperty(name, server.*setting);
    // Sent even when no log is kept, so a name from an earlier game does not stay in the property.
    library.SetProperty("ServerLogFile", GetLogFileName(server));
}
