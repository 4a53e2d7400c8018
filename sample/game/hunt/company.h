// Who else is in the hunt, and the rules that come with them. The base class is a hunter alone.
#pragma once

#include "sample/game/hunt/daylight.h"
#include "sample/game/hunt/heads_up.h"
#include "sample/game/hunt/herd.h"

namespace game {

// The parts of a running hunt that its company works on.
struct Scene {
    const Land& land;
    Daylight& daylight;
    Herd& herd;
    HeadsUp& headsUp;
    Chance& chance;
    const HunterState& me;
};

class Company {
public:
    virtual ~Company() = default;

    // Once the area is there. Until then none of the others is called.
    virtual void Enter(Scene& scene) { m_pScene = &scene; }
    virtual void Update(float seconds);
    virtual void Tell(const Deed& deed) { m_pScene->herd.Answer(m_pScene->me, deed); }
    virtual void Say(std::string_view /*line*/) {}

    virtual HunterNumber GetOwnNumber() const { return 0; }
    virtual std::vector<HunterState> GetOthers() const { return {}; }
    // False when the deer are somebody else's to stock and to place.
    virtual bool KeepsHerd() const { return true; }
    virtual bool IsOnline() const { return false; }
    // Real seconds.
    virtual std::optional<double> GetTimeLeft() const { return std::nullopt; }
    // Why the hunt is over; empty while it is not.
    virtual std::string GetEnding() const;

protected:
    Scene* m_pScene = nullptr;
};

// The limits of a contest. 0 is none.
struct Limits {
    std::optional<double> GetTimeLeft(const Daylight& daylight) const;
    std::string GetEnding(const Daylight& daylight, std::span<const HunterState> hunters) const;

    int minutes = 0;
    int kills = 0;
};

// Against rivals who hunt somewhere out of sight.
class Tournament : public Company {
public:
    explicit Tournament(const Setup& setup);

    void Update(float seconds) override;
    std::vector<HunterState> GetOthers() const override { return m_aRivals; }
    std::optional<double> GetTimeLeft() const override { return m_Limits.GetTimeLeft(m_pScene->daylight); }
    std::string GetEnding() const override;

private:
    Limits m_Limits;
    float m_fKillRate; // of one rival, a second
    std::vector<HunterState> m_aRivals;
};

// Counts the deer for that hunter. A doe adds nothing to the score.
void Credit(HunterState& hunter, const DeerTraits& traits);

} // namespace game
