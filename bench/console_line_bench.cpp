// A frame of the console whose line is full, against one whose line is short: an edit box costs what it
// shows, not what it holds, and breaks its lines once a change, not once a frame.
#include "app/dialogs/command_dialog.h"
#include "app/messages/message_handler.h"
#include "bench/ratio.h"
#include "tests/support/running_game.h"

#include <benchmark/benchmark.h>

namespace {

// Arguments: the length of the line, and whether it changes in every frame.
void ConsoleFrame(benchmark::State& state)
{
    const auto length = static_cast<int>(state.range(0));
    const bool changing = state.range(1) != 0;
    RunningGame game;
    if (!game.Start())
        return state.SkipWithError("the game does not start");
    game.MakeHunter();
    game.Open(SScreenId::MainMenu);
    game.Press(SDL_SCANCODE_F8);
    game.Type(std::string(length, 'x'));
    // The caret shows and blinks alike at every length: a frame that is the same as the last costs another
    // comparison to present.
    game.Press(SDL_SCANCODE_HOME);
    if (std::ssize(Hub().GetMsgHandler().GetConsole()->GetEditBox().GetText()) != length)
        return state.SkipWithError("the line is not as it should be");

    bool shortened = false;
    for (auto _ : state) {
        if (changing)
            (shortened = !shortened) ? host_events::Tap(SDL_SCANCODE_DELETE) : host_events::Type("x");
        game.Step();
    }
}
BENCHMARK(ConsoleFrame)
    ->Args({0, 0})
    ->Args({SCommandDialog::kLongestLine, 0})
    ->Args({1, 1})
    ->Args({SCommandDialog::kLongestLine, 1})
    ->Repetitions(7)
    ->MinTime(0.3);

const bool kTargets =
    bench::Ratio("a frame of the console with its line full against one with it empty",
                 "ConsoleFrame/" + std::to_string(SCommandDialog::kLongestLine) + "/0", "ConsoleFrame/0/0", 1.15) &&
    bench::Ratio("a frame in which the full line changes against one in which a line of one character does",
                 "ConsoleFrame/" + std::to_string(SCommandDialog::kLongestLine) + "/1", "ConsoleFrame/1/1", 1.2);

} // namespace
