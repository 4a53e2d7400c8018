#include "program/application.h"

#include "app/dialogs/about_dialog.h"
#include "app/hub/game_objects.h"
#include "audio/waves/wave_player.h"
#include "core/settings/config_data.h"
#include "platform/files/file.h"
#include "platform/files/folder_lock.h"
#include "platform/files/path.h"
#include "platform/system/message_box.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "program/machine_id.h"

#include <cstdlib>

CTolvaren5App::CTolvaren5App(std::string_view commandLine)
    : m_CommandLine(commandLine), m_strMachineId(kUnknownMachineId)
{
    m_CommandLine.Tokenize();
    m_bDedicated = m_CommandLine.HasSwitch("dedicated") && !m_CommandLine.GetValue("connect");
}

CTolvaren5App::~CTolvaren5App() = default;

int CTolvaren5App::Execute()
{
    // Whatever goes wrong unforeseen, the player's hunters and settings are still saved.
    try {
        m_bInitSucceeded = InitInstance();
        if (m_bInitSucceeded)
            Run();
    } catch (const std::exception& error) {
        QuitWithError(error.what(), EXIT_FAILURE);
    }
    return ExitInstance();
}

int CTolvaren5App::ExitInstance()
{
    StopWaveFile();
    if (platform::Window* window = m_Frame.GetWindow())
        window->ConfineCursor(std::nullopt);
    if (!m_bInitSucceeded)
        return EXIT_FAILURE;

    m_pHub->LeaveScreens();
    if (m_pHub->WritesPlayerFiles())
        SaveConfig(m_pHub->GetConfig(), kConfigFileName);
    // A dedicated server borrows a hunter for its settings, and does not keep it.
    m_pHub->SaveHunterFile();
    m_pHub->Shutdown();
    return m_iExitStatus;
}

// The hunters are saved at once, as a library in an unknown state may yet crash. Nothing has changed
// them before the main loop, and saving can show a box whose wait runs the library again.
void CTolvaren5App::OnLibraryFailure(const std::string& message, bool ends)
{
    if (m_bInitSucceeded && !m_bDedicated && !std::exchange(m_bSavingAfterFailure, true)) {
        m_pHub->SaveHunterFile();
        m_bSavingAfterFailure = false;
    }
    if (ends)
        QuitWithError(message, EXIT_FAILURE);
}

void CTolvaren5App::SaveConfig(const CConfigData& config, std::string_view fileName)
{
    try {
        config.Save(fileName);
    } catch (const platform::FileError& error) {
        platform::ShowMessageBox(FormatText("Could not save to %s  [%d]", platform::ShownPath(fileName).c_str(),
                                            static_cast<int>(error.GetCause())));
    }
}

SApplication::State CTolvaren5App::SetState(State state)
{
    return std::exchange(m_eState, state);
}

SApplication::State CTolvaren5App::RequestQuit()
{
    m_bRunning = false;
    return SetState(State::Quitting);
}

void CTolvaren5App::QuitWithError(std::string_view message, int exitStatus)
{
    if (m_iExitStatus != EXIT_SUCCESS)
        return;
    m_iExitStatus = exitStatus != EXIT_SUCCESS ? exitStatus : EXIT_FAILURE;
    platform::ShowMessageBox(message);
    RequestQuit();
    // For any modal loop that runs inside the main one.
    platform::Messages().PostQuit();
}

void CTolvaren5App::OnAppAbout()
{
    CAboutDlg().DoModal();
}
