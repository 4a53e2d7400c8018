/*
 * Runs the whole program as a fibre and advances it one message-loop pass at a time. Launch starts
 * it on its own stack; each pass calls OnPass, which suspends, and Step moves the test clock and
 * resumes it. Waiting is built on Step: StepUntil polls a condition, and Settle waits for a still
 * screen or a dialog. Do leaves an action for the program's side to run in its next pass, while
 * clicks, keys and text queue host events and then settle.
 */
#include "tests/support/running_game.h"

#include "app/library/game_dll.h"
#include "hunter/choices/map_list.h"
#include "hunter/records/hunter_info.h"
#include "platform/files/path.h"
#include "platform/gpu/present.h"
#include "platform/programs/module.h"
#include "platform/surface/png.h"
#include "platform/window/message_queue.h"
#include "program/application.h"
#include "screens/equipment/inventory_screen.h"
#include "tests/support/fibre.h"
#include "tests/support/source_tree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kDialogTextId = 100;
// A slide's end is drawn, acted on, and followed by the next screen's slide, a pass each.
constexpr int kQuietPasses = 3;
constexpr int kPassesToEnd = 100;

bool IsInside(const SWindow* window, const SWindow& ancestor)
{
    while (window && window != &ancestor)
        window = window->GetParent();
    return window != nullptr;
}

} // namespace

RunningGame::RunningGame(GameLibrary kind) : folder(kind)
{
    setenv("XDG_STATE_HOME", folder.HostPath("state").c_str(), 1);
    if (kind == GameLibrary::Recording) {
        // Held for as long as this object, so the module keeps its pointer to library when the
        // program is stopped and started again. It is declared after library and so is released
        // first.
        m_pRecordingModule = std::make_unique<platform::Module>(folder.Path("Home/") + kGameLibraryName);
        if (!m_pRecordingModule->IsLoaded())
            throw std::runtime_error(m_pRecordingModule->Error());
        m_pRecordingModule->Find<void(RecordingLibrary*)>("SetRecordingLibrary")(&library);
    }
}

RunningGame::~RunningGame()
{
    Stop();
}

void RunningGame::Launch(std::string_view commandLine)
{
    Stop();
    host_events::Reset();
    platform::SetCurrentFolder(folder.Path());
    // The view may be gone by the later passes, so the fibre owns a copy. The application lives on
    // the fibre's stack, and m_pApplication is set only until Execute returns.
    m_pFibre = std::make_unique<Fibre>([this, commandLine = std::string(commandLine)] {
        CTolvaren5App application(commandLine);
        m_pApplication = &application;
        m_iExitStatus = application.Execute();
        m_pApplication = nullptr;
    });
    platform::Messages().SetPassObserver([this] { OnPass(); });
    Step();
}

bool RunningGame::Start(std::string_view commandLine)
{
    Launch(commandLine);
    // A minute of game time at 16 ms a pass, so 3750 passes at most.
    StepUntil([&] { return HasStarted() || Dialog(); }, 60'000);
    Settle();
    return IsRunning();
}

int RunningGame::Stop()
{
    if (IsRunning()) {
        platform::Messages().Post({platform::MessageId::Close});
        platform::Messages().PostQuit();
        Step(kPassesToEnd);
    }
    // Nothing can be done with a program that is stuck on its own stack.
    if (IsRunning()) {
        ADD_FAILURE() << "the program does not end when it is asked to";
        std::abort();
    }
    platform::Messages().SetPassObserver({});
    return m_iExitStatus;
}

bool RunningGame::Restart(std::string_view commandLine)
{
    EXPECT_EQ(Stop(), 0);
    return Start(commandLine);
}

bool RunningGame::IsRunning() const
{
    return m_pFibre && !m_pFibre->HasEnded();
}

bool RunningGame::HasStarted() const
{
    return m_pApplication && m_pApplication->HasStarted();
}

void RunningGame::OnPass()
{
    // Suspend returns at the next Resume, so the action runs on the program's stack, where a
    // dialog's own loop can be suspended too. It is taken out of m_action before it is called, or
    // the passes of that loop would start it again.
    if (m_pFibre->IsInside()) {
        m_pFibre->Suspend();
        if (m_action)
            std::exchange(m_action, {})();
    } else if (Dialog()) {
        // Here the test's own stack is pumping, which cannot be suspended, so a quit message is
        // posted to end the dialog's loop.
        ADD_FAILURE() << "a dialog was opened outside RunningGame::Do: " << DialogText();
        platform::Messages().PostQuit();
    }
}

void RunningGame::Step(int passes)
{
    for (int pass = 0; pass < passes && IsRunning(); ++pass) {
        m_clock.Advance(kPassMilliseconds);
        m_pFibre->Resume();
    }
}

bool RunningGame::StepUntil(const std::function<bool()>& condition, uint32_t milliseconds)
{
    for (uint32_t waited = 0; waited < milliseconds && IsRunning(); waited += kPassMilliseconds) {
        if (condition())
            return true;
        Step();
    }
    return IsRunning() && condition();
}

bool RunningGame::AwaitInRealTime(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The test clock still gains 16 ms a step, so game time runs apart from the wall clock here.
    while (!condition() && IsRunning() && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

void RunningGame::Settle()
{
    int quiet = 0;
    const SAppScreen* former = nullptr;
    StepUntil([&] {
        SAppScreen* screen = Screen();
        // A first look at a screen counts as a change, since former starts as null. With nothing
        // moving, quiet then goes 0, 1, 2, 3, 4, which takes four passes; a waiting dialog counts
        // as quiet from the first look.
        const bool moving = screen != std::exchange(former, screen) || (screen && screen->GetSlide().IsBusy());
        quiet = moving && !Dialog() ? 0 : quiet + 1;
        return quiet > kQuietPasses;
    });
}

void RunningGame::Do(std::function<void()> action)
{
    m_action = std::move(action);
    Settle();
}

void RunningGame::Open(SScreenId number)
{
    Do([number] { Hub().GetScreenManager().SetScreen(number); });
}

SWindow* RunningGame::TopWindow() const
{
    return Dialog() ? static_cast<SWindow*>(Dialog()) : Screen();
}

std::string RunningGame::DialogText() const
{
    // Control falls back to the current screen, so without a dialog it could find an unrelated
    // control of that id.
    const SWindow* text = Dialog() ? Control(kDialogTextId) : nullptr;
    return text ? text->GetText() : std::string();
}

void RunningGame::Click(int id)
{
    const SWindow* control = Control(id);
    ASSERT_TRUE(control) << "no control " << id;
    const SPoint centre = control->GetRect().Center();
    SWindow* root = control->GetParent();
    // Climbs to the window right below the top one, or stops at the top one itself, and hit-tests
    // from there. The hit may be a part of the control, which IsInside accepts.
    while (root != TopWindow() && root->GetParent() != TopWindow())
        root = root->GetParent();
    ASSERT_TRUE(IsInside(root->HitTest(centre), *control)) << "control " << id << " is hidden or covered";
    ClickAt(centre);
}

void RunningGame::ClickAt(SPoint point, host_events::Button button)
{
    host_events::MoveTo(point);
    Step();
    host_events::ButtonDown(button);
    Step(2);
    host_events::ButtonUp(button);
    Settle();
}

void RunningGame::Press(SDL_Scancode key)
{
    host_events::KeyDown(key);
    Step(2);
    host_events::KeyUp(key);
    Settle();
}

void RunningGame::Type(std::string_view text)
{
    host_events::Type(text);
    Settle();
}

void RunningGame::Answer(int button)
{
    ASSERT_TRUE(Dialog()) << "no dialog waits";
    Click(button);
}

std::string RunningGame::Console(std::string_view line)
{
    // A line that opens a dialog returns with this still empty, as ExecuteLine has not finished.
    // The answer goes to a member because it may arrive after Console has returned.
    m_consoleAnswer.clear();
    Do([this, line = std::string(line)] { m_consoleAnswer = Hub().ExecuteLine(line); });
    return m_consoleAnswer;
}

SHunterInfo& RunningGame::MakeHunter(std::string_view name)
{
    SGameObjects& hub = Hub();
    auto& inventory = *hub.GetScreenManager().GetScreen<SInventoryScreen>(SScreenId::Inventory);
    SHunterInfo& hunter =
        *inventory.CreateHunterWithEquipment(name, "SinglePlayer", hub.GetGameLibrary().GetObjectList());
    hunter.m_bNeedsDefaultEquipment = false;
    hub.GetMapList().BuildMapList();
    hub.GetMapList().SetCurrentMap(0);
    return hunter;
}

const platform::Surface& RunningGame::Picture() const
{
    return *platform::LastPresentedPicture();
}

void RunningGame::SavePng(std::string_view name) const
{
    const std::filesystem::path pictures = std::filesystem::path(BuiltFile("../pictures")).lexically_normal();
    std::filesystem::create_directories(pictures);
    platform::SavePng(Picture(), platform::FromHostPath((pictures / name).string() + ".png"));
}
