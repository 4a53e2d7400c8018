// This hunt's statistics, which the program adds to the hunter's. They go in parts: each report holds
// what came since the last one, so that a kill's figures can reach the hunter's file with its trophy.
// The hunt itself counts in its first report, with its first trophy or else at its end.
#pragma once

#include "actors/records/hunt_stats.h"
#include "actors/records/season_stats.h"
#include "sample/game/hunt/records.h"
#include "sample/game/hunt/setup.h"

namespace game {

class Tally {
public:
    explicit Tally(const Setup& setup);

    void CountShot() { ++m_Hunt.m_iHuntShotsFired; }
    // Distances in metres.
    void CountHit(float distance);
    void CountKill(const DeerTraits& traits, float distance);
    void CountTournament(bool won);

    // Of the season's deer.
    int GetBag() const;
    int GetBagLimit() const;

    // The times are the hunt's whole so far; what goes is what was not reported yet.
    void Report(Program& program, double gameSeconds, double realSeconds, int view);

private:
    void StartAfresh();

    const Setup& m_rSetup;
    SHuntStats m_Hunt;
    SVSStats m_Season;
    int m_iHoursReported = 0;
    int m_iRealTimeReported = 0; // milliseconds
};

} // namespace game
