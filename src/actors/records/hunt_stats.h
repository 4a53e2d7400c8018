// SHuntStats: shots, hits, kills and records over many hunts. A hunter and each of its seasons hold
// one. The game library reads and reports the figures as named values, under the "HS_" keys noted at
// each field. A hunt's report is added to them: the program counts no shot, and not even the hunt.
#pragma once

#include "core/archive/object.h"

class SDataCollection;

class SHuntStats : public SObject {
    DECLARE_CLASS_RECORD;

    // An older version leaves the later fields as they are.
    void Serialize(SArchive& archive) override;
    // Both do nothing for null.
    virtual void WriteValues(SDataCollection* values) const;
    // Adds one hunt's figures; of the records, the greater stays.
    virtual void AddValues(const SDataCollection* values);
    virtual void Clear();

    int32_t m_iHunts = 0; // HS_NumHunts
    // These two have no key: the program raises both for each legal trophy.
    int32_t m_iTrophyCountA = 0;
    int32_t m_iTrophyCountB = 0;
    int32_t m_iTargetShotsFired = 0;      // HS_TargetShotsFired
    int32_t m_iTargetShotsHit = 0;        // HS_TargetShotsHit
    int32_t m_iHuntShotsFired = 0;        // HS_HuntShotsFired
    int32_t m_iHuntShotsHit = 0;          // HS_HuntShotsHit
    int32_t m_iBiggestRack = 0;           // HS_BiggestRack, the greatest stays
    float m_fLongestHuntShotHit = 0.0f;   // HS_LongestHuntShotHit, the greatest stays
    float m_fLongestHuntShotKill = 0.0f;  // HS_LongestHuntShotKill, the greatest stays
    float m_fLongestTargetShotHit = 0.0f; // HS_LongestTargetShotHit, the greatest stays
    float m_fHeaviestBuck = 0.0f;         // HS_HeaviestBuck, the greatest stays
    float m_fHeaviestDoe = 0.0f;          // HS_HeaviestDoe, the greatest stays
    int32_t m_iBucksKilled = 0;           // HS_BucksKilled
    int32_t m_iDoesKilled = 0;            // HS_DoesKilled
    int32_t m_iKillHits = 0;              // HS_KillHits
    int32_t m_iWoundHits = 0;             // HS_WoundHits
    int32_t m_iBearsKilled = 0;           // HS_BearsKilled
    int32_t m_iElksKilled = 0;            // HS_ElksKilled
    int32_t m_iHoursInHunt = 0;           // HS_HoursInHunt
    float m_fTrophyScoresTotal = 0.0f;    // HS_TrophyScoresTotal
    int32_t m_iTrophyScoresNumber = 0;    // HS_TrophyScoresNumber
    float m_fHighestBuckScore = 0.0f;     // HS_HighestBuckScore, the greatest stays
    int32_t m_iOfflineTournaments = 0;    // HS_OfflineTournaments
    int32_t m_iOfflineTournamentWins = 0; // HS_OfflineTournamentsWins
};
