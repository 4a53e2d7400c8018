/*
 * Turns the carried items into weapons and runs the one in hand. Update drives it all: it counts
 * down the busy time that shots, reloads and changes set, finishes a reload when that reaches
 * zero, and raises or lowers the weapon. PullTrigger is refused while the busy time runs. The
 * weapons hold pointers to item definitions and the carried list is kept by reference, so both
 * must outlive this object.
 */
#include "sample/game/hunt/gear.h"

#include "actors/scene/actor_world.h"
#include "actors/scene/view_model.h"
#include "actors/session/client_info.h"
#include "models/instance/model_handle.h"
#include "sample/game/hunt/figure.h"
#include "sample/game/hunt/sounds.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kRaiseTime = 0.18f, kChangeTime = 0.5f;
constexpr SVector kAtHip{0.06f, -0.05f, 0.14f};
constexpr float kOpenSightPower = 1.7f;
constexpr float kPowerPerStep = 1.5f;
// The modes of the program's own view model. The second slows the mouse and shows no weapon.
constexpr uint8_t kOwnModel = 0, kZoomed = 1;

// Null for what is no weapon, or has no ammunition.
std::optional<Weapon> Arm(const SObjectDefList& objects, const SObjectDef* values, const SObjectDef& fittings)
{
    const SObjectDef* ammunition = objects.Find(fittings.GetValue("AmmoName"));
    if (!values || !values->GetInt("IsWeapon") || !ammunition)
        return std::nullopt;
    // With 30 rounds of ammunition and a weapon that holds 5, 5 are loaded and 25 spare. With 3
    // rounds, 3 are loaded and none is spare.
    const int rounds = std::max(ammunition->GetInt("Rounds"), 0),
              loaded = std::clamp(values->GetInt("Rounds"), 0, rounds);
    return Weapon{values, ammunition, objects.Find(fittings.GetValue("ScopeName")), loaded, rounds - loaded};
}

std::optional<Weapon> FindLoan(const SObjectDefList& objects)
{
    // For a loan, the ammunition and scope are named by the CampLoan entry instead of the weapon
    // itself.
    const SObjectDef* loan = objects.Find("CampLoan");
    return loan ? Arm(objects, objects.Find(loan->GetValue("Weapon")), *loan) : std::nullopt;
}

} // namespace

float Weapon::GetDamage(float distance) const
{
    const float range = values->GetFloat("Range");
    // Full damage up to the range, then falling with the square of the distance: at twice the
    // range a quarter is left.
    return values->GetFloat("Damage") * (distance > range ? range * range / (distance * distance) : 1);
}

void Gear::CheckLoan(const Program& program)
{
    if (!FindLoan(program.objects))
        throw SessionError(program.ScriptPath("Objects.sss") + " names no weapon that the camp can lend.");
}

Gear::Gear(Program& program, const SObjectDefList& carried)
    : m_rProgram(program), m_rCarried(carried),
      m_rModel(*program.items.m_pViewModelWorld->CreateActor<SViewModel>(false))
{
    for (const SObjectDef* item : carried) {
        if (const std::optional<Weapon> weapon = Arm(program.objects, item, *item))
            m_aWeapons.push_back(*weapon);
    }
    m_bLent = m_aWeapons.empty();
    // Carried things without a usable weapon still leave one in hand, which keeps GetWeapon valid.
    // FindLoan is dereferenced unchecked, which is why CheckLoan has to come first.
    if (m_bLent)
        m_aWeapons.push_back(*FindLoan(program.objects));
    TakeWeapon(0);
}

Gear::~Gear()
{
    // Gives the program its normal view model mode back, which would otherwise outlast the gear.
    SetInScope(false);
    RemoveActor(m_rModel);
}

void Gear::TakeWeapon(size_t index)
{
    m_iInHand = index;
    // A reload cut short by a change is dropped; its rounds are still among the spare ones.
    m_bAiming = m_bReloading = false;
    m_fRaised = 0;
    m_fBusyFor = kChangeTime;
    const Weapon& weapon = GetWeapon();
    m_fPower = weapon.scope ? weapon.scope->GetFloat("LeastPower") : 0;
    // Starts one step above the least power: a scope from 3 to 9 begins at 4.5. Without a scope
    // this does nothing.
    Zoom(1);
    m_rModel.SetModelName(weapon.values->GetValue("ViewModel"), true);
    if (QFMHandle* model = m_rModel.GetModel())
        model->SetGroupShown(model->FindGroup("Scope"), weapon.scope != nullptr);
    StartAnimation(m_rModel, "stand", true);
}

void Gear::Update(float seconds)
{
    m_fBusyFor = std::max(m_fBusyFor - seconds, 0.0f);
    if (m_bReloading && m_fBusyFor == 0)
        FinishReloading();

    // A reload lowers the weapon but leaves m_bAiming alone, so it comes back to the eye
    // afterwards if the hunter still aims.
    const bool rising = m_bAiming && !m_bReloading;
    m_fRaised = std::clamp(m_fRaised + (rising ? seconds : -seconds) / kRaiseTime, 0.0f, 1.0f);
    // The clamp yields exactly 1 at the top, so the comparison is reliable.
    SetInScope(GetWeapon().scope && m_fRaised == 1);

    const SObjectDef& values = *GetWeapon().values;
    const SVector atEye{values.GetFloat("SightX"), values.GetFloat("SightY"), values.GetFloat("SightZ")};
    const float bob = m_rProgram.Client().m_pHunter->m_vOffsetPosition.y;
    // The renderer moves a view model by its position twice over.
    m_rModel.m_vPosition = Lerp(kAtHip - SVector{0, bob / 3, 0}, atEye, m_fRaised) / 2;
    m_rModel.MarkMoved();
    AdvanceAnimations(m_rModel, seconds);
    if (const QFMHandle* model = m_rModel.GetModel(); model && !model->IsAnimationPlaying())
        StartAnimation(m_rModel, "stand", true);
}

bool Gear::PullTrigger()
{
    Weapon& weapon = m_aWeapons[m_iInHand];
    if (m_fBusyFor > 0)
        return false;
    if (weapon.loaded == 0) {
        PlaySound(m_rProgram, "Weapon:empty");
        // With no spare rounds Reload returns at once, and the click is all that happens.
        Reload();
        return false;
    }
    --weapon.loaded;
    m_fBusyFor = weapon.values->GetFloat("Cycle");
    PlaySound(m_rProgram, "Weapon:" + weapon.values->GetValue("Sound").ToString());
    StartAnimation(m_rModel, "fire", false);
    return true;
}

void Gear::Reload()
{
    const Weapon& weapon = GetWeapon();
    if (m_bReloading || weapon.spare == 0 || weapon.loaded >= weapon.values->GetInt("Rounds"))
        return;
    m_bReloading = true;
    // The lower bound also keeps the animation speed below from dividing by zero. A 3 second
    // animation for a 2 second reload plays at 1.5.
    m_fBusyFor = std::max(weapon.values->GetFloat("Reload"), kChangeTime);
    PlaySound(m_rProgram, "Weapon:reload");
    StartAnimation(m_rModel, "reload", false);
    if (QFMHandle* model = m_rModel.GetModel())
        model->SetAnimationSpeed(kCurrentAnimation, model->GetAnimationLength(kCurrentAnimation) / m_fBusyFor);
}

// Rounds move only in FinishReloading, so stopping early loses none and gains none, and the weapon
// can fire again at once.
void Gear::StopReloading()
{
    if (std::exchange(m_bReloading, false)) {
        m_fBusyFor = 0;
        StartAnimation(m_rModel, "stand", true);
    }
}

void Gear::FinishReloading()
{
    Weapon& weapon = m_aWeapons[m_iInHand];
    // With 2 of 5 loaded and 1 spare, one round goes in, which leaves 3 loaded and none spare.
    const int rounds = std::min(weapon.values->GetInt("Rounds") - weapon.loaded, weapon.spare);
    weapon.loaded += rounds;
    weapon.spare -= rounds;
    m_bReloading = false;
}

void Gear::TakeNextWeapon()
{
    // With a single weapon nothing happens, or each press would lower it and cost the time of a
    // change.
    if (m_aWeapons.size() > 1)
        TakeWeapon((m_iInHand + 1) % m_aWeapons.size());
}

void Gear::SetAiming(bool aiming)
{
    m_bAiming = aiming;
}

void Gear::Zoom(float steps)
{
    if (const SObjectDef* scope = GetWeapon().scope)
        m_fPower = std::max(std::min(m_fPower + steps * kPowerPerStep, scope->GetFloat("MostPower")),
                            std::max(scope->GetFloat("LeastPower"), 1.0f));
}

void Gear::Show(bool show)
{
    m_rModel.m_bHiddenFromView = !show;
}

void Gear::SetInScope(bool inScope)
{
    // Update asks for this every time, but the program is called only when the answer changes.
    if (std::exchange(m_bInScope, inScope) != inScope)
        m_rProgram.calls.setViewModel(inScope ? kZoomed : kOwnModel, -1, nullptr);
}

float Gear::GetMagnification() const
{
    // Half raised, open sights give 1.35. A scope's power takes over only once the weapon is fully
    // at the eye.
    return m_bInScope ? m_fPower : std::lerp(1.0f, kOpenSightPower, m_fRaised);
}

float Gear::GetBest(std::string_view name) const
{
    // Starts at 0, which is also the answer when nothing is carried. A lent weapon is not in the
    // carried list and does not count.
    float best = 0;
    for (const SObjectDef* item : m_rCarried)
        best = std::max(best, item->GetFloat(name));
    return best;
}

} // namespace game
