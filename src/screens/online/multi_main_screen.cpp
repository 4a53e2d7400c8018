/*
 * Keeps one connection choice, which decides where Host and Join lead, and writes it to the
 * configuration on leaving. Choose applies a choice in one go to the member, the hub, the
 * description and the check. LAN and GameSpy players go on to a list of games. An Internet player
 * stays in a loop that asks for an address, passes it to the library and reads back the sessions
 * found; the first one's settings become library properties before the hunt settings open.
 */
#include "screens/online/multi_main_screen.h"

#include "app/dialogs/transparant_dialog.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "core/settings/config_data.h"
#include "platform/network/interfaces.h"
#include "screens/common/control_values.h"
#include "screens/common/online_game.h"

namespace {

using Screen = SMultiMainScreen;

constexpr SButtonLabel kLabels[] = {
    {Screen::kBack, "Back"},          {Screen::kHost, "Host"}, {Screen::kJoin, "Join"},
    {Screen::kGameSpy, "GameSpy", 7}, {Screen::kLan, "LAN"},   {Screen::kInternet, "Internet"},
};

// From kGameSpy on.
constexpr struct {
    // Choose finds an entry by id minus kGameSpy, so the order must follow the ids: kInternet,
    // 4002, takes entry 2.
    SConnectionKind kind;
    std::string_view description;
} kChoices[] = {
    {SConnectionKind::GameSpy, "Join one of the many servers available on GameSpy!"},
    {SConnectionKind::Lan, "Have a Tolvaren 5 LAN party!"},
    {SConnectionKind::Internet, "Play a private game with your friends across the internet!"},
};

bool IsChoice(int id)
{
    return id >= Screen::kGameSpy && id <= Screen::kInternet;
}

int32_t& StoredChoice()
{
    return Hub().GetConfig().system.sys_lastmultitype;
}

} // namespace

SMultiMainScreen::SMultiMainScreen()
{
    // Matches the first value of m_iConnectionChoice, until OnEnter brings back the stored one.
    Hub().SetConnectionKind(SConnectionKind::Lan);
}

SScreenId SMultiMainScreen::GetJoinListScreen() const
{
    switch (GetJoinMode()) {
    case kGameSpy: return SScreenId::InternetGames;
    case kLan: return SScreenId::LanGames;
    // kInternet has no list of games, so it leads back to this screen.
    default: return SScreenId::MultiMain;
    }
}

void SMultiMainScreen::OnEnter()
{
    SAppScreen::OnEnter();
    // Choose indexes a table without a check, so a stored value outside 4000 to 4002, such as 0,
    // is replaced by kGameSpy first.
    Choose(IsChoice(StoredChoice()) ? StoredChoice() : kGameSpy);
    LabelButtons(kLabels);
}

void SMultiMainScreen::OnLeave()
{
    StoredChoice() = m_iConnectionChoice;
    SAppScreen::OnLeave();
}

// The connection check may put up a message or a question, so it comes last in the conditions: LAN
// play does not trigger it, nor does a click on another control.
void SMultiMainScreen::OnClick(int id)
{
    if (IsChoice(id))
        Choose(id);
    else if (id == kBack)
        SwitchToScreen(HunterPlaysAsDeer() ? SScreenId::MainMenu : SScreenId::Equipment);
    else if (id == kHost && (IsLanSelected() || CheckInternetConnection()))
        Host();
    else if (id == kJoin && (IsLanSelected() || CheckInternetConnection()))
        Join();
}

void SMultiMainScreen::Choose(int choice)
{
    m_iConnectionChoice = choice;
    Hub().SetConnectionKind(kChoices[choice - kGameSpy].kind);
    SetControlText(*this, kDescription, kChoices[choice - kGameSpy].description);
    ShowCheck(*this, choice, true);
}

void SMultiMainScreen::Host()
{
    Hub().SetGameType(SGameType::OnlineHost);
    // Set to "0" as well, so that a "1" from an earlier hosting does not remain.
    Hub().GetGameLibrary().SetProperty("GameSpy", m_iConnectionChoice == kGameSpy ? "1" : "0");
    SwitchToScreen(SScreenId::MultiHost);
}

void SMultiMainScreen::Join()
{
    SScreenId next = IsLanSelected() ? SScreenId::LanGames : SScreenId::InternetGames;
    if (m_iConnectionChoice == kInternet) {
        if (!FindGameByAddress())
            return;
        next = SScreenId::HuntSettings;
    }
    Hub().SetGameType(SGameType::OnlineGuest);
    SwitchToScreen(next);
}

// Asks until there is a game to join, or the player gives up.
bool SMultiMainScreen::FindGameByAddress()
{
    // The dialog opens with the last address filled in, so a retry needs only a correction.
    while (AskHostAddress()) {
        if (ApplyFoundSessionSettings()) {
            std::string mapText;
            GetFoundSessionMapText(mapText);
            AdoptMapAndSeason(mapText);
            return true;
        }
        ShowMessage("A multiplayer game was not found at that address. Double check the address, or wait a moment "
                    "for the game to begin, and try again.");
    }
    return false;
}

bool SMultiMainScreen::CheckInternetConnection()
{
    if (platform::IsNetworkConnected())
        return true;
    // A local address without a connection is taken as a sure no; only when both are lacking is
    // the player asked.
    if (!platform::LocalAddress().empty()) {
        ShowMessage("You must be connected to the internet to continue.");
        return false;
    }
    // The host cannot tell.
    constexpr std::string_view kQuestion =
        "You must be connected to the internet. \t\t\tIf you are connected now, click 'YES'. "
        "\t\t\tIf you are not connected or are unsure, click 'NO'";
    return Hub().GetGraphics().MessageBox(kQuestion, SMessageKind::YesNo, this) == kDialogOk;
}

bool SMultiMainScreen::AskHostAddress()
{
    STransparantDialog dialog(kScreenGroup, "IP_PASS");
    dialog.SetParent(this);
    WhitenCarets(dialog.GetContent());
    dialog.SetControlText(kAddressEdit, m_strLastAddress);
    dialog.SetControlText(kPasswordEdit, {});
    MaskPassword(dialog.FindControl(kPasswordEdit));
    if (SWindow* address = dialog.FindControl(kAddressEdit))
        address->SetFocus();
    // Cancel leaves the remembered address and the library's properties untouched.
    if (dialog.DoModal(&Hub().GetGraphics().GetFrameDC()) != kDialogOk)
        return false;

    m_strLastAddress = dialog.GetControlText(kAddressEdit);
    SendJoinProperties(m_strLastAddress, "TCP");
    // Set even when empty, which replaces the password of an earlier attempt.
    Hub().GetGameLibrary().SetProperty("Password", dialog.GetControlText(kPasswordEdit));
    return true;
}

// AskHostAddress must have set the address before this. With several sessions, the first one alone
// decides the settings.
bool SMultiMainScreen::ApplyFoundSessionSettings()
{
    SGameDLL& library = Hub().GetGameLibrary();
    const SSessionList* sessions = library.GetAvailableSessions(SSessionKind::Internet);
    if (!sessions || sessions->empty())
        return false;

    const uint32_t flags = sessions->front().gameFlags;
    library.SetProperty("ServerGameType", static_cast<int>(sessions->front().gameType));
    library.SetProperty("ServerAmbientAnimals", static_cast<int>(flags & SSessionEntry::kAmbientAnimals));
    library.SetProperty("ServerDangerousAnimals", static_cast<int>(flags & SSessionEntry::kDangerousAnimals));
    library.SetProperty("ServerValidArms", static_cast<int>(flags & SSessionEntry::kArmsMask));

    const std::optional<std::string> missing = FindMissingArms(flags);
    if (missing)
        ShowMessage("You need one of these arms type" + *missing);
    return !missing;
}

void SMultiMainScreen::GetFoundSessionMapText(std::string& mapText)
{
    // The text stays as it came when no name has the separator; when several do, the last one
    // wins.
    if (const SSessionList* sessions = Hub().GetGameLibrary().GetAvailableSessions(SSessionKind::Internet))
        for (const SSessionEntry& session : *sessions)
            if (session.name.find(SSessionEntry::kNameSeparator) != std::string::npos)
                mapText = SplitMapText(session.name);
}
