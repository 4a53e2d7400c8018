/*
 * Moves the hunter's actor, which carries the camera, over the land. Walk does the work of a
 * frame: it eases the speed towards what the controls ask, finds the ground, lets Fall set the
 * height and Stride the footsteps, and then places the actor. Jump and crouching only change state
 * that the next Walk turns into movement, while Turn acts at once.
 */
#include "sample/game/hunt/walker.h"

#include "actors/scene/actor_world.h"
#include "actors/session/client_info.h"
#include "core/settings/config_data.h"
#include "sample/game/hunt/figure.h"
#include "sample/game/hunt/headings.h"
#include "sample/game/hunt/sounds.h"

#include <algorithm>

namespace game {
namespace {

// Metres, seconds and degrees.
constexpr float kCreepSpeed = 1.6f, kWalkSpeed = 3.4f, kRunSpeed = 7;
constexpr float kStandingEye = 1.75f, kCrouchingEye = 1.1f;
constexpr float kJumpSpeed = 4, kGravity = 13;
constexpr float kStepLength = 1.7f, kBobHeight = 0.03f;
constexpr float kBreathTime = 3.6f, kSway = 0.06f;
constexpr float kSteepestLook = 80;
constexpr float kResponse = 9;

constexpr float kPresenceAtRest = 0.6f, kPresenceCrouching = 0.65f;

void SetClientActors(SClientInfo& client, SActor* actor)
{
    client.m_pHunter = client.m_pEyes = client.m_pCommanding = client.m_pControlYaw = client.m_pControlPitch = actor;
}

} // namespace

Walker::Walker(Program& program, const Land& land)
    : m_rProgram(program), m_rLand(land), m_rActor(*program.World().CreateActor(false))
{
    m_rActor.m_sName = "Player";
    m_rActor.m_fEyeHeight = kStandingEye;
    SetClientActors(program.Client(), &m_rActor);
    program.World().SetCamera(&m_rActor);
}

Walker::~Walker()
{
    SetClientActors(m_rProgram.Client(), nullptr);
    RemoveActor(m_rActor);
}

void Walker::PutAt(const Place& place)
{
    m_rActor.m_vOrientation = m_rActor.m_vVelocity = {};
    MoveActor(m_rActor, m_rLand.FindFooting(place.position, kHunterWades), place.heading);
}

void Walker::Turn(const SVector& degrees)
{
    SVector& angles = m_rActor.m_vOrientation;
    // Pitch is read as a turn from level before it is clamped: 350 has to count as -10, or it
    // would be held at 80.
    angles.x = std::clamp(TurnBetween(0, angles.x) + degrees.x, -kSteepestLook, kSteepestLook);
    angles.y += degrees.y;
    angles.NormalizeAngles();
    m_rActor.MarkMoved();
}

void Walker::Walk(const Controls& controls, bool aiming, float seconds)
{
    const float heading = m_rActor.m_vOrientation.y;
    const SVector wish = Toward(heading) * controls.Between(Action::Back, Action::Forward) +
                         Toward(heading + 90) * controls.Between(Action::Left, Action::Right);
    const float response = Approach(kResponse, seconds);
    // Normalized, so that forward and right together are no faster than forward alone. ChoosePace
    // may end a crouch, so it has to run before the eye height is chosen below.
    m_rActor.m_vVelocity = Lerp(m_rActor.m_vVelocity, wish.Normalized() * ChoosePace(controls, aiming), response);
    m_rActor.m_fEyeHeight = std::lerp(m_rActor.m_fEyeHeight, m_bCrouching ? kCrouchingEye : kStandingEye, response);

    const SVector from = m_rActor.m_vPosition;
    // Easing nears zero without reaching it, so the last remains of speed move nobody.
    const SVector to = IsWalking() ? m_rLand.Walk(from, m_rActor.m_vVelocity * seconds) : from;
    // Fall comes first, as Stride and the final height both use what it sets.
    Fall(seconds);
    Stride(LevelDistance(from, to));
    MoveActor(m_rActor, m_rLand.OnGround(to) + SVector{0, m_fAboveGround, 0}, heading);

    // The held breath of "shift" steadies the aim, and so does a knee on the ground.
    m_fBreaths = std::fmod(m_fBreaths + seconds / kBreathTime, 2.0f);
    const float sway = !aiming || controls.IsHeld(Action::Shift) ? 0 : m_bCrouching ? kSway / 2 : kSway;
    // Pitch swings twice while yaw swings once, which draws a figure of eight. Both are back at
    // their start at 2, where m_fBreaths wraps, so the view does not jump.
    const SVector breath{std::sin(kTwoPi * m_fBreaths), std::sin(kPi * m_fBreaths), 0};
    m_rActor.m_vOffsetAngles = Lerp(m_rActor.m_vOffsetAngles, breath * sway, response);
}

float Walker::ChoosePace(const Controls& controls, bool aiming)
{
    if (aiming || controls.IsHeld(Action::Shift))
        return kCreepSpeed;
    if (controls.IsHeld(Action::Run) && IsWalking()) {
        m_bCrouching = false;
        return kRunSpeed;
    }
    return m_bCrouching ? kCreepSpeed : kWalkSpeed;
}

void Walker::Jump()
{
    m_bCrouching = false;
    if (m_fAboveGround == 0)
        m_fRiseSpeed = kJumpSpeed;
}

void Walker::Fall(float seconds)
{
    // Height before speed: right after a jump the height is still 0, and testing it first would
    // cancel the rise. In frames of 0.1 s a jump gives 0.4 m at speed 2.7, then 0.67 m at 1.4.
    m_fAboveGround = std::max(m_fAboveGround + m_fRiseSpeed * seconds, 0.0f);
    m_fRiseSpeed = m_fAboveGround > 0 ? m_fRiseSpeed - kGravity * seconds : 0;
}

void Walker::Stride(float distance)
{
    if (m_fAboveGround > 0)
        return;
    const CSystemData& settings = m_rProgram.items.m_pConfig->system;
    const float steps = m_fSteps + distance / kStepLength;
    // Tested before the wrap: from 1.9, a move of 0.34 m adds 0.2 steps and gives 2.1, which
    // sounds a step and is kept as 0.1.
    if (std::floor(steps) > std::floor(m_fSteps) && settings.sys_footsteps)
        PlaySound(m_rProgram, "Hunter:step");
    m_fSteps = std::fmod(steps, 2.0f);
    m_rActor.m_vOffsetPosition.y = settings.sys_walkwobble ? -kBobHeight * std::cos(kTwoPi * m_fSteps) : 0;
}

Place Walker::GetPlace() const
{
    return {m_rActor.m_vPosition, m_rActor.m_vOrientation.y};
}

Ray Walker::GetView() const
{
    Ray view;
    m_rActor.GetPlacement(view.origin, view.angles);
    return view;
}

bool Walker::IsWalking() const
{
    return m_rActor.m_vVelocity.Length() > 0.1f;
}

float Walker::GetPresence() const
{
    return std::lerp(kPresenceAtRest, 1.0f, m_rActor.m_vVelocity.Length() / kWalkSpeed) *
           (m_bCrouching ? kPresenceCrouching : 1);
}

} // namespace game
