// The desktop's message box, shown in the offscreen window system and answered by pushed events.
#include "platform/window/message_queue.h"
#include "platform/window/native_message_box.h"
#include "tests/support/host_events.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace platform {
namespace {

using enum MessageId;
using std::chrono::steady_clock;

class NativeMessageBox : public testing::Test {
protected:
    void SetUp() override
    {
        host_events::Reset();
        // Long enough that the deadlines do not end the tests; and no signal of another test has come.
        QuitOnSignals(std::chrono::hours(1), std::chrono::hours(1));
    }
    void TearDown() override
    {
        for (const int signal : {SIGINT, SIGTERM})
            std::signal(signal, SIG_DFL);
        host_events::Reset();
    }

    static std::vector<MessageId> TakeAll()
    {
        std::vector<MessageId> taken;
        while (const std::optional<Message> message = Messages().Take())
            taken.push_back(message->id);
        return taken;
    }
};

TEST_F(NativeMessageBox, KeysPickTheAnswerAndNeverReachTheProgram)
{
    constexpr auto kReturn = SDL_SCANCODE_RETURN;
    constexpr auto kEscape = SDL_SCANCODE_ESCAPE;
    const struct {
        MessageButtons buttons;
        std::vector<SDL_Scancode> keys;
        MessageAnswer expected;
    } cases[] = {
        {MessageButtons::YesNo, {kReturn}, MessageAnswer::Yes},
        {MessageButtons::YesNo, {kEscape}, MessageAnswer::No},
        {MessageButtons::YesNo, {SDL_SCANCODE_TAB, kReturn}, MessageAnswer::No},
        {MessageButtons::OkCancel, {SDL_SCANCODE_RIGHT, SDL_SCANCODE_LEFT, SDL_SCANCODE_SPACE}, MessageAnswer::Ok},
        {MessageButtons::OkCancel, {SDL_SCANCODE_A, kEscape}, MessageAnswer::Cancel},
        {MessageButtons::Ok, {kEscape}, MessageAnswer::Ok},
    };
    for (const auto& c : cases) {
        for (const SDL_Scancode key : c.keys)
            host_events::KeyDown(key);
        EXPECT_EQ(
            ShowNativeMessageBox("Hunter file is damaged.\r\nRestore it\tfrom the backup?", "Tolvaren 5", c.buttons),
            c.expected)
            << &c - cases;
        for (const SDL_Scancode key : c.keys)
            host_events::KeyUp(key);
        // The releases still come through, so that no key stays down.
        EXPECT_THAT(TakeAll(), testing::Each(testing::AnyOf(KeyUp, Paint))) << &c - cases;
    }

    // A key held from before the box repeats without answering it.
    host_events::KeyDown(kReturn, true);
    host_events::KeyDown(kEscape);
    EXPECT_EQ(ShowNativeMessageBox("Save?", "Tolvaren 5", MessageButtons::YesNo), MessageAnswer::No);
    host_events::KeyUp(kReturn);
    host_events::KeyUp(kEscape);

    // A damaged file's text may be of any size; the box shows what fits and is answered all the same.
    std::string huge(100'000, 'x');
    for (int line = 0; line < 5000; ++line)
        huge += "\nBase class not found: " + std::to_string(line);
    host_events::KeyDown(kReturn);
    EXPECT_EQ(ShowNativeMessageBox(huge, "Tolvaren 5", MessageButtons::YesNo), MessageAnswer::Yes);
}

TEST_F(NativeMessageBox, ASignalClosesTheOpenBoxAndThenEndsTheProgram)
{
    const steady_clock::time_point start = steady_clock::now();
    std::thread signaller([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::raise(SIGTERM);
    });
    EXPECT_EQ(ShowNativeMessageBox("Quit the hunt?", "Tolvaren 5", MessageButtons::YesNo), MessageAnswer::No);
    signaller.join();
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_THAT(TakeAll(), testing::Contains(Quit));

    // One that comes before the box lets it no further than its cautious answer.
    std::raise(SIGINT);
    EXPECT_EQ(ShowNativeMessageBox("Save?", "Tolvaren 5", MessageButtons::OkCancel), MessageAnswer::Cancel);
    EXPECT_THAT(TakeAll(), testing::Contains(Quit));

    // Nor does one shown on the way to the end that the signal began, as when the settings cannot be saved:
    // nobody is there to answer it.
    const steady_clock::time_point ending = steady_clock::now();
    std::thread answerer([] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        host_events::KeyDown(SDL_SCANCODE_RETURN);
    });
    EXPECT_EQ(ShowNativeMessageBox("Could not save", "Tolvaren 5", MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_LT(steady_clock::now() - ending, std::chrono::seconds(1));
    answerer.join();
}

} // namespace
} // namespace platform
