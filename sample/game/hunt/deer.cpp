/*
 * Two halves of a deer meet in m_State. Live changes that state: it lets wounds bleed, reacts to
 * hunters, picks a new pastime when time runs out, and moves the position. Show only reads it,
 * draws the actor towards it, and starts animations, sounds and blood when the doing differs from
 * the one last shown. So the body works the same whether the state comes from Live or from Follow.
 */
#include "sample/game/hunt/deer.h"

#include "actors/scene/actor_world.h"
#include "models/instance/model_handle.h"
#include "sample/game/hunt/figure.h"
#include "sample/game/hunt/headings.h"
#include "sample/game/hunt/sounds.h"

#include <algorithm>

namespace game {
namespace {

using Doing = DeerState::Doing;

// In the order of Doing.
constexpr struct {
    const char* animation;
    float speed;    // metres a second
    float turnRate; // degrees a second
} kGaits[] = {{"graze", 0, 0}, {"chew", 0, 0}, {"walk", 0.9f, 70}, {"alert", 0, 25}, {"run", 8, 260}, {"die", 0, 0}};

// With a wariness of 40 and a presence of 1, a deer flees inside 40 metres and watches from there
// to 60.
constexpr float kWatchesFrom = 1.5f; // times the distance at which it flees
constexpr float kPastureRadius = 7;
constexpr float kLookAhead = 3;
// Bleeding from just below 50 kills within ten seconds.
constexpr float kBleedsBelow = 50, kBleedRate = 5; // energy, and energy a second
constexpr float kStrideTime = 0.5f;
constexpr float kWoundSize = 1.3f; // renderer units

const auto& GaitOf(Doing doing)
{
    return kGaits[static_cast<size_t>(doing)];
}

int16_t ToSteps(float value)
{
    return static_cast<int16_t>(std::clamp(FloatToInt(value), INT16_MIN, INT16_MAX));
}

// Turned into -180 to 180 first, so 270 degrees is stored as -90 and keeps clear of the clamp in
// ToSteps.
int16_t ToAngleSteps(float radians)
{
    return ToSteps(TurnBetween(0, RadiansToDegrees(radians)) / SActorDecal::kDegreesPerAngleStep);
}

} // namespace

// The habitat is kept by reference and must outlive the deer. m_eShown starts equal to the state,
// so the first Show sees no change and a deer created dead leaves no fresh blood; ShowChange is
// therefore called here by hand.
Deer::Deer(Habitat& habitat, const DeerState& state)
    : m_rHabitat(habitat), m_State(state), m_rActor(*habitat.program.World().CreateActor(false)),
      m_vHome(state.position), m_fCourse(state.heading), m_eShown(state.doing)
{
    m_rActor.SetModelName(state.traits.GetModelName());
    m_rActor.m_fScale = state.traits.GetScale();
    m_rActor.m_fLength = 1.2f;
    m_rActor.SetFlag(SMovementFlag::OnGround, true);
    m_rActor.SetDescFlag(ActorDesc::Traceable, true);
    if (state.traits.buck) {
        AttachModel(m_rActor, "normal antlers left", state.traits.GetAntlerName("Left"));
        AttachModel(m_rActor, "normal antlers right", state.traits.GetAntlerName("Right"));
    }
    m_rActor.m_pWorld->InsertActor(&m_rActor, &state.position);
    ShowChange();
    // A random head start keeps the herd from moving in step.
    AdvanceAnimations(m_rActor, habitat.chance.Between(1, 3));
}

Deer::~Deer()
{
    RemoveActor(m_rActor);
}

// The mind ---------------------------------------------------------------------------------------

void Deer::Live(std::span<const HunterState> hunters, float seconds)
{
    // Blood loss goes through Wound under the last shooter's number, so a deer that bleeds to
    // death still counts as shot by that hunter. It can die right here, hence the check that
    // follows.
    if (m_State.bleeding)
        Wound(m_State.shooter, kBleedRate * seconds);
    if (!IsAlive())
        return;
    MindHunters(hunters);
    if ((m_fTimeLeft -= seconds) <= 0)
        ChoosePastime();
    Move(seconds);
}

void Deer::SettleAt(const SVector& position, float heading)
{
    m_vHome = m_State.position = m_rHabitat.land.OnGround(position);
    m_fCourse = m_State.heading = heading;
    Begin(m_rHabitat.chance.Happens(0.5f) ? Doing::Graze : Doing::Stand, 3, 10);
}

// A deer already running keeps its course and its time, or a hunter close behind would restart
// both at every step.
void Deer::Flee(const SVector& danger)
{
    if (!IsAlive() || m_State.doing == Doing::Run)
        return;
    m_fCourse = HeadingFrom(danger, m_State.position) + m_rHabitat.chance.Between(-25, 25);
    Begin(Doing::Run, 5, 7);
}

// Only the home moves. When the short watch ends, ChoosePastime finds the deer outside its pasture
// and walks it there in stretches. A hunter in watching range resets the home and so cancels the
// call.
void Deer::ComeTo(const SVector& call)
{
    if (!IsCalm())
        return;
    m_vHome = call;
    Begin(Doing::Watch, 1, 3);
}

// A hit of 60 leaves 40 energy, so the deer bleeds and dies about 8 seconds later; a hit of 50
// leaves exactly 50 and no bleeding. The last one to hit a living deer is its shooter, and hits on
// a carcass change nothing.
void Deer::Wound(HunterNumber shooter, float damage)
{
    if (!IsAlive())
        return;
    m_fEnergy -= damage;
    m_State.shooter = shooter;
    m_State.bleeding = m_fEnergy > 0 && m_fEnergy < kBleedsBelow;
    if (m_fEnergy <= 0)
        m_State.doing = Doing::Dead;
}

void Deer::Begin(Doing doing, float shortest, float longest)
{
    m_State.doing = doing;
    m_fTimeLeft = m_rHabitat.chance.Between(shortest, longest);
}

void Deer::MindHunters(std::span<const HunterState> hunters)
{
    for (const HunterState& hunter : hunters) {
        const float distance = LevelDistance(hunter.position, m_State.position);
        const float flightDistance = m_rHabitat.wariness * hunter.presence;
        if (distance < flightDistance) {
            Flee(hunter.position);
        } else if (distance < flightDistance * kWatchesFrom && m_State.doing != Doing::Run) {
            m_vHome = m_State.position;
            // Turns its side to the hunter. Watch begins anew at each step while the hunter stays
            // in this range, so it lasts 2 to 4 seconds beyond that.
            m_fCourse = HeadingFrom(hunter.position, m_State.position) + 90;
            Begin(Doing::Watch, 2, 4);
        }
    }
}

// The order matters: a run ends in a watch and makes a new home on the spot, or the deer would
// walk straight back to the danger. Near home, a walk is always followed by grazing.
void Deer::ChoosePastime()
{
    Chance& chance = m_rHabitat.chance;
    if (m_State.doing == Doing::Run) {
        m_vHome = m_State.position;
        Begin(Doing::Watch, 2, 5);
    } else if (LevelDistance(m_State.position, m_vHome) > kPastureRadius) {
        m_fCourse = HeadingFrom(m_State.position, m_vHome) + chance.Between(-15, 15);
        Begin(Doing::Walk, 4, 8);
    } else if (m_State.doing != Doing::Walk && chance.Happens(0.35f)) {
        m_fCourse = m_State.heading + chance.Between(-90, 90);
        Begin(Doing::Walk, 2, 5);
    } else {
        Begin(m_State.doing == Doing::Graze ? Doing::Stand : Doing::Graze, 3, 8);
    }
}

void Deer::Move(float seconds)
{
    const auto& gait = GaitOf(m_State.doing);
    const float mostTurn = gait.turnRate * seconds;
    // Turns the shorter way and no faster than the gait allows: a walking deer turns at most 7
    // degrees in 0.1 seconds. This comes before the speed check because a watching deer turns on
    // the spot.
    m_State.heading =
        NormalizeDegrees(m_State.heading + std::clamp(TurnBetween(m_State.heading, m_fCourse), -mostTurn, mostTurn));
    if (gait.speed == 0)
        return;

    // It turns along the shore. In deeper water, where an older season's herd may have left it, any way
    // into shallower water will do.
    const Land& land = m_rHabitat.land;
    const SVector ahead = Toward(m_State.heading);
    // When the way is barred the deer stands still for this step and aims 60 degrees further
    // clockwise. As that counts from its current heading, it goes on turning until the way is
    // free.
    if (land.CanStandAt(m_State.position + ahead * kLookAhead,
                        std::max(kDeerWades, land.WaterDepthAt(m_State.position))))
        m_State.position = land.OnGround(m_State.position + ahead * (gait.speed * seconds));
    else
        m_fCourse = m_State.heading + 60;
}

// The body ---------------------------------------------------------------------------------------

void Deer::Show(float seconds)
{
    Trail(m_rActor, m_rHabitat.land, {m_State.position, m_State.heading}, seconds);
    // The exchange updates m_eShown in any case, so each change that is seen is acted on once.
    if (std::exchange(m_eShown, m_State.doing) != m_State.doing) {
        ShowChange();
        if (m_State.doing == Doing::Run)
            PlaySoundAt(m_rHabitat.program, "Deer:snort", m_State.position, 120);
        else if (m_State.doing == Doing::Dead)
            m_rHabitat.land.MarkGround(Land::kBlood, m_State.position, m_State.heading);
    }
    AdvanceAnimations(m_rActor, seconds);
    ShowWounds();
    if (IsAlive() && (m_fQuietFor -= seconds) <= 0)
        MakeNoise();
}

void Deer::ShowChange()
{
    m_rActor.m_sName = IsAlive() ? "Deer" : "Carcass"; // the map tells them apart by name
    StartAnimation(m_rActor, GaitOf(m_State.doing).animation, IsAlive());
    m_fQuietFor = m_State.doing == Doing::Run ? 0 : m_rHabitat.chance.Between(1, 90);
}

void Deer::ShowWounds()
{
    const QFMHandle* body = m_rActor.GetModel();
    QFMHandle* twin = m_pWounds ? m_pWounds->GetModel() : nullptr;
    if (!twin)
        return;
    // The twin restarts the body's animation and is advanced to the same time, so the two cannot
    // drift apart. Once the dying animation has stopped, its full length holds the twin in the
    // last pose.
    const int animation = body->GetCurrentAnimation();
    twin->PlayAnimation(animation, 1, body->GetPlayFlags(animation));
    twin->AdvanceAnimation(body->IsAnimationPlaying() ? body->GetAnimationTime(animation)
                                                      : body->GetAnimationLength(animation));
}

void Deer::MakeNoise()
{
    if (m_State.doing != Doing::Run) {
        PlaySoundAt(m_rHabitat.program, m_State.traits.buck ? "Deer:grunt" : "Deer:bleat", m_State.position, 150);
        m_fQuietFor = m_rHabitat.chance.Between(20, 90);
        return;
    }
    PlaySoundAt(m_rHabitat.program, "Deer:gallop", m_State.position, 70);
    if (m_State.bleeding)
        m_rHabitat.land.MarkGround(Land::kBlood, m_rActor.m_vPosition, m_rHabitat.chance.Heading());
    // At 8 metres a second this is a hoofbeat, and a drop of blood if it bleeds, about every 4
    // metres.
    m_fQuietFor = kStrideTime;
}

bool Deer::IsChestAt(const SVector& point) const
{
    // Divided by the scale, so the limits fit deer of any size: at scale 1.2, a hit 0.72 above the
    // ground counts as 0.6 and is high enough. It is measured on the actor as shown, not on
    // m_State.
    const SVector offset = (point - m_rActor.m_vPosition) / m_rActor.m_fScale;
    return offset.y > 0.55f && offset.Dot(Toward(m_rActor.m_vOrientation.y)) > -0.05f;
}

void Deer::MarkWound(const SVector& from, const SVector& point)
{
    const QFMHandle* model = m_rActor.GetModel();
    if (!model)
        return;
    if (!m_pWounds) {
        m_pWounds = &AttachModel(m_rActor, "Normal", m_rActor.m_sModelName);
        m_pWounds->SetFlag(SActorFlag::Visible, false);
        m_pWounds->SetFlag(SMovementFlag::DecalsOnly, true);
        ShowWounds();
    }
    const SVector angles = m_rActor.PrepareRender()->angles;
    const int animation = model->GetCurrentAnimation();
    // The decal records the place, angles, scale and animation frame of the moment of the hit. It
    // is cast from one unit outside the wound, on the shooter's side, towards the hit point.
    m_rActor.m_lDecals.push_back(
        {.actorPosition = m_rActor.m_vPosition,
         .actorAngles = {ToAngleSteps(angles.x), ToAngleSteps(angles.y), ToAngleSteps(angles.z)},
         .actorScale = ToSteps(m_rActor.m_fScale * SActorDecal::kStepsPerSizeUnit),
         .frame = static_cast<int16_t>(model->GetAnimationFrame(animation, model->GetFramePosition(animation))),
         .point = point + (from - point).Normalized(),
         .direction = point,
         .size = ToSteps(kWoundSize * SActorDecal::kStepsPerSizeUnit),
         .texture = Land::kBlood});
    m_rActor.ApplyDecals();
}

} // namespace game
