// The application object's main loop. Presenting a frame is what paces it.
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "app/messages/message_handler.h"
#include "app/screens/screen_manager.h"
#include "audio/manager/sound.h"
#include "core/archive/exceptions.h"
#include "input/input_object.h"
#include "platform/system/clock.h"
#include "platform/window/message_queue.h"
#include "program/application.h"
#include "ui/controls/text_focus.h"

namespace {

// In place of the wait for the display, while there is none. As that wait does, it counts what the pass has
// taken already, so that a game library which waited for its network meanwhile is not held up once more.
constexpr int64_t kBlindPassMicroseconds = 16'000;
// A dedicated server's window only shows how its game goes. A few pictures a second say as much as
// sixty, which on a software rasteriser would keep a core busy while nobody plays.
constexpr uint32_t kServerFrameMilliseconds = 250;

// A step that the game library refuses ends its stage, and the pass goes on.
template <class Work>
void RunStage(SLoopStage stage, Work work)
{
    const auto start = static_cast<uint32_t>(GetMilliseconds());
    try {
        work();
    } catch (const SUserException&) {
    }
    Hub().GetStageTimes().SetMilliseconds(static_cast<int>(stage), static_cast<int>(GetMilliseconds() - start));
}

} // namespace

void CTolvaren5App::Run()
{
    SStageTimingTable& times = m_pHub->GetStageTimes();
    times.Start();
    platform::StartQuitDeadline();
    while (m_bRunning) {
        RunStage(SLoopStage::Total, [&] { RunPass(); });
        times.EndPass();
    }
}

bool CTolvaren5App::IsFrameDue()
{
    if (!m_bDedicated)
        return true;
    const uint32_t now = platform::Ticks();
    if (now - m_nLastServerFrame < kServerFrameMilliseconds)
        return false;
    m_nLastServerFrame = now;
    return true;
}

void CTolvaren5App::RunPass()
{
    SGameObjects& hub = *m_pHub;
    const int64_t passStart = platform::Microseconds();
    RunStage(SLoopStage::Input, [&] {
        if (bool hadMessages; hub.GetMsgHandler().PumpMessages(hadMessages)) {
            hub.GetInput().SetTyping(IsTypingOn(hub.GetScreenManager().GetCurrentScreen()));
            hub.GetInput().Update();
        }
    });
    if (m_eState == State::Quitting)
        return;

    RunStage(SLoopStage::Library, [&] { hub.GetGameLibrary().Update(); });
    RunStage(SLoopStage::Screen, [&] {
        if (SAppScreen* screen = hub.GetScreenManager().GetCurrentScreen())
            screen->OnUpdate();
    });
    RunStage(SLoopStage::Render, [&] {
        if (m_bRendering && hub.GetGraphics().IsDeviceReady() && IsFrameDue())
            hub.GetGraphics().RenderChangedFrame();
        else
            platform::SleepMicroseconds(passStart + kBlindPassMicroseconds - platform::Microseconds());
    });
    RunStage(SLoopStage::Sound, [&] { hub.GetSound().Update(); });
}
