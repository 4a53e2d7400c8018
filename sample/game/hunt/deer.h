// One deer: its mind, which runs only where the herd is kept, and its body, which every hunter sees and hears.
#pragma once

#include "sample/game/hunt/chance.h"
#include "sample/game/hunt/land.h"
#include "sample/game/hunt/records.h"

#include <span>

namespace game {

// What every deer of a hunt shares.
struct Habitat {
    Program& program;
    const Land& land;
    Chance& chance;
    float wariness; // the metres at which a walking hunter puts a deer to flight
};

class Deer {
public:
    using Doing = DeerState::Doing;

    Deer(Habitat& habitat, const DeerState& state);
    ~Deer();
    Deer(const Deer&) = delete;
    Deer& operator=(const Deer&) = delete;

    const DeerState& GetState() const { return m_State; }
    SActor& GetActor() const { return m_rActor; }
    bool IsAlive() const { return m_State.doing != Doing::Dead; }
    bool IsCalm() const { return m_State.doing < Doing::Run && !m_State.bleeding; }

    // The mind.
    void Live(std::span<const HunterState> hunters, float seconds);
    void SettleAt(const SVector& position, float heading);
    void Flee(const SVector& danger);
    void ComeTo(const SVector& call);
    void Wound(HunterNumber shooter, float damage);
    // In place of a mind, for a guest.
    void Follow(const DeerState& state) { m_State = state; }

    // The body.
    void Show(float seconds);
    bool IsChestAt(const SVector& point) const;
    void MarkWound(const SVector& from, const SVector& point);

private:
    void Begin(Doing doing, float shortest, float longest);
    void MindHunters(std::span<const HunterState> hunters);
    void ChoosePastime();
    void Move(float seconds);
    void ShowChange();
    void ShowWounds();
    void MakeNoise();

    Habitat& m_rHabitat;
    DeerState m_State;
    SActor& m_rActor;
    SActor* m_pWounds = nullptr; // the renderer draws either a model or its decals, so these need a twin
    SVector m_vHome;             // it grazes around here
    float m_fCourse = 0;         // the heading that it turns to
    float m_fEnergy = 100;
    float m_fTimeLeft = 0; // of what it is doing
    Doing m_eShown;
    float m_fQuietFor = 0;
};

} // namespace game
