// CTolvaren5App, the application object: one run of the program from start-up through the main loop to
// its exit. It owns the hub and the main window. There is one at a time.
#pragma once

#include "app/frame/main_frame.h"
#include "app/hub/application.h"
#include "program/command_line.h"

#include <memory>
#include <string>
#include <thread>

class CConfigData;
class SGameObjects;

namespace platform {
class FolderLock;
}

class CTolvaren5App final : public SApplication {
public:
    // The working folder is the game folder. The command line is without the program's name.
    explicit CTolvaren5App(std::string_view commandLine);
    ~CTolvaren5App();
    CTolvaren5App(const CTolvaren5App&) = delete;
    CTolvaren5App& operator=(const CTolvaren5App&) = delete;

    // InitInstance, Run and ExitInstance. Returns the program's exit status.
    int Execute();
    bool HasStarted() const { return m_bInitSucceeded; }

    // Returns the former one.
    State SetState(State state);
    State RequestQuit() override;
    void QuitWithError(std::string_view message, int exitStatus) override;
    void StopRendering() override { m_bRendering = false; }
    void OnAppAbout() override;
    const char* GetMachineId() const override { return m_strMachineId.c_str(); }
    int GetDesktopHeight() const override { return m_iDesktopHeight; }

private:
    // start_up.cpp. The player has been told of a failure.
    bool InitInstance();
    bool SplashInit();
    bool PostSplashInit();
    bool CreateMainFrame();
    void ClaimGameFolder();
    bool CheckDataPath();
    void WriteDefaultConfig();
    void RunStartupScripts();
    bool StartDevices();
    void StartScreens();

    // main_loop.cpp
    void Run();
    void RunPass();
    // Whether this pass draws a frame; a dedicated server draws only a few a second.
    bool IsFrameDue();

    // application.cpp
    int ExitInstance();
    void OnLibraryFailure(const std::string& message, bool ends);
    static void SaveConfig(const CConfigData& config, std::string_view fileName);

    SCommandLine m_CommandLine;
    CMainFrame m_Frame;
    std::unique_ptr<SGameObjects> m_pHub;
    // Held for the whole run, by every program but a dedicated server.
    std::unique_ptr<platform::FolderLock> m_pFolderLock;
    bool m_bInitSucceeded = false;
    bool m_bRunning = true;
    bool m_bRendering = true;
    // The command line asks for a server, and not for a join, which comes first.
    bool m_bDedicated = false;
    bool m_bSavingAfterFailure = false;
    uint32_t m_nLastServerFrame = 0;
    State m_eState = State::Running;
    int m_iExitStatus = 0;
    int m_iDesktopHeight = 0;
    std::string m_strMachineId;
    // Reads the host's fonts from the start on; joined first when the application ends.
    std::jthread m_FontsAhead;
};

// The settings, as a console script: run at start-up and written at exit.
inline constexpr const char* kConfigFileName = "default.cfg";
