// The start that the probes share: the game's folder made, the program launched and stepped to its first
// screen, as "folderSeconds" and "shownAt".
#pragma once

#include "bench/probes/report.h"
#include "tests/support/running_game.h"
#include "tests/support/test_environment.h"

#include <memory>

inline std::unique_ptr<RunningGame> StartToFirstScreen()
{
    PrepareTestEnvironment();
    // A copy of the game folder is the probe's, not part of the program's start.
    const double copyStart = WallSeconds();
    auto game = std::make_unique<RunningGame>();
    Report("folderSeconds", WallSeconds() - copyStart);
    game->Launch();
    game->StepUntil([&] { return game->HasStarted(); });
    game->Step();
    Report("shownAt", WallSeconds());
    return game;
}
