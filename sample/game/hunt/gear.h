// What the hunter carries, and above all the weapon in hand: its rounds, its scope and its model in view.
#pragma once

#include "sample/game/hunt/setup.h"

#include <optional>

class SViewModel;

namespace game {

struct Weapon {
    // At that many metres.
    float GetDamage(float distance) const;

    const SObjectDef* values = nullptr;
    const SObjectDef* ammunition = nullptr;
    const SObjectDef* scope = nullptr; // may be none
    int loaded = 0;
    int spare = 0;
};

class Gear {
public:
    // Throws SessionError when there would be no weapon for a hunter who brings none.
    static void CheckLoan(const Program& program);

    // The loan must have been checked.
    Gear(Program& program, const SObjectDefList& carried);
    ~Gear();

    void Update(float seconds);

    // True when a round went off. An empty weapon is reloaded instead.
    bool PullTrigger();
    void Reload();
    void StopReloading();
    void TakeNextWeapon();
    void SetAiming(bool aiming);
    void Zoom(float steps);
    void Show(bool show);

    const Weapon& GetWeapon() const { return m_aWeapons[m_iInHand]; }
    bool IsLent() const { return m_bLent; }
    bool IsAiming() const { return m_bAiming; }
    bool IsReloading() const { return m_bReloading; }
    bool IsInScope() const { return m_bInScope; }
    float GetMagnification() const;
    // The greatest value of that name among the things carried.
    float GetBest(std::string_view name) const;

private:
    void TakeWeapon(size_t index);
    void FinishReloading();
    void SetInScope(bool inScope);

    Program& m_rProgram;
    const SObjectDefList& m_rCarried;
    SViewModel& m_rModel;
    std::vector<Weapon> m_aWeapons; // never empty
    size_t m_iInHand = 0;
    bool m_bLent = false;
    bool m_bAiming = false;
    bool m_bReloading = false;
    bool m_bInScope = false;
    float m_fBusyFor = 0;
    float m_fRaised = 0; // from the hip at 0 to the eye at 1
    float m_fPower = 0;  // of the scope
};

} // namespace game
