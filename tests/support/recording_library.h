// A game library that plays no game: it notes what it is told, and answers what the test has set. The
// module tests/modules/recording_library.cpp keeps all its state here. RunningGame owns one.
#pragma once

#include "app/library/game_library.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

struct RecordingLibrary {
    // Empty for one that was never set.
    std::string Property(std::string_view name) const
    {
        const auto found = properties.find(name);
        return found == properties.end() ? std::string() : found->second;
    }
    int Count(std::string_view call) const { return static_cast<int>(std::ranges::count(calls, call)); }

    // What it was told -----------------------------------------------------------------------------

    // Each entry's name with its plain arguments: "GameSetup", "SessionCommand 5 0", "ParseCommand hello",
    // "DoCommand 2 0 12". Left out are the getters, the properties and what comes in every pass.
    std::vector<std::string> calls;
    std::map<std::string, std::string, LessNoCase> properties;
    int updates = 0;
    int renderPasses = 0;
    int postRenders = 0;
    SGameItems* items = nullptr;
    SGameCallbacks callbacks;

    // What it answers ------------------------------------------------------------------------------

    // The three start commands make it Running, End and Leave Idle.
    SGameState state = SGameState::Idle;
    std::set<SSessionCommand> refused;
    std::string lastError;
    SOwningObjectDefList objects;
    SSessionList lanSessions;
    SSessionList internetSessions;
    SClientList clients;
    SCommStatistics comm;
    // What SaveWorld and SaveVSDeer store, and what their counterparts loaded.
    std::string world;
    std::string deer;

    // Each may be empty.
    std::function<void()> onGameSetup;
    std::function<void()> onUpdate;
    // For a command that is not refused, after the state has changed.
    std::function<void(SSessionCommand command, int argument)> onSessionCommand;
};
