// The window's message queue. Any loop may pump it, also one that runs inside a message's handler.
//
// Input, Paint, Timer and posted messages wait in the queue. The window's own notices (Move, focus,
// activation, SetCursor, the close button's Close) do not: Peek and Take hand them straight to the
// window procedure, so that a loop which drops messages cannot lose them.
// Typing needs no translation step: a Char already follows its KeyDown.
#pragma once

#include "platform/window/key.h"
#include "platform/window/message.h"

#include <bitset>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace platform {

class MessageQueue {
public:
    using Procedure = std::function<intptr_t(const Message&)>;
    using TimerRoutine = std::function<void()>;

    // The next message, left in the queue or taken from it. Neither waits.
    std::optional<Message> Peek();
    std::optional<Message> Take();
    // Takes the next message, and waits for one if need be.
    Message Get();

    void Post(const Message& message);
    // Quit comes when the messages before it have been taken.
    void PostQuit() { m_bQuitPending = true; }

    // Runs a timer's routine when it has one; gives every other message to the window procedure.
    intptr_t Dispatch(const Message& message);
    // Without a procedure, messages get DefaultProcedure.
    void SetProcedure(Procedure procedure) { m_procedure = std::move(procedure); }
    // Close hides the window, sends Destroy and posts Quit; SetCursor shows the host's pointer.
    intptr_t DefaultProcedure(const Message& message);

    // Starts or replaces the periodic timer with that id. Missed periods come as one message.
    void SetTimer(int id, uint32_t periodMilliseconds, TimerRoutine routine = {});
    bool KillTimer(int id);

    // As of the message last taken, so that a handler sees the modifiers that its key came with.
    bool IsKeyDown(Key key) const { return m_keysDown[static_cast<size_t>(key)]; }

    // Forgets the waiting messages, a pending Quit, the timers and the keys held.
    void Clear();

    // For tests: called at the start of each pass of whichever loop pumps, which is the first look into the
    // queue after one that found it empty.
    void SetPassObserver(std::function<void()> observer) { m_passObserver = std::move(observer); }

    // For the event pump: a message that bypasses the queue at the next Peek or Take.
    void Notify(const Message& notice);
    void ReleaseKeys() { m_keysDown.reset(); }

private:
    struct Timer {
        uint32_t period;
        uint32_t start;
        TimerRoutine routine;
    };

    void Refill();
    void QueueDueTimers();
    void TrackKeys(const Message& message);

    std::deque<Message> m_messages;
    std::deque<Message> m_notices;
    std::map<int, Timer> m_timers;
    Procedure m_procedure;
    std::function<void()> m_passObserver;
    bool m_bPassEnded = false;
    std::bitset<256> m_keysDown;
    bool m_bQuitPending = false;
};

// The program's one queue.
MessageQueue& Messages();

// A program whose main thread has run this long after the first SIGINT or SIGTERM without its queue taking the
// signal, because it is busy, is ended by that signal then, whatever it was doing. Its files are saved whole or
// not at all, so none is left half written. The time counted is the main thread's own, so that a loop that a
// loaded machine starves, or that waits for its next pass, is not taken for a busy one. Once the queue has taken
// the signal the program ends in order, saving the player's settings on the way: it is ended by the signal only
// after the longer time by the clock, which also holds for a program that never takes the signal at all.
inline constexpr std::chrono::milliseconds kQuitDeadline{800};
inline constexpr std::chrono::milliseconds kOrderlyEndDeadline{5000};

// From now on SIGINT and SIGTERM post Quit, whether or not the window may be closed, and the first of them
// ends the program at a deadline: the orderly end's until StartQuitDeadline. For `main`.
void QuitOnSignals(std::chrono::milliseconds deadline = kQuitDeadline,
                   std::chrono::milliseconds orderlyEnd = kOrderlyEndDeadline);
// For the main loop, as it starts. The start before it looks at no messages, but it ends by itself and the loop
// then takes the signal at once, so until now a signal has the orderly end's time.
void StartQuitDeadline();
// Whether such a signal has come. A modal loop of the host's own ends when it sees one, so that the program
// can end in order: also one that begins on the way to that end, which nobody is there to answer.
bool QuitSignalPending();

} // namespace platform
