// SHunterVS: one period of the virtual season, with its four days and what was taken on each. A hunter
// holds six: the scouting trip, which uses only its last day, and five periods of hunting.
#pragma once

#include "core/archive/object.h"

#include <array>
#include <ctime>
#include <string>

struct SVSHarvestRecord {
    std::string time = "1am";
    int32_t points = 0;
    bool buck = false;
    float score = 0.0f;
    std::string species = "Unknown";
    bool illegal = false;
    std::string secondSpecies; // the trophy's "ASpecies"; not stored
};

struct SVSDayRecord {
    static constexpr int kMaxHarvests = 3;

    bool used = false; // played, or passed over
    bool harvested = false;
    std::time_t date = 0; // the start of the day's hunt, in the year 2000
    int32_t weather = 0;
    int32_t harvestCount = 0; // 0 to kMaxHarvests
    std::array<SVSHarvestRecord, kMaxHarvests> harvests;
    int32_t spare = 0; // only carried through the file
};

class SHunterVS : public SObject {
    DECLARE_CLASS_RECORD;

    static constexpr int kDayCount = 4;

    // Draws each day's weather.
    SHunterVS();

    void Serialize(SArchive& archive) override;

    std::array<SVSDayRecord, kDayCount> m_aDays;
};
