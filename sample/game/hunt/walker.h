// The player on foot: the actor that carries the camera.
#pragma once

#include "sample/game/controls.h"
#include "sample/game/hunt/land.h"

namespace game {

class Walker {
public:
    Walker(Program& program, const Land& land);
    ~Walker();

    void PutAt(const Place& place);
    void Turn(const SVector& degrees);
    // `aiming` slows the pace, and lets the breath sway the view.
    void Walk(const Controls& controls, bool aiming, float seconds);
    void Jump();
    void ToggleCrouch() { m_bCrouching = !m_bCrouching; }

    Place GetPlace() const;
    Ray GetView() const;
    bool IsWalking() const;
    // How far off deer notice the hunter: 1 at a walk.
    float GetPresence() const;

private:
    float ChoosePace(const Controls& controls, bool aiming);
    void Fall(float seconds);
    void Stride(float distance);

    Program& m_rProgram;
    const Land& m_rLand;
    SActor& m_rActor;
    bool m_bCrouching = false;
    float m_fAboveGround = 0;
    float m_fRiseSpeed = 0;
    float m_fSteps = 0;   // through a pair of them, from 0 to 2
    float m_fBreaths = 0; // from 0 to 2
};

} // namespace game
