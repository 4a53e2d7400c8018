// This hunt's statistics, which the program adds to the hunter's.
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

    void Report(Program& program, double gameSeconds, double realSeconds, int view) const;

private:
    const Setup& m_rSetup;
    SHuntStats m_Hunt;
    SVSStats m_Season;
};

} // namespace game
