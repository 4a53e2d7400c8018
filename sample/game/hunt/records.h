// Deer and hunters as plain values: what a season keeps, and what goes over the network. Loading any of
// these throws SArchiveException for a value that no hunt could have.
#pragma once

#include "core/math/vector.h"

#include <cstdint>
#include <string>

namespace game {

// 0 is the host, or the only hunter.
using HunterNumber = uint8_t;
using DeerNumber = uint16_t;
inline constexpr DeerNumber kNoDeer = 0;

// Distances are metres. The hunt's messages and the trophy room give them in yards.
inline constexpr float kYardsPerMetre = 1.09361f;

struct DeerTraits {
    static constexpr uint8_t kOldest = 8;

    // From 0, a yearling of poor stock, to 1.
    float GetPrime() const;
    // Of each antler; none for a doe.
    int GetPoints() const;
    float GetScale() const;
    float GetPounds() const;
    // The statistics count ages in months.
    float GetMonths() const { return 12.0f * age; }
    const char* GetModelName() const;
    std::string GetAntlerName(const char* side) const;

    bool buck = false;
    uint8_t age = 1; // years
    uint8_t stock = 0;
};

struct DeerState {
    enum class Doing : uint8_t { Graze, Stand, Walk, Watch, Run, Dead };

    void Serialize(SArchive& archive);

    DeerNumber number = kNoDeer;
    DeerTraits traits;
    SVector position;
    float heading = 0;
    Doing doing = Doing::Graze;
    bool bleeding = false;
    HunterNumber shooter = 0; // who hit it last
};

struct HunterState {
    static constexpr size_t kLongestName = 24;

    void Serialize(SArchive& archive);

    HunterNumber number = 0;
    std::string name;
    bool male = true;
    SVector position;
    float heading = 0;
    bool walking = false;
    float presence = 0; // how far off deer notice this hunter: 1 for a walker, 0 before the start
    uint16_t kills = 0;
    float score = 0;
};

// Something that a hunter did and that the deer must answer to.
struct Deed {
    static constexpr float kMostReach = 300, kMostDamage = 400;

    void Serialize(SArchive& archive);

    float fright = 0; // metres
    float lure = 0;
    DeerNumber hit = kNoDeer;
    float damage = 0;
};

// Throws SArchiveException when what was just loaded is not sound.
void CheckLoaded(const SArchive& archive, bool sound);
// Without control characters, and cut to that length.
std::string CleanText(std::string_view text, size_t longest);

} // namespace game
