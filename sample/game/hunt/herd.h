// All the deer of a hunt. They go in bands, and a band that the hunters have left far behind comes
// back out of the haze: the areas are much too large to be filled.
#pragma once

#include "sample/game/hunt/deer.h"

#include <list>

namespace game {

class Herd {
public:
    static constexpr size_t kSize = 18;
    // With the carcasses.
    static constexpr size_t kMostDeer = 40;

    Herd(Program& program, const Land& land, Chance& chance, int skill);

    // Adds deer until there are enough alive.
    void Stock();
    void Add(const DeerState& state);
    // Puts a band where a hunter who starts here will see it, and the others round about. Returns the
    // heading to that band.
    float GatherAround(const Place& start);
    // For a latecomer, without disturbing the deer that others are after.
    void BringBand(const Place& start, std::span<const HunterState> hunters);
    void Live(std::span<const HunterState> hunters, float seconds);
    void Answer(const HunterState& hunter, const Deed& deed);
    // In place of all the above, for a guest.
    void Follow(std::span<const DeerState> states);

    void Show(float seconds);
    std::vector<DeerState> GetStates() const;
    Deer* Find(DeerNumber number);
    Deer* Find(const SActor* actor);

private:
    static constexpr size_t kBandSize = 3;

    std::vector<Deer*> GetLiving();
    std::vector<Deer*> FindBandAwayFrom(std::span<const HunterState> hunters, float distance);
    void SettleBand(std::span<Deer* const> band, const SVector& centre);
    SVector FindPastureInView(const Place& start) const;
    void RecallStragglers(std::span<const HunterState> hunters);

    Habitat m_Habitat;
    std::list<Deer> m_lDeer;
    DeerNumber m_uLastNumber = kNoDeer;
};

} // namespace game
