// A frame of the console whose line is full, against one whose line is short: an edit box costs what it
// shows, not what it holds, and breaks its lines once a change, not once a frame.
// Both lines are timed in one running console, in turns of a few dozen frames each, on the wall clock: a frame
// is presented, which may wait for the rasteriser's threads.
#include "app/dialogs/command_dialog.h"
#include "app/messages/message_handler.h"
#include "bench/ratio.h"
#include "bench/turns.h"
#include "tests/support/running_game.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kTurns = 31;
constexpr int kFramesInATurn = 40;
// Before each turn, so that the turn begins with the line's pictures made and its lines broken.
constexpr int kWarmUpFrames = 4;

class Console {
public:
    bool Open()
    {
        if (!m_Game.Start())
            return false;
        m_Game.MakeHunter();
        m_Game.Open(SScreenId::MainMenu);
        m_Game.Press(SDL_SCANCODE_F8);
        return Hub().GetMsgHandler().GetConsole() != nullptr;
    }

    // The caret stands in front of the line, where it shows and blinks alike at every length: a frame that is the
    // same as the last costs another comparison to present.
    bool SetLine(int length)
    {
        SEditBox& line = Hub().GetMsgHandler().GetConsole()->GetEditBox();
        line.SetText(std::string(length, 'x'));
        m_Game.Press(SDL_SCANCODE_HOME);
        return std::ssize(line.GetText()) == length;
    }

    // In a changing line, each frame takes away the character after the caret or types one in its place.
    double TimeFrames(int count, bool changing)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < count; ++frame) {
            if (changing)
                (m_bShortened = !m_bShortened) ? host_events::Tap(SDL_SCANCODE_DELETE) : host_events::Type("x");
            m_Game.Step();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    RunningGame m_Game;
    bool m_bShortened = false;
};

// The argument: whether the line changes in every frame. The short line is empty when it stays, and of one
// character when it changes.
void ConsoleFrames(benchmark::State& state)
{
    const bool changing = state.range(0) != 0;
    const int shortLength = changing ? 1 : 0;
    Console console;
    if (!console.Open())
        return state.SkipWithError("the console does not open");

    std::vector<double> ratios;
    double fullSeconds = 0, shortSeconds = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            double seconds[2] = {};
            for (const int length : {SCommandDialog::kLongestLine, shortLength}) {
                if (!console.SetLine(length))
                    return state.SkipWithError("the line is not as it should be");
                console.TimeFrames(kWarmUpFrames, changing);
                seconds[length == shortLength] = console.TimeFrames(kFramesInATurn, changing);
            }
            ratios.push_back(seconds[0] / seconds[1]);
            fullSeconds += seconds[0];
            shortSeconds += seconds[1];
        }
    }
    const double frames = static_cast<double>(state.iterations()) * kTurns * kFramesInATurn;
    state.counters = {
        {"fullAgainstShort", bench::Median(ratios)},
        {"fullMicroseconds", 1e6 * fullSeconds / frames},
        {"shortMicroseconds", 1e6 * shortSeconds / frames},
    };
}
BENCHMARK(ConsoleFrames)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

const bool kTargets =
    bench::Bound("a frame of the console with its line full against one with it empty", "ConsoleFrames/0",
                 "fullAgainstShort", 1.15) &&
    bench::Bound("a frame in which the full line changes against one in which a line of one character does",
                 "ConsoleFrames/1", "fullAgainstShort", 1.2);

} // namespace
