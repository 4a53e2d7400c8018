/*
 * Drives the message queue with pushed host events, a hand-moved clock and real signals, and
 * compares the messages that come out. The fixture records what reaches the window procedure,
 * while TakeAll collects what a program's loop would get; some events show up in only one of the
 * two. The queue is shared by the whole process, so host events are reset before and after each
 * fixture test. The last test needs processes that really die, so it forks a child for each case
 * and judges it by its exit status and the time it took.
 */
#include "platform/system/clock.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "tests/support/host_events.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

using enum MessageId;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class MessageQueueTest : public testing::Test {
protected:
    void SetUp() override
    {
        host_events::Reset();
        // SetCursor is left out of the record. The default procedure must still run, since the
        // steps from Close to Destroy to Quit depend on it.
        queue.SetProcedure([this](const Message& message) {
            if (message.id != SetCursor)
                dispatched.push_back(message.id);
            return queue.DefaultProcedure(message);
        });
    }
    void TearDown() override { host_events::Reset(); }

    // Takes messages without dispatching them, so anything in dispatched after this was sent to
    // the procedure by the queue itself.
    std::vector<Message> TakeAll()
    {
        std::vector<Message> taken;
        while (queue.Peek())
            taken.push_back(queue.Get());
        return taken;
    }

    MessageQueue& queue = Messages();
    std::vector<MessageId> dispatched;
};

TEST_F(MessageQueueTest, KeysCarryTheirCodesAndControlCharacters)
{
    host_events::KeyDown(SDL_SCANCODE_LEFT);
    host_events::KeyDown(SDL_SCANCODE_LEFT, true);
    host_events::KeyUp(SDL_SCANCODE_LEFT);
    // The last number tells the cases apart: a repeat of a held key adds 0x40000000 to that of the
    // first press, and the release adds 0x80000000 on top.
    EXPECT_THAT(TakeAll(), ElementsAre(Message{KeyDown, 37, 0x014B0001}, Message{KeyDown, 37, 0x414B0001},
                                       Message{KeyUp, 37, 0xC14B0001}));

    host_events::Tap(SDL_SCANCODE_RETURN);
    host_events::Type("\xE9");
    EXPECT_THAT(TakeAll(), ElementsAre(FieldsAre(KeyDown, 13, _), FieldsAre(Char, 13, _), FieldsAre(KeyUp, 13, _),
                                       Message{Char, 0xE9, 1}));

    host_events::Chord(SDL_SCANCODE_LALT, SDL_SCANCODE_F12);
    EXPECT_THAT(TakeAll(), ElementsAre(FieldsAre(SysKeyDown, 18, _), Message{SysKeyDown, 123, 0x20580001},
                                       FieldsAre(SysKeyUp, 123, _), FieldsAre(SysKeyUp, 18, _)));
}

TEST_F(MessageQueueTest, AShortcutsCharacterStillSeesControlDownAfterItWasLetGo)
{
    // The three chords are pushed before any message is taken, so Control is already up at the
    // host. IsKeyDown must follow the message last taken. The characters are the letters' places
    // in the alphabet: C is 3, V is 22, X is 24.
    for (const SDL_Scancode key : {SDL_SCANCODE_C, SDL_SCANCODE_V, SDL_SCANCODE_X})
        host_events::Chord(SDL_SCANCODE_RCTRL, key);
    std::vector<intptr_t> characters;
    while (const std::optional<Message> message = queue.Take()) {
        if (message->id == Char && queue.IsKeyDown(Key::Control))
            characters.push_back(message->wParam);
    }
    EXPECT_THAT(characters, ElementsAre(3, 22, 24));
    EXPECT_FALSE(queue.IsKeyDown(Key::Control));
}

TEST_F(MessageQueueTest, MouseMessagesAreSignedMergedAndCountDoubleClicks)
{
    const intptr_t at = PackPoint({30, 40});
    // This move gives no message of its own: it is merged into the next one, at {30, 40}.
    host_events::MoveTo({1, 2});
    host_events::DoubleClick({30, 40});
    EXPECT_THAT(TakeAll(), ElementsAre(Message{MouseMove, 0, at}, Message{LButtonDown, kMouseFlagLeft, at},
                                       Message{LButtonUp, 0, at}, Message{LButtonDoubleClick, kMouseFlagLeft, at},
                                       Message{LButtonUp, 0, at}));

    host_events::MoveTo({-5, -7});
    host_events::Wheel(-2);
    EXPECT_EQ(UnpackPoint(queue.Get().lParam), (Point{-5, -7}));
    // One wheel step counts 120, so two steps back give -240.
    EXPECT_EQ(WheelTurn(queue.Get().wParam), -240);
}

TEST_F(MessageQueueTest, TimersRepeatMergeMissedPeriodsAndSurviveTheTickWrap)
{
    TestClock clock(0, 0xFFFFFFF0);
    queue.SetTimer(12, 100);
    clock.Advance(99);
    EXPECT_THAT(TakeAll(), IsEmpty());
    // At 450 four periods have passed but one message comes. The next is due at 500, on the old
    // beat, and not 100 after the late one was taken.
    clock.Advance(351);
    EXPECT_THAT(TakeAll(), ElementsAre(Message{Timer, 12}));
    clock.Advance(50);
    EXPECT_TRUE(queue.Peek());

    int calls = 0;
    // Setting the timer again drops the message that was due. The callback kills its own timer and
    // then still uses its captures, so it must stay alive until it returns.
    queue.SetTimer(12, 200, [&] {
        queue.KillTimer(12);
        ++calls;
    });
    EXPECT_FALSE(queue.Peek());
    for (int i = 0; i < 2; ++i) {
        clock.Advance(200);
        host_events::DispatchAll();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(dispatched, IsEmpty());
}

TEST_F(MessageQueueTest, ALoopInsideAHandlerTakesTheMessagesThatFollow)
{
    std::vector<Message> inner;
    queue.SetProcedure([&](const Message&) {
        inner = TakeAll();
        return 0;
    });
    queue.Post({User, 1});
    queue.PostQuit();
    queue.Post({User, 2});
    queue.Dispatch(queue.Get());
    // Quit was posted before the second User message but comes after it: it waits until the posted
    // messages are gone.
    EXPECT_THAT(inner, ElementsAre(Message{User, 2}, Message{Quit}));
    EXPECT_FALSE(queue.Peek());
}

TEST_F(MessageQueueTest, FocusChangesReachTheProcedureEvenWhenMessagesAreDropped)
{
    host_events::SetFocus(false);
    host_events::SetFocus(true);
    EXPECT_THAT(TakeAll(), IsEmpty());
    // Peek calls the procedure for these directly, so the loop itself gets nothing.
    EXPECT_THAT(dispatched, ElementsAre(ActivateApp, Activate, KillFocus, ActivateApp, Activate, SetFocus));
}

TEST_F(MessageQueueTest, TheCloseButtonCanBeDisabledButSignalsCannot)
{
    host_events::PressCloseButton();
    EXPECT_THAT(TakeAll(), ElementsAre(Message{Quit}));
    EXPECT_THAT(dispatched, ElementsAre(Close, Destroy));

    Window::Main()->EnableClose(false);
    host_events::PressCloseButton();
    EXPECT_THAT(TakeAll(), IsEmpty());

    // Long enough that the deadlines do not end the tests.
    QuitOnSignals(std::chrono::hours(1), std::chrono::hours(1));
    for (const int signal : {SIGINT, SIGTERM}) {
        // raise returns only after the handler has run, so the default action can be put back at
        // once and Quit is still waiting.
        std::raise(signal);
        std::signal(signal, SIG_DFL);
        EXPECT_THAT(TakeAll(), ElementsAre(Message{Quit}));
    }
}

// A child whose loop never looks at its messages, as a frame that runs on would not, is ended by the signal at
// the deadline; one still in its start has the orderly end's time. One that takes the signal as Quit ends in
// order, even when that takes longer.
TEST(QuitSignals, EndABusyProgramAtTheDeadlineAndLetAnOrderlyEndTakeItsTime)
{
    // Has to stay longer than kQuitDeadline, or the orderly case would not show that taking Quit
    // lifts that deadline.
    constexpr auto kSlowEnd = std::chrono::milliseconds(2000);
    const auto busy = [] {
        for (std::atomic<uint64_t> spin = 0;; spin.fetch_add(1, std::memory_order_relaxed)) {}
    };
    const auto orderly = [kSlowEnd] {
        while (!Messages().Peek())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(kSlowEnd);
        // Leaves without the cleanup of the test program that the child was forked from.
        _exit(0);
    };
    const struct {
        std::function<void()> run;
        bool looping;
        int signal;
        bool endsInOrder;
        std::chrono::milliseconds atLeast;
    } cases[] = {
        {busy, true, SIGINT, false, kQuitDeadline},
        {busy, true, SIGTERM, false, kQuitDeadline},
        {busy, false, SIGTERM, false, kOrderlyEndDeadline},
        {orderly, true, SIGTERM, true, kSlowEnd},
    };
    for (const auto& c : cases) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            // The byte goes through the pipe only once the handlers are set. Without that wait,
            // the signal could arrive early and end the child by its default action, with no
            // deadline involved.
            QuitOnSignals();
            if (c.looping)
                StartQuitDeadline();
            const char mark = 'r';
            [[maybe_unused]] const ssize_t written = write(ready[1], &mark, 1);
            c.run();
        }
        char mark = 0;
        ASSERT_EQ(read(ready[0], &mark, 1), 1);
        close(ready[0]);
        close(ready[1]);

        kill(child, c.signal);
        const auto sent = std::chrono::steady_clock::now();
        int status = 0;
        // Polls instead of waiting without end, so a child that never stops becomes a failure and
        // not a hung run.
        while (waitpid(child, &status, WNOHANG) == 0 &&
               std::chrono::steady_clock::now() - sent < 2 * kOrderlyEndDeadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto taken = std::chrono::steady_clock::now() - sent;
        // Signal 0 only asks whether the process exists; a child already collected by waitpid does
        // not.
        if (kill(child, 0) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "still running after " << c.signal;
            continue;
        }
        // A child ended by the deadline must still show the signal it was sent as its cause of
        // death.
        if (c.endsInOrder)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        else
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        EXPECT_GE(taken, c.atLeast) << "it had its time to end in order";
    }
}

} // namespace
} // namespace platform
