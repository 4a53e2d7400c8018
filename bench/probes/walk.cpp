// The real program on the sample data: to the main menu, into the large area, and along a fixed path.
// A first start chooses the preset High and 640 x 480.
#include "actors/session/game_items.h"
#include "app/library/game_dll.h"
#include "bench/probes/report.h"
#include "hunter/choices/hunt_settings.h"
#include "hunter/choices/map_list.h"
#include "hunter/records/hunter_info.h"
#include "platform/gpu/diagnostics.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/running_game.h"
#include "tests/support/test_environment.h"
#include "world/renderer/parser.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kFrames = 1000;

void EnterHunt(RunningGame& game)
{
    Hub().SetGameType(SGameType::Daily);
    const double start = WallSeconds();
    game.Open(SScreenId::Hunt);
    game.StepUntil([] { return Hub().GetGameLibrary().GetState() == SGameState::Running; });
    Report("loadSeconds", WallSeconds() - start);
    game.Press(SDL_SCANCODE_RETURN);
    game.Wait(500);
}

// Running in a wide arc: along the lake, over the meadow and into the woods. Returns the frames' times, sorted.
std::vector<double> Walk(RunningGame& game)
{
    host_events::KeyDown(SDL_SCANCODE_W);
    host_events::KeyDown(SDL_SCANCODE_LSHIFT);
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        host_events::MoveBy({frame < kFrames / 2 ? 3 : 0, 0});
        const double start = WallSeconds();
        game.Step();
        times.push_back(WallSeconds() - start);
    }
    std::ranges::sort(times);
    return times;
}

size_t CountAllocationsOfWorldPasses()
{
    SParser& renderer = *Hub().GetRenderer();
    const AllocationCounter allocations;
    renderer.BeginFrame();
    renderer.RenderFrame();
    renderer.EndFrame();
    return allocations.Count();
}

} // namespace

// With an argument, the device discards its draws.
int main(int argc, char**)
{
    PrepareTestEnvironment();
    // A copy of the game folder is the test's, not part of the program's start.
    const double copyStart = WallSeconds();
    RunningGame game;
    Report("folderSeconds", WallSeconds() - copyStart);
    game.Launch();
    game.StepUntil([&] { return game.HasStarted(); });
    game.Step();
    Report("shownAt", WallSeconds());

    game.MakeHunter().SetMapFile("Heron_Lake.zon");
    Hub().GetMapList().SetCurrentMap(Hub().GetMapList().GetCurrentMapIndex());
    Hub().GetHuntSettings().SetTimeOfDay(1);
    EnterHunt(game);

    platform::SetDiscardDraws(argc > 1);
    platform::ResetGpuCounters();
    const std::vector<double> times = Walk(game);
    Report("meanSeconds", std::reduce(times.begin(), times.end()) / kFrames);
    Report("medianSeconds", times[kFrames / 2]);
    Report("slowSeconds", times[kFrames * 99 / 100]);
    Report("readBacks", static_cast<double>(platform::GetGpuCounters().readBacks) / kFrames);
    if (argc == 1)
        game.SavePng("bench-walk");
    Report("allocations", static_cast<double>(CountAllocationsOfWorldPasses()));
    ReportPeakMemory();
}
