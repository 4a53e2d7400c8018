/*
 * Keeps a hunter's running totals in two forms. One table of keys and fields drives the exchange
 * with the library: writing hands out every listed field, and adding folds a report into the same
 * fields by each row's rule. The archive form is written out by hand, in blocks that grew with the
 * version number.
 */
#include "actors/records/hunt_stats.h"

#include "actors/records/stat_field.h"
#include "core/archive/archive.h"

DEFINE_CLASS_RECORD(SHuntStats, SObject, 1);

namespace {

constexpr int32_t kVersion = 5;

// A row without a rule is summed. A new figure needs a row here and, to be stored, a place in
// Serialize.
constexpr SStatField<SHuntStats> kFields[] = {
    {"HS_NumHunts", &SHuntStats::m_iHunts},
    {"HS_TargetShotsFired", &SHuntStats::m_iTargetShotsFired},
    {"HS_TargetShotsHit", &SHuntStats::m_iTargetShotsHit},
    {"HS_HuntShotsFired", &SHuntStats::m_iHuntShotsFired},
    {"HS_HuntShotsHit", &SHuntStats::m_iHuntShotsHit},
    {"HS_BiggestRack", &SHuntStats::m_iBiggestRack, SStatRule::Greatest},
    {"HS_LongestHuntShotHit", &SHuntStats::m_fLongestHuntShotHit, SStatRule::Greatest},
    {"HS_LongestHuntShotKill", &SHuntStats::m_fLongestHuntShotKill, SStatRule::Greatest},
    {"HS_LongestTargetShotHit", &SHuntStats::m_fLongestTargetShotHit, SStatRule::Greatest},
    {"HS_HeaviestBuck", &SHuntStats::m_fHeaviestBuck, SStatRule::Greatest},
    {"HS_HeaviestDoe", &SHuntStats::m_fHeaviestDoe, SStatRule::Greatest},
    {"HS_BucksKilled", &SHuntStats::m_iBucksKilled},
    {"HS_DoesKilled", &SHuntStats::m_iDoesKilled},
    {"HS_KillHits", &SHuntStats::m_iKillHits},
    {"HS_WoundHits", &SHuntStats::m_iWoundHits},
    {"HS_BearsKilled", &SHuntStats::m_iBearsKilled},
    {"HS_ElksKilled", &SHuntStats::m_iElksKilled},
    {"HS_HoursInHunt", &SHuntStats::m_iHoursInHunt},
    {"HS_TrophyScoresTotal", &SHuntStats::m_fTrophyScoresTotal},
    {"HS_TrophyScoresNumber", &SHuntStats::m_iTrophyScoresNumber},
    {"HS_HighestBuckScore", &SHuntStats::m_fHighestBuckScore, SStatRule::Greatest},
    {"HS_OfflineTournaments", &SHuntStats::m_iOfflineTournaments},
    {"HS_OfflineTournamentsWins", &SHuntStats::m_iOfflineTournamentWins},
};

} // namespace

void SHuntStats::Serialize(SArchive& archive)
{
    int32_t version = kVersion;
    // On loading this replaces kVersion with the stored number, which then decides the blocks that
    // follow. A record of version 3 ends after the bucks and does, so scores, hits and tournaments
    // stay untouched.
    archive.Transfer(version);
    if (version >= 1) {
        archive.Transfer(m_iHunts, m_iTrophyCountB, m_iTargetShotsFired, m_iTargetShotsHit, m_iHuntShotsFired,
                         m_iHuntShotsHit, m_iBiggestRack);
        archive.Transfer(m_fLongestHuntShotHit, m_fLongestHuntShotKill, m_fLongestTargetShotHit, m_fHeaviestBuck,
                         m_fHeaviestDoe);
    }
    if (version >= 2)
        archive.Transfer(m_iTrophyCountA);
    if (version >= 3)
        archive.Transfer(m_iBucksKilled, m_iDoesKilled);
    if (version >= 4) {
        archive.Transfer(m_fTrophyScoresTotal, m_iTrophyScoresNumber, m_fHighestBuckScore);
        archive.Transfer(m_iKillHits, m_iWoundHits, m_iBearsKilled, m_iElksKilled, m_iHoursInHunt);
    }
    if (version >= 5)
        archive.Transfer(m_iOfflineTournaments, m_iOfflineTournamentWins);
}

void SHuntStats::WriteValues(SDataCollection* values) const
{
    if (!values)
        return;
    for (const auto& field : kFields)
        field.Write(*this, *values);
}

void SHuntStats::AddValues(const SDataCollection* values)
{
    if (!values)
        return;
    // With 4 hunts and a longest hit of 120, a report of 1 hunt and a hit of 90 gives 5 and 120.
    for (const auto& field : kFields)
        field.Add(*this, *values);
}

// Assigning a fresh record also resets the two trophy counts, which the table does not reach.
void SHuntStats::Clear()
{
    *this = SHuntStats();
}
