// The real program on the sample data from its launch to the first screen, and no further: the start alone,
// so that it can be run as often as the bare window it is measured against. A first start opens the
// hunter's creation.
#include "bench/probes/report.h"
#include "tests/support/running_game.h"
#include "tests/support/test_environment.h"

int main()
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
    ReportPeakMemory();
}
