// SGameScreen: the hunt from its start to its end, and the mouse. Drawing is in game_screen_drawing.cpp.
#include "screens/hunt/game_screen.h"

#include "actors/scene/actor_world.h"
#include "actors/session/game_items.h"
#include "app/callbacks/callbacks.h"
#include "app/frame/main_frame.h"
#include "app/graphics/graphics.h"
#include "app/hub/application.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "app/screens/screen_manager.h"
#include "audio/manager/sound.h"
#include "core/archive/exceptions.h"
#include "core/settings/config_data.h"
#include "core/text/text.h"
#include "hunter/records/hunter_info.h"
#include "input/input_object.h"
#include "platform/system/clock.h"
#include "platform/window/desktop.h"
#include "ui/screen_bases/render_callbacks.h"
#include "world/renderer/parser.h"

DEFINE_CLASS_RECORD(SGameScreen, SAppScreen, 1);

namespace {

constexpr int kMaxErrorLength = 1024;
// EndGame looks here when it does not end the hunt. Running and Over are included, although it
// first tries to end the hunt in those states.
constexpr SGameState kLeavableStates[] = {
    SGameState::Idle,    SGameState::SetUpEarly,  SGameState::SetUpLate, SGameState::Starting,
    SGameState::Running, SGameState::PastRunning, SGameState::Over,
};

struct SessionStart {
    SSessionCommand command;
    // Points to a string literal, so it stays valid after StartFor has returned and can still be
    // shown in an error message.
    const char* step;
};

SessionStart StartFor(SGameType type)
{
    switch (type) {
    case SGameType::OnlineHost: return {SSessionCommand::StartHost, "(Session_Init_Host)"};
    case SGameType::OnlineGuest: return {SSessionCommand::StartJoin, "(Session_Init_Join)"};
    // A season starts here too: its own data has already been restored by RestoreSeason, and the
    // session itself is a single player's.
    default: return {SSessionCommand::StartSingle, "(Session_Init_Single)"};
    }
}

void SetUpLibrary(SGameDLL& library)
{
    const platform::LocalTime date = platform::ToLocalTime(Hub().GetGameItems().m_pHuntWorld->m_tCalendar);
    library.SetProperty("Date", FormatText("%d/%d/%d", date.month, date.day, date.year));
    // There may be no renderer, and the library's properties are set all the same.
    if (SParser* renderer = Hub().GetRenderer()) {
        renderer->SetActorDescCallback(RenderActorCallback);
        renderer->SetActorEnumCallback(EnumViewModelCallback);
        // What a menu's 3D view left is no part of a hunt; a library with a choice of its own sets it later.
        renderer->SetDateRangeCallback(WeighDateRange);
    }
    const CConfigData& config = Hub().GetConfig();
    library.SetProperty("GameTimeSpeed", config.system.sys_timescale);
    library.SetProperty("AutoSnapDeer", config.system.sys_autosnapdeer);
    library.SetProperty("ServerDangerousAnimals", config.server.srv_dangerousanimals);
}

void RestoreSeason(SGameDLL& library)
{
    // The hunter is read from the file before the season is taken from him, so the hunt starts
    // from what was last saved. Without a hunter, the world and the hunted time stay as they are.
    Hub().LoadHunterFile();
    if (const SHunterInfo* hunter = Hub().GetCurrentHunter()) {
        hunter->m_Season.RestoreWorld();
        library.SetProperty("TimeHunted", hunter->m_Season.m_iTimeHunted);
    }
}

void SaveSeasonProgress(SGameDLL& library)
{
    if (SHunterInfo* hunter = Hub().GetCurrentHunter())
        hunter->SaveSeasonProgress(library.GetPropertyInt("TimeHunted"));
}

SScreenId ChooseNextScreen()
{
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    // A new trophy goes before the type of game: in a season it leads to the trophy room and not
    // to the calendar. Who plays as a deer goes to the main menu instead.
    if (hunter && hunter->m_bNewTrophy)
        return hunter->m_bPlaysAsDeer ? SScreenId::MainMenu : SScreenId::TrophyRoom;
    return Hub().GetGameType() == SGameType::Season ? SScreenId::SeasonCalendar : SScreenId::MainMenu;
}

} // namespace

bool SGameScreen::IsDedicatedServer()
{
    return Hub().GetGameLibrary().GetPropertyInt("ServerDedicated") != 0;
}

void SGameScreen::OnEnter()
{
    m_Mouse.BeginHunt();
    SAppScreen::OnEnter();
    ReleaseUnsharedSounds();
    Hub().GetInput().GetKeyboard().SetEnabled(true);
    Hub().GetGraphics().SetWorldPass(false);
    // An end state left from the last hunt could match the library's state in OnUpdate, and would
    // close the new hunt at once.
    m_oEndState.reset();
    m_bExitRequested = m_bSoundsStarted = m_bRefused = false;
    Refresh();

    // StartSession takes this pointer by reference and moves it on, so the handler below can tell
    // how far the start had come.
    const char* step = "(Setting up the game screen)";
    try {
        if (SScreen* content = GetContentWindow())
            content->SetDrawBackground(false);
        EndRendererSession();
        FitToDisplay();
        // Without a loaded library no session starts, and that is not reported as a refusal.
        if (Hub().GetGameLibrary().IsLoaded())
            StartSession(step);
        m_Mouse.FindClickActions();
    } catch (const SUserException&) {
        ReportRefusal(step);
    }
}

void SGameScreen::StartSession(const char*& step)
{
    SGameDLL& library = Hub().GetGameLibrary();
    // Each step is named before it is tried, so that an exception finds the name of the work that
    // failed.
    step = "(Setting up the game dll)";
    SetUpLibrary(library);
    if (Hub().GetGameType() == SGameType::Season) {
        step = "(Setting up the season info)";
        RestoreSeason(library);
    }
    const SessionStart start = StartFor(Hub().GetGameType());
    step = start.step;
    // No result is checked here, unlike with TrySessionCommand: a failure has to come as an
    // exception, which OnEnter catches.
    library.SessionCommand(start.command);
}

void SGameScreen::ReportRefusal(std::string_view step)
{
    // One character longer than the length passed on, and filled with zeros, so the text stays
    // terminated even when all 1024 characters are used. If it stays empty, the general message
    // below is shown.
    char reason[kMaxErrorLength + 1] = {};
    Hub().GetGameLibrary().GetLastSessionError(reason, kMaxErrorLength);
    const std::string text = std::string(step) + "\n" + (*reason ? reason : "Unknown error occured.");
    m_bRefused = true;
    RemoveFinishedLayouts();

    // Nobody could answer the box, and nobody could start another hunt.
    if (IsDedicatedServer() && !platform::HasDisplay())
        return Hub().GetApplication().QuitWithError(text, EXIT_FAILURE);
    Hub().GetGraphics().MessageBox(text, SMessageKind::Ok, this);
    Hub().GetScreenManager().SetScreen(IsOnline(Hub().GetGameType()) ? SScreenId::MultiMain : SScreenId::HuntSettings);
}

void SGameScreen::OnUpdate()
{
    SAppScreen::OnUpdate();
    SGameDLL& library = Hub().GetGameLibrary();
    m_Mouse.PollButtons();
    Hub().GetGameItems().m_pHuntWorld->UpdateCamera(SActorWorld::kUnchanged);
    // The start is carried on from here, one tick for each update, until the library leaves the
    // Starting state.
    if (library.GetState() == SGameState::Starting)
        library.TrySessionCommand(SSessionCommand::Tick);
    RemoveFinishedLayouts();

    // An empty m_oEndState equals no state, so the hunt goes on until EndGame sets one. After End
    // that is Idle, and the screen waits here until the library reaches it.
    if (library.GetState() != m_oEndState)
        return;
    if (IsDedicatedServer())
        Hub().GetMainFrame()->PostClose();
    else
        Hub().GetScreenManager().SetScreen(ChooseNextScreen());
}

// After a refusal the hunt goes on, and the player may try again.
void SGameScreen::EndGame()
{
    SGameDLL& library = Hub().GetGameLibrary();
    const SGameState state = library.GetState();
    bool ended = false;
    // With an end already under way, a second call does not end the hunt again; it falls to the
    // branch below and leaves.
    if (!m_oEndState && (state == SGameState::Running || state == SGameState::Over)) {
        // The hunted time is read from the library before End is sent, while the hunt that counted
        // it is still there.
        if (Hub().GetGameType() == SGameType::Season)
            SaveSeasonProgress(library);
        if (library.TrySessionCommand(SSessionCommand::End))
            m_oEndState = SGameState::Idle;
        // Set even when the library refuses to end, so the hunter is saved in that case as well.
        ended = true;
    } else if (std::ranges::count(kLeavableStates, state) != 0) {
        if (library.TrySessionCommand(SSessionCommand::Leave))
            m_oEndState = library.GetState();
    }
    CbSetInputCapture(false);
    // After the end, which hands over the hunt's results: every hunt is kept, whatever comes after it. With
    // the mouse free, for the box that tells of a failure.
    if (ended)
        Hub().SaveHunterFile();
}

void SGameScreen::OnLeave()
{
    Hub().GetSound().ReleaseGameBuffers();
    ClearLayouts();
    DeleteViewModel();
    m_ViewModel.SetMode(SViewModelSlot::kOff);
    // The hunt may have turned the keyboard off, and the next screen needs it; OnEnter does the
    // same for the hunt.
    Hub().GetInput().GetKeyboard().SetEnabled(true);
    Hub().GetGameLibrary().ReleaseMultiplayer();
    EndRendererSession();
    RestoreSize640x480();
    SAppScreen::OnLeave();
}

void SGameScreen::EndRendererSession()
{
    Hub().GetGameItems().EndRendererSession();
}

bool SGameScreen::SetViewModel(uint8_t mode, int index, const float* rectangle)
{
    m_ViewModel.SetMode(mode);
    m_ViewModel.LoadModel(index);
    // Must point to at least as many floats as m_afViewRect holds. With null the mode and the
    // model still change, the earlier rectangle stays, and the answer is false.
    if (rectangle)
        std::copy_n(rectangle, m_ViewModel.m_afViewRect.size(), m_ViewModel.m_afViewRect.begin());
    return rectangle != nullptr;
}

void SGameScreen::OnMouseMove(uint32_t flags, SPoint point)
{
    Refresh();
    // The hunt is offered the mouse first, and the window gets only what the hunt does not take.
    // The other mouse handlers keep the same order.
    if (!m_Mouse.SendMove(point))
        SWindow::OnMouseMove(flags, point);
}

void SGameScreen::OnLButtonDown(uint32_t flags, SPoint point)
{
    Refresh();
    if (m_Mouse.SendButton(SHuntButton::Left, true, point))
        return;
    SWindow::OnLButtonDown(flags, point);
    // Click actions run on the press, and only on one that the hunt has not taken; the release
    // handlers have no such step.
    ClickAt(point, SHuntButton::Left);
}

void SGameScreen::OnRButtonDown(uint32_t flags, SPoint point)
{
    Refresh();
    if (m_Mouse.SendButton(SHuntButton::Right, true, point))
        return;
    SWindow::OnRButtonDown(flags, point);
    ClickAt(point, SHuntButton::Right);
}

void SGameScreen::OnLButtonUp(uint32_t flags, SPoint point)
{
    Refresh();
    if (!m_Mouse.SendButton(SHuntButton::Left, false, point))
        SWindow::OnLButtonUp(flags, point);
}

void SGameScreen::OnRButtonUp(uint32_t flags, SPoint point)
{
    Refresh();
    if (!m_Mouse.SendButton(SHuntButton::Right, false, point))
        SWindow::OnRButtonUp(flags, point);
}

void SGameScreen::ClickAt(SPoint point, SHuntButton button)
{
    m_Mouse.ClickAt(point, button, GetContentWindow());
}

bool SGameScreen::SendStartPosition()
{
    m_Mouse.SendStartPosition();
    // The answer is true whatever came of sending, so a caller cannot learn from it whether the
    // position arrived.
    return true;
}
