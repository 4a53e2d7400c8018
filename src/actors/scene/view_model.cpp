/*
 * Poses a model by the camera and runs the clocks that belong to it. PrepareRender fills the
 * descriptor from the actor's position, the owner's sway and the camera's angles. SetRotateType
 * can start a lag in pitch, which PrepareRender reads and Tick wears down. Tick then runs the time
 * events and, last, the triggers, which compare the animation's position with the one seen a tick
 * before. The owner and the events' actors are plain pointers, so ForgetActor has to be called
 * here before such an actor goes away.
 */
#include "actors/scene/view_model.h"

#include "actors/scene/actor_world.h"
#include "models/instance/model_handle.h"
#include "models/model/model.h"
#include "world/renderer/parser.h"

#include <algorithm>
#include <utility>

DEFINE_CLASS_RECORD(SViewModel, SActor, 1);

namespace {

using RotateType = SViewModel::RotateType;

int s_iNextNumber = 1;

const char* GetRotateTypeName(RotateType type)
{
    switch (type) {
    case RotateType::SyncYaw: return "Sync Yaw";
    case RotateType::SyncPitchAndYaw: return "Sync Pitch and Yaw";
    case RotateType::LockOwnerYaw: return "Lock Owner Yaw";
    }
    return "Unknown!";
}

bool IsSynced(RotateType type)
{
    return type == RotateType::SyncYaw || type == RotateType::SyncPitchAndYaw;
}

std::string DescribeAnimation(const QFMHandle& model)
{
    const int animation = model.GetCurrentAnimation();
    if (!model.GetAnimationState(animation))
        return FormatText("Animation: (none) Frame: %d", model.GetFrame());
    return FormatText("Animation: %s (%d) Frame: %d (Global: %d)",
                      model.GetModel()->GetAnimations()[animation].name.c_str(), animation,
                      model.GetFramePosition(animation), model.GetFrame());
}

} // namespace

SViewModel::SViewModel()
{
    SViewModel::SetDefaults();
}

// Leaves the triggers and time events as they are. The rotate type is written directly, so no lag
// starts.
void SViewModel::SetDefaults()
{
    m_sName.Format("ViewModel%d", s_iNextNumber++);
    SetFlag(SActorFlag::ClipToGround, false);
    SetFlag(SMovementFlag::Flying, true);
    m_oDesc.scale = 1.0f;
    m_pOwner = nullptr;
    m_pRenderer = nullptr;
    m_fLagRate = 0.0f;
    m_fOffsetScale = 1.0f;
    m_bUser = false;
    m_eRotateType = RotateType::SyncPitchAndYaw;
    m_iUser = -1;
    m_fnOnTrigger = nullptr;
}

void SViewModel::GetDebugText(SStringList& lines) const
{
    const SVector& position = m_oDesc.position;
    const SVector& angles = m_oDesc.angles;
    lines.push_back(FormatText("View Model: %s [%s]", m_sName.c_str(), m_sModelName.c_str()));
    lines.push_back(FormatText("Rotate Type: %s", GetRotateTypeName(m_eRotateType)));
    lines.push_back(FormatText("Position (map coords): %f, %f, %f", position.x, position.y, position.z));
    lines.push_back(FormatText("Orientation (radians): %f, %f, %f", angles.x, angles.y, angles.z));
    if (m_pModel)
        lines.push_back(DescribeAnimation(*m_pModel));
    lines.emplace_back();
}

SVector SViewModel::GetCameraAngles() const
{
    SVector angles;
    if (m_pWorld)
        m_pWorld->GetCameraAngles(angles.x, angles.y, angles.z);
    else if (m_pRenderer)
        m_pRenderer->GetCameraAngles(angles.x, angles.y, angles.z);
    return angles;
}

ActorDesc* SViewModel::PrepareRender()
{
    // Drawn and nothing else: no trace hits it.
    if (Has(SActorFlag::Visible))
        m_oDesc.flags = ActorDesc::Draw;
    else
        SetDescFlag(ActorDesc::Draw, false);
    // Comes before position, angles and scale are written, so that the values set below are the
    // ones that stand.
    DescribeAsModel();

    const SVector camera = GetCameraAngles();
    SVector position = m_vPosition;
    if (m_pOwner) {
        SVector sway = m_pOwner->m_vOffsetPosition;
        // Turned with the camera's yaw, so that the sway keeps its direction in the view.
        // RotateLocal takes degrees, while the camera's angles are radians.
        sway.RotateLocal({0.0f, RadiansToDegrees(camera.y), 0.0f});
        position += sway * m_fOffsetScale;
    }
    if (Has(SActorFlag::DescribeOffsets))
        position += m_vOffsetPosition;
    m_oDesc.position = position * kRendererUnitsPerZoneUnit;

    const SVector offset = m_vOffsetAngles * kRadiansPerDegree;
    // The lag hides the switch between the synced types. With an offset of 0 and the camera at
    // 0.5, a change to SyncYaw starts at 0.5 - 0.5 = 0, the former pitch, and ends at 0.5. A
    // change back starts at 0 + 0.5 and ends at 0.
    m_oDesc.angles.x = m_eRotateType == RotateType::SyncYaw ? camera.x - m_vLag.x : offset.x + m_vLag.x;
    m_oDesc.angles.y = m_eRotateType == RotateType::LockOwnerYaw ? camera.y : offset.y;
    m_oDesc.angles.z = offset.z;
    m_oDesc.scale = m_fScale;

    SetDescFlag(ActorDesc::FixedScale, Has(SMovementFlag::FixedScale));
    DescribeChildren();
    return &m_oDesc;
}

void SViewModel::ForgetActor(const SActor* actor)
{
    SActor::ForgetActor(actor);
    if (m_pOwner == actor)
        m_pOwner = nullptr;
    m_lTimeEvents.remove_if([actor](const SVMTimeEvent& event) { return event.actor == actor; });
}

void SViewModel::SetRotateType(RotateType type)
{
    // Needs the old type for comparison, so m_eRotateType is set only afterwards.
    if (m_pWorld && type != m_eRotateType && IsSynced(type) && IsSynced(m_eRotateType))
        StartLag();
    m_eRotateType = type;
}

void SViewModel::StartLag()
{
    float pitch = GetCameraAngles().x;
    if (m_pModel) {
        // Makes the pitch ease the short way round: 6.0 becomes about -0.28.
        if (pitch > kPi)
            pitch -= kTwoPi;
        // The current animation sets the pace, so a new one must be started before the rotate type
        // changes. A pitch of 0.5 over 2 seconds gives a rate of 0.25.
        const float seconds = m_pModel->GetAnimationLength(kCurrentAnimation);
        if (seconds > 0.0f)
            m_fLagRate = std::abs(pitch) / seconds;
        else
            pitch = 0.0f;
    }
    m_vLag = {pitch, 0.0f, 0.0f};
}

void SViewModel::Tick(float seconds)
{
    // Stops at zero, so that a long step cannot carry the pitch past its goal.
    m_vLag.SetLength(std::max(m_vLag.Length() - seconds * m_fLagRate, 0.0f));
    RunTimeEvents(seconds);
    RunTriggers();
}

SViewModel::TimeEvents::iterator SViewModel::AddTimeEvent(bool keepVisible, SActor* actor, int32_t milliseconds)
{
    return m_lTimeEvents.insert(m_lTimeEvents.end(), {keepVisible, actor, milliseconds});
}

void SViewModel::RunTimeEvents(float seconds)
{
    const int32_t passed = m_oClock.Take(seconds);
    for (SVMTimeEvent& event : m_lTimeEvents) {
        // Subtracted as double, since the difference of two int32_t values could overflow.
        event.milliseconds = FloatToInt(static_cast<double>(event.milliseconds) - passed);
        if (event.milliseconds <= 0 && event.actor && !event.keepVisible)
            event.actor->SetFlag(SActorFlag::Visible, false);
    }
    // Removed in the step in which it runs out, so an event acts once. The iterator that
    // AddTimeEvent gave for it is invalid from then on.
    m_lTimeEvents.remove_if([](const SVMTimeEvent& event) { return event.milliseconds <= 0; });
}

void SViewModel::RunTriggers()
{
    // By index and by copy, as the callback may change the triggers.
    for (std::size_t i = 0; m_fnOnTrigger && i < m_aTriggers.size(); ++i) {
        // CheckTrigger updates the stored trigger first, and the callback then gets a copy of the
        // result.
        if (CheckTrigger(m_aTriggers[i]))
            m_fnOnTrigger(this, m_pOwner, SVMTrigger(m_aTriggers[i]));
    }
}

bool SViewModel::CheckTrigger(SVMTrigger& trigger) const
{
    // Forgotten up front, so that each early return below leaves the trigger ready for a fresh run
    // of its animation.
    const int last = std::exchange(trigger.lastPosition, -1);
    if (!m_pModel || m_pModel->GetCurrentAnimation() != trigger.animation)
        return false;
    const int position = m_pModel->GetFramePosition(trigger.animation);
    const bool reached = position >= trigger.framePosition;
    // The step in which an animation runs out still counts, or a trigger near its end could be missed.
    if (!m_pModel->IsAnimationPlaying())
        return reached && last >= 0 && last < trigger.framePosition;

    trigger.lastPosition = position;
    const bool wrapped = position < last;
    // For a trigger at 10, going from 8 to 12 fires, and going on to 14 does not, as 12 is already
    // past it. When a loop goes from 30 round to 11, the last position counts as -1, so it fires
    // again.
    return reached && (wrapped ? -1 : last) < trigger.framePosition;
}
