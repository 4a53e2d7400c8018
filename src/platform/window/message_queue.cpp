#include "platform/window/message_queue.h"

#include "platform/system/clock.h"
#include "platform/window/event_pump.h"
#include "platform/window/window.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <ctime>
#include <signal.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

constexpr uint32_t kShortestTimerPeriod = 10;
constexpr uint32_t kIdleWait = 1;
// A signal of its own, so that no timer of the host's libraries is taken for the deadline.
const int kDeadlineSignal = SIGRTMIN;

std::atomic<bool> g_signalled = false;
// Armed by the first signal. A host that gives no timer has no deadline. The busy deadline counts the time that
// the main thread spends running, so that a loop starved by a loaded machine, or waiting for its next pass, is
// not taken for one that never looks; the orderly end's counts the clock's.
timer_t g_deadline;
timer_t g_busyDeadline;
bool g_hasDeadline = false;
bool g_hasBusyDeadline = false;
itimerspec g_deadlineTime{};
itimerspec g_orderlyEndTime{};
// Until the program looks at its messages, a signal has the orderly end's time: the start ends by itself.
std::atomic<bool> g_looksAtMessages = false;
// The first signal, with which the deadline ends the program.
volatile std::sig_atomic_t g_quitSignal = 0;

void OnSignal(int signal)
{
    g_signalled = true;
    if (g_quitSignal == 0) {
        g_quitSignal = signal;
        if (g_hasDeadline)
            timer_settime(g_deadline, 0, &g_orderlyEndTime, nullptr);
        if (g_hasBusyDeadline && g_looksAtMessages)
            timer_settime(g_busyDeadline, 0, &g_deadlineTime, nullptr);
    }
}

// Only what a signal handler may call: the program ends as the signal itself would have ended it.
void OnDeadline(int)
{
    constexpr char kNote[] = "Tolvaren 5: ended at once, as it did not close in time after a signal.\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kNote, sizeof kNote - 1);
    const int signal = g_quitSignal;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    _exit(128 + signal);
}

itimerspec TimerSpec(std::chrono::milliseconds after)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(after);
    return {.it_interval = {},
            .it_value = {static_cast<time_t>(seconds.count()),
                         static_cast<long>(std::chrono::nanoseconds(after - seconds).count())}};
}

// The queue has seen the signal, so the program is ending in order: it may take longer than a program that
// never looks, as it saves the player's settings on the way.
void GiveTheOrderlyEndItsTime()
{
    if (g_quitSignal == 0)
        return;
    constexpr itimerspec kDisarmed{};
    if (g_hasBusyDeadline)
        timer_settime(g_busyDeadline, 0, &kDisarmed, nullptr);
    if (g_hasDeadline)
        timer_settime(g_deadline, 0, &g_orderlyEndTime, nullptr);
}

bool Holds(const std::deque<Message>& messages, const Message& message)
{
    return std::ranges::find(messages, message) != messages.end();
}

} // namespace

std::optional<Message> MessageQueue::Peek()
{
    if (std::exchange(m_bPassEnded, false) && m_passObserver)
        m_passObserver();
    Refill();
    m_bPassEnded = m_messages.empty() && !m_bQuitPending;
    if (!m_messages.empty())
        return m_messages.front();
    return m_bQuitPending ? std::optional(Message{MessageId::Quit}) : std::nullopt;
}

std::optional<Message> MessageQueue::Take()
{
    const std::optional<Message> message = Peek();
    if (m_messages.empty()) {
        m_bQuitPending = false;
    } else {
        m_messages.pop_front();
        TrackKeys(*message);
    }
    return message;
}

Message MessageQueue::Get()
{
    for (;; Sleep(kIdleWait)) {
        if (const std::optional<Message> message = Take())
            return *message;
    }
}

void MessageQueue::Post(const Message& message)
{
    const bool followsMove = !m_messages.empty() && m_messages.back().id == MessageId::MouseMove;
    if (message.id == MessageId::MouseMove && followsMove)
        m_messages.back() = message;
    else if (message.id != MessageId::Paint || !Holds(m_messages, message))
        m_messages.push_back(message);
}

void MessageQueue::Notify(const Message& notice)
{
    if (m_notices.empty() || m_notices.back() != notice)
        m_notices.push_back(notice);
}

intptr_t MessageQueue::Dispatch(const Message& message)
{
    // Both are called through a copy, since either may replace itself.
    const auto timer =
        message.id == MessageId::Timer ? m_timers.find(static_cast<int>(message.wParam)) : m_timers.end();
    if (timer != m_timers.end() && timer->second.routine) {
        const TimerRoutine routine = timer->second.routine;
        routine();
        return 0;
    }
    const Procedure procedure = m_procedure;
    return procedure ? procedure(message) : DefaultProcedure(message);
}

intptr_t MessageQueue::DefaultProcedure(const Message& message)
{
    Window* window = Window::Main();
    if (message.id == MessageId::SetCursor && window)
        window->ShowCursor(true);
    if (message.id == MessageId::Close) {
        if (window)
            window->Hide();
        Dispatch({MessageId::Destroy});
        PostQuit();
    }
    return 0;
}

void MessageQueue::SetTimer(int id, uint32_t periodMilliseconds, TimerRoutine routine)
{
    KillTimer(id);
    m_timers[id] = {std::max(periodMilliseconds, kShortestTimerPeriod), Ticks(), std::move(routine)};
}

bool MessageQueue::KillTimer(int id)
{
    std::erase(m_messages, Message{MessageId::Timer, id});
    return m_timers.erase(id) > 0;
}

void MessageQueue::Clear()
{
    m_messages.clear();
    m_notices.clear();
    m_timers.clear();
    m_keysDown.reset();
    m_bQuitPending = false;
}

void MessageQueue::Refill()
{
    if (m_messages.empty())
        EventPump::Get().Pump();
    if (g_signalled.exchange(false)) {
        PostQuit();
        GiveTheOrderlyEndItsTime();
    }
    while (!m_notices.empty()) {
        const Message notice = m_notices.front();
        m_notices.pop_front();
        Dispatch(notice);
    }
    // Timers yield to everything else, so that a slow handler cannot keep Quit waiting.
    if (m_messages.empty() && !m_bQuitPending)
        QueueDueTimers();
}

void MessageQueue::QueueDueTimers()
{
    const uint32_t now = Ticks();
    for (auto& [id, timer] : m_timers) {
        const uint32_t elapsed = now - timer.start;
        if (elapsed >= timer.period) {
            timer.start = now - elapsed % timer.period;
            m_messages.push_back({MessageId::Timer, id});
        }
    }
}

void MessageQueue::TrackKeys(const Message& message)
{
    const bool down = message.id == MessageId::KeyDown || message.id == MessageId::SysKeyDown;
    if (down || message.id == MessageId::KeyUp || message.id == MessageId::SysKeyUp)
        m_keysDown[static_cast<uint8_t>(message.wParam)] = down;
}

MessageQueue& Messages()
{
    static MessageQueue queue;
    return queue;
}

void QuitOnSignals(std::chrono::milliseconds deadline, std::chrono::milliseconds orderlyEnd)
{
    struct sigaction ending = {};
    ending.sa_handler = OnDeadline;
    sigaction(kDeadlineSignal, &ending, nullptr);
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = kDeadlineSignal;
    g_deadlineTime = TimerSpec(deadline);
    g_orderlyEndTime = TimerSpec(orderlyEnd);
    // A child that a fork made has none of its parent's timers.
    if (g_hasDeadline)
        timer_delete(g_deadline);
    if (g_hasBusyDeadline)
        timer_delete(g_busyDeadline);
    g_hasDeadline = timer_create(CLOCK_MONOTONIC, &event, &g_deadline) == 0;
    g_hasBusyDeadline = timer_create(CLOCK_THREAD_CPUTIME_ID, &event, &g_busyDeadline) == 0;
    g_quitSignal = 0;
    g_looksAtMessages = false;

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void StartQuitDeadline()
{
    g_looksAtMessages = true;
}

bool QuitSignalPending()
{
    return g_signalled || g_quitSignal != 0;
}

} // namespace platform
