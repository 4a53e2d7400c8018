// The application object's start-up, in its two stages: up to the end of the splash, and from there to the
// first screen.
#include "actors/session/game_items.h"
#include "app/dialogs/progress_dialog.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "app/messages/message_handler.h"
#include "app/screens/screen_manager.h"
#include "audio/manager/sound.h"
#include "core/archive/exceptions.h"
#include "core/bindings/default_bindings.h"
#include "core/console/command_interpreter.h"
#include "core/settings/config_data.h"
#include "display/device/draw_drivers.h"
#include "display/fonts/font.h"
#include "hunter/records/hunter_list.h"
#include "input/input_object.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "platform/files/folder_lock.h"
#include "platform/files/installation.h"
#include "platform/files/path.h"
#include "platform/sound/sound_device.h"
#include "platform/surface/native_font.h"
#include "platform/system/clock.h"
#include "platform/system/message_box.h"
#include "platform/system/random.h"
#include "platform/window/desktop.h"
#include "platform/window/window.h"
#include "program/application.h"
#include "program/callback_table.h"
#include "program/machine_id.h"
#include "program/registration.h"
#include "program/screen_table.h"
#include "program/special_starts.h"
#include "program/splash.h"
#include "ui/screen_bases/screen_fonts.h"

namespace {

constexpr const char* kTitle = "Tolvaren 5";
constexpr int kSplashWithSound = 2;
constexpr int kFastestProfile = 0;
constexpr const char* kFolderInUse = "Tolvaren 5 is already running on this game folder.\n"
                                     "This one will save no hunters, trophies or settings.";

// Always false.
bool Refuse(std::string_view reason)
{
    platform::ShowMessageBox(reason);
    return false;
}

bool RefuseFile(const std::string& fileName)
{
    return Refuse(FormatText("Error loading file: %s", platform::ShownPath(fileName).c_str()));
}

bool CheckDisc(const platform::Installation& installation)
{
    const std::string path = installation.Text("CDPath", "C:\\");
    if (path.empty()) {
        return Refuse("Unable to retrieve CD-ROM path from the registry\n\t\t\t\t\t\t\t"
                      "Please Insert the Tolvaren 5 CD into the Drive and re-install the game.\n\t\t\t\t\t\t\t"
                      "(You may need to run \"Setup\" manually by way of Windows Explorer)\n\t\t\t\t\t\t\t"
                      "Press OK to Terminate this application.");
    }
    if (!platform::Exists(path + (path.ends_with('\\') ? "tq5.cat" : "\\tq5.cat"))) {
        return Refuse("Unable to locate program files on CD\n\t\t\t\t\t\t\t"
                      "Please Insert the Tolvaren 5 CD into the Drive and Try again.\n\t\t\t\t\t\t\t"
                      "Press OK to Terminate this application.");
    }
    return true;
}

bool OpenCatalog(SGameObjects& hub)
{
    try {
        hub.CreateCatalog();
        return true;
    } catch (const SArchiveException&) {
        return RefuseFile(SGameObjects::kCatalogFileName);
    }
}

// The sound output opens on a thread of its own while the main thread makes the window, the splash and the
// settings. What the start has not taken of it is dropped when the start ends, however it ends.
class SSoundOutputAhead {
public:
    SSoundOutputAhead() { platform::SoundDevice::OpenAhead(); }
    ~SSoundOutputAhead() { platform::SoundDevice::DropOpenedAhead(); }
    SSoundOutputAhead(const SSoundOutputAhead&) = delete;
    SSoundOutputAhead& operator=(const SSoundOutputAhead&) = delete;
};

} // namespace

bool CTolvaren5App::InitInstance()
{
    const SSoundOutputAhead soundAhead;
    // Its first text, as in the system test's box, would otherwise wait for the host's fonts.
    m_FontsAhead = std::jthread(platform::NativeFont::Prepare);
    RegisterAllClasses();
    platform::SeedRandom(static_cast<uint32_t>(platform::CalendarTime()));
    // A new identifier is flushed to disk while the window and the splash are made, and kept before the game
    // library, which asks for it, is loaded.
    SPendingMachineId machineId = ReadMachineId();
    m_pHub = std::make_unique<SGameObjects>(*this);
    if (!CreateMainFrame())
        return false;
    ClaimGameFolder();
    ShowSplashBitmap(*m_Frame.GetWindow(), kSplashWithSound);
    m_strMachineId = machineId.Take();

    try {
        return SplashInit() && PostSplashInit();
    } catch (const SUserException&) {
        return false;
    } catch (const SMemoryException&) {
        return Refuse("Out of memory loading TQ5");
    } catch (const platform::FileError& error) {
        return RefuseFile(error.GetPath());
    }
}

// After the main window, so that the box is a window of the program's.
void CTolvaren5App::ClaimGameFolder()
{
    // A server writes none of the player's files, so that it can run beside a player on one folder.
    if (m_bDedicated)
        return m_pHub->SetWritesPlayerFiles(false);
    // The folder of the player's files, wherever it really lies.
    m_pFolderLock = std::make_unique<platform::FolderLock>(platform::CurrentFolder());
    if (m_pFolderLock->IsHeldElsewhere()) {
        m_pHub->SetWritesPlayerFiles(false);
        platform::ShowMessageBox(kFolderInUse);
    }
}

bool CTolvaren5App::CreateMainFrame()
{
    m_pHub->SetMainFrame(&m_Frame);
    m_pHub->GetMsgHandler().SetFrame(&m_Frame);
    return m_Frame.Create(kTitle,
                          [](const platform::Message& message) { return Hub().GetMsgHandler().WindowProc(message); });
}

bool CTolvaren5App::SplashInit()
{
    if (!CheckDataPath())
        return false;
    m_pHub->LoadGameLibrary(FillCallbackTable,
                            [this](const std::string& message, bool ends) { OnLibraryFailure(message, ends); });
    RunStartupScripts();

    CSystemData& system = m_pHub->GetConfig().system;
    m_iDesktopHeight = platform::DesktopSize().height;
    if (m_iDesktopHeight <= kScreenSize.height)
        system.sys_fullscreen = 1;
    PlaySplashMovies(system.sys_fullscreen == 1);
    DropSplashMessages();

    m_pHub->SetupPaths();
    m_pHub->LoadDefaultBindings();
    return true;
}

bool CTolvaren5App::CheckDataPath()
{
    const platform::Installation& installation = m_pHub->GetInstallation();
    if (installation.Number("CDInstall") != 0 && !CheckDisc(installation))
        return false;
    if (!SGraphics::CheckDirectDraw7())
        return false;
    if (!platform::Exists(kConfigFileName))
        WriteDefaultConfig();
    return true;
}

void CTolvaren5App::WriteDefaultConfig()
{
    CConfigData config;
    config.bindings = &m_pHub->GetInput().GetSettings();
    config.ApplyProfile(kFastestProfile);
    SInputs::SetDefaultBindings(config.bindings, SInputs::Layout::Arrows);
    SaveConfig(config, kConfigFileName);
}

void CTolvaren5App::RunStartupScripts()
{
    SString output;
    for (const char* script : {kConfigFileName, "startup.cfg"})
        m_pHub->GetInterpreter().ExecuteFile(script, output);

    CConfigData& config = m_pHub->GetConfig();
    config.graphics.OnScriptsLoaded();
    if (config.cfg_sysprofile < 0) {
        const SProgress progress;
        config.ApplyProfile(DetectSystemProfile());
    }
}

bool CTolvaren5App::PostSplashInit()
{
    if (!StartDevices())
        return false;
    StartScreens();

    if (m_CommandLine.GetValue("connect")) {
        ConnectFromCommandLine(m_CommandLine);
    } else if (m_bDedicated) {
        StartDedicatedServer(m_CommandLine);
    }
    return true;
}

bool CTolvaren5App::StartDevices()
{
    SGameObjects& hub = *m_pHub;
    CConfigData& config = hub.GetConfig();
    hub.GetSwitches().enhancedCpu = config.system.sys_enhancedcpu != 0;
    hub.GetInput().Create(*config.bindings);
    if (!OpenCatalog(hub))
        return false;
    hub.GetSound().Init(hub.GetCatalog(), &config.sound, hub.GetGameItems().m_pSoundNames.get());

    if (SDXDrawDrivers::Instance().Enumerate() != 0)
        return Refuse("No display with 3D graphics was found.\nTolvaren 5 needs OpenGL 3.3.");
    config.graphics.gfx_software = 0;
    return hub.GetGraphics().StartDisplay();
}

void CTolvaren5App::StartScreens()
{
    SGameObjects& hub = *m_pHub;
    SScreenManager& screens = hub.GetScreenManager();
    screens.SetFactories(GetScreenFactories());
    screens.Init(m_Frame.GetWindow(), m_CommandLine.HasSwitch("dedicated"));
    screens.WaitForLock();

    const bool lobbyLaunched = hub.GetGameLibrary().GetPropertyInt("LobbyLaunched") == 1;
    if (!lobbyLaunched) {
        hub.GetGameLibrary().ReleaseMultiplayer();
        screens.SetScreen(hub.LoadHunterFile()->IsEmpty() ? SScreenId::CreatePlayer : SScreenId::MainMenu);
    }

    SGraphics& graphics = hub.GetGraphics();
    if (graphics.IsFullScreen())
        m_Frame.GetWindow()->ConfineCursor(SRect::At({}, kScreenSize));
    graphics.LoadCursor(hub.GetConfig().graphics.gfx_cursor);
    graphics.SetGlobalFont("GlobalFont1");
    // As the menus leave it, so that the console and the boxes look the same before any of them is shown.
    if (SFont* font = graphics.GetGlobalFont())
        font->SetSpaceTrim(kMenuSpaceTrim);
    hub.GetMsgHandler().CreateConsole();
    // The start's fonts are made, and the sheets they read would only take memory for the rest of the run.
    SFont::ForgetReadSheets();

    if (lobbyLaunched)
        StartFromLobby();
}
