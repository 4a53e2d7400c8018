// SVSStats: the bag limits and the running totals of a virtual season, which holds one. The game
// library reads and reports the figures as named values, under the "VSS_" keys.
#pragma once

#include "core/archive/object.h"

#include <array>

class SDataCollection;

class SVSStats : public SObject {
    DECLARE_CLASS_RECORD;

    static constexpr int kSpeciesCount = 18;
    static constexpr int32_t kDefaultBagLimit = 3;

    using PerSpecies = std::array<int32_t, kSpeciesCount>;

    SVSStats() { m_aiBagLimits.fill(kDefaultBagLimit); }

    void Serialize(SArchive& archive) override;
    // These three do nothing for null. A missing key reads as 0.
    virtual void WriteValues(SDataCollection* values) const;
    // Adds one hunt's figures; of the highest scores, the greater stays. The season, its first year,
    // the bag limits and the species' trophies are REPLACED, so a report must carry them.
    virtual void AddValues(const SDataCollection* values);
    // Only the bag limits and the species' trophies.
    virtual void ReadLimits(const SDataCollection* values);
    virtual void Clear();

    bool m_bAgeDeer = false; // neither stored, read back nor cleared
    int32_t m_iSeason = 0;
    int32_t m_iYears = 0;
    int32_t m_iHunts = 0;
    int32_t m_iHuntRealTime = 0; // milliseconds
    int32_t m_iYearStarted = 0;
    PerSpecies m_aiBagLimits{};
    PerSpecies m_aiSpeciesTrophies{};     // as last reported
    PerSpecies m_aiSpeciesTrophyTotals{}; // of all the reports

    // Scores, weights and ages are sums over the animals taken.
    int32_t m_iBucks = 0;
    int32_t m_iDoes = 0;
    float m_fBucksScore = 0.0f;
    float m_fBucksWeight = 0.0f;
    float m_fDoeWeight = 0.0f;
    float m_fHighestBuckScore = 0.0f;
    int32_t m_iDeerTrophies = 0;
    float m_fBucksAge = 0.0f;
    float m_fDoeAge = 0.0f;

    int32_t m_iBulls = 0;
    int32_t m_iCows = 0;
    float m_fBullsScore = 0.0f;
    float m_fBullsWeight = 0.0f;
    float m_fCowsWeight = 0.0f;
    float m_fHighestBullScore = 0.0f;
    int32_t m_iElkTrophies = 0;
    float m_fBullsAge = 0.0f;
    float m_fCowsAge = 0.0f;

    int32_t m_iBoars = 0;
    int32_t m_iSows = 0;
    float m_fBoarsScore = 0.0f;
    float m_fBoarsWeight = 0.0f;
    float m_fSowsScore = 0.0f;
    float m_fSowsWeight = 0.0f;
    float m_fHighestBoarScore = 0.0f;
    float m_fHighestSowScore = 0.0f;
    int32_t m_iBoarTrophies = 0;
    float m_fBoarsAge = 0.0f;
    float m_fSowsAge = 0.0f;

    int32_t m_iBears = 0;
    float m_fBearsScore = 0.0f;
    float m_fBearsWeight = 0.0f;
    float m_fHighestBearScore = 0.0f;
    int32_t m_iBearTrophies = 0;
    float m_fBearsAge = 0.0f;
};
