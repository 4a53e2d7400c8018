#include "sample/game/hunt/tally.h"

#include "sample/game/hunt/trophy.h"

#include <cmath>
#include <utility>

namespace game {
namespace {

constexpr int kWhitetailSlot = 0;
constexpr double kSecondsInAnHour = 3600;
// The program replaces these by what is reported, so they must go back as they came.
constexpr const char* kEchoed[] = {"LeftRack",        "RightRack",  "PlayerDeerScore",
                                   "NextIdentUnique", "VSS_Season", "VSS_YearStarted"};

template <class Number>
void Raise(Number& record, Number value)
{
    record = std::max(record, value);
}

} // namespace

Tally::Tally(const Setup& setup) : m_rSetup(setup)
{
    m_Hunt.m_iHunts = m_Season.m_iHunts = 1;
    m_Season.ReadLimits(&setup.values);
}

// In metres, as the statistics screen prints them and as a trophy keeps its shot.
void Tally::CountHit(float distance)
{
    ++m_Hunt.m_iHuntShotsHit;
    Raise(m_Hunt.m_fLongestHuntShotHit, distance);
}

void Tally::CountKill(const DeerTraits& traits, float distance)
{
    ++m_Hunt.m_iKillHits;
    ++m_Season.m_iDeerTrophies;
    ++m_Season.m_aiSpeciesTrophies[kWhitetailSlot];
    Raise(m_Hunt.m_fLongestHuntShotKill, distance);
    if (!traits.buck) {
        m_Season.m_iDoes = ++m_Hunt.m_iDoesKilled;
        m_Season.m_fDoeWeight += traits.GetPounds();
        m_Season.m_fDoeAge += traits.GetMonths();
        Raise(m_Hunt.m_fHeaviestDoe, traits.GetPounds());
        return;
    }
    const float score = ScoreOf(traits);
    m_Season.m_iBucks = m_Hunt.m_iTrophyScoresNumber = ++m_Hunt.m_iBucksKilled;
    m_Season.m_fBucksScore = m_Hunt.m_fTrophyScoresTotal += score;
    m_Season.m_fBucksWeight += traits.GetPounds();
    m_Season.m_fBucksAge += traits.GetMonths();
    Raise(m_Hunt.m_fHeaviestBuck, traits.GetPounds());
    Raise(m_Hunt.m_iBiggestRack, 2 * traits.GetPoints());
    Raise(m_Hunt.m_fHighestBuckScore, score);
    Raise(m_Season.m_fHighestBuckScore, score);
}

void Tally::CountTournament(bool won)
{
    m_Hunt.m_iOfflineTournaments = 1;
    m_Hunt.m_iOfflineTournamentWins = won;
}

int Tally::GetBag() const
{
    return m_Season.m_aiSpeciesTrophies[kWhitetailSlot];
}

int Tally::GetBagLimit() const
{
    return m_Season.m_aiBagLimits[kWhitetailSlot];
}

void Tally::Report(Program& program, double gameSeconds, double realSeconds, int view)
{
    const int hours = FloatToInt(std::round(gameSeconds / kSecondsInAnHour));
    const int realTime = FloatToInt(realSeconds * 1000);
    SHuntStats hunt = m_Hunt;
    hunt.m_iWoundHits = hunt.m_iHuntShotsHit - hunt.m_iKillHits;
    hunt.m_iHoursInHunt = hours - std::exchange(m_iHoursReported, hours);
    SVSStats season = m_Season;
    season.m_iHuntRealTime = realTime - std::exchange(m_iRealTimeReported, realTime);
    StartAfresh();

    SClientConnect results;
    hunt.WriteValues(&results.m_Values);
    season.WriteValues(&results.m_Values);
    for (const char* name : kEchoed)
        results.m_Values.Set(name, m_rSetup.values.GetValue(name));
    results.m_Values.Set("View", view);
    program.calls.storeHuntResults(&results);
}

// The program adds the counts and keeps the greatest of each record, so both start again from nothing. The
// limits and the season's bag are replaced by each report, so they stay.
void Tally::StartAfresh()
{
    const SVSStats season = std::exchange(m_Season, SVSStats());
    m_Season.m_aiBagLimits = season.m_aiBagLimits;
    m_Season.m_aiSpeciesTrophies = season.m_aiSpeciesTrophies;
    m_Hunt = SHuntStats();
}

} // namespace game
