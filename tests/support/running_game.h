// The real program inside the test's process, on a private game folder, a test clock and so a fixed seed.
//
//     RunningGame game;
//     ASSERT_TRUE(game.Start());
//     game.MakeHunter("Ann");
//     game.Open(SScreenId::Inventory);
//     game.Click(kAddButton);
//     EXPECT_EQ(game.DialogText(), "You cannot carry any more.");
//     game.Answer(kDialogOk);
//     game.SavePng("inventory");
//
// The program runs on a stack of its own, and stands still between two passes while the test looks at it.
// That holds for every loop that pumps messages, so a modal dialog just stays open until it is answered.
// The test may call into the program through Hub(); a call that can open a dialog goes through Do.
#pragma once

#include "app/hub/game_objects.h"
#include "app/screens/screen_manager.h"
#include "platform/system/clock.h"
#include "tests/support/game_folder_copy.h"
#include "tests/support/host_events.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/recording_library.h"
#include "ui/windows/dialog.h"

class CTolvaren5App;
class Fibre;

namespace platform {
class Module;
class Surface;
} // namespace platform

class RunningGame {
public:
    static constexpr uint32_t kPassMilliseconds = 16;

    // Only makes the folder, so that the test can change it before Start.
    explicit RunningGame(GameLibrary library = GameLibrary::Sample);
    ~RunningGame();

    // Starting and stopping -----------------------------------------------------------------------

    // Until the first screen has settled, or a dialog waits. False when the program has ended instead.
    bool Start(std::string_view commandLine = {});
    // Only until the first pass, which may be a splash movie's.
    void Launch(std::string_view commandLine = {});
    // Closes the window, unless it has ended already. Returns the exit status; the hub is gone then.
    int Stop();
    bool Restart(std::string_view commandLine = {});
    bool IsRunning() const;
    // The main loop has been reached.
    bool HasStarted() const;

    // Time ----------------------------------------------------------------------------------------

    void Step(int passes = 1);
    void Wait(uint32_t milliseconds) { Step((milliseconds + kPassMilliseconds - 1) / kPassMilliseconds); }
    // False when that much of the game's time has passed, or it has ended, first.
    bool StepUntil(const std::function<bool()>& condition, uint32_t milliseconds = 10'000);
    // For what lives in real time, such as a server in another process or a download: steps until the
    // condition holds, the game ends, or a minute has passed on the wall clock.
    bool AwaitInRealTime(const std::function<bool()>& condition);
    // Until no slide runs and no change of screen follows, or a dialog waits.
    void Settle();
    // Runs it inside the next pass, and settles. When it opens a dialog it ends only once that is answered.
    void Do(std::function<void()> action);

    // Screens and dialogs -------------------------------------------------------------------------

    void Open(SScreenId number);
    SScreenId ScreenNumber() const { return Hub().GetScreenManager().GetCurrentNumber(); }
    template <class Class = SAppScreen>
    Class* Screen() const
    {
        return Hub().GetScreenManager().GetCurrentScreen<Class>();
    }
    // The one that waits, or null.
    SDialog* Dialog() const { return SDialog::GetRunning(); }
    // Of a message or input box; empty when none waits.
    std::string DialogText() const;
    // Of the dialog that waits, or else of the current screen. Null when there is none of that id and class.
    template <class Class = SWindow>
    Class* Control(int id) const
    {
        return TopWindow() ? TopWindow()->FindChild<Class>(id) : nullptr;
    }

    // The player. Each sends real events, and settles ------------------------------------------------

    // The test fails when the control is missing, hidden or covered.
    void Click(int id);
    void ClickAt(SPoint point, host_events::Button button = host_events::Button::Left);
    void Press(SDL_Scancode key);
    void Type(std::string_view text);
    // With kDialogOk or kDialogCancel. The test fails when no dialog waits.
    void Answer(int button);

    // Shortcuts -----------------------------------------------------------------------------------

    // Runs a console line through Do, and returns its answer.
    std::string Console(std::string_view line);
    // The current one from now on: with the first body and skin, the default equipment and the
    // first area, as if made on the first screen.
    SHunterInfo& MakeHunter(std::string_view name = "Ann");

    // The last one that was presented.
    const platform::Surface& Picture() const;
    // As build/<preset>/pictures/<name>.png.
    void SavePng(std::string_view name) const;

    GameFolderCopy folder;
    // In use with GameLibrary::Recording. It lasts over a restart.
    RecordingLibrary library;
    // The host's message boxes.
    MessageBoxRecorder systemBoxes;

private:
    void OnPass();
    SWindow* TopWindow() const;

    platform::TestClock m_clock;
    std::unique_ptr<platform::Module> m_pRecordingModule;
    std::unique_ptr<Fibre> m_pFibre;
    CTolvaren5App* m_pApplication = nullptr;
    std::function<void()> m_action;
    std::string m_consoleAnswer;
    int m_iExitStatus = 0;
};
