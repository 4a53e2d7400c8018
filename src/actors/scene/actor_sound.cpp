/*
 * Drives one actor's sound from update to update: waits until it is due, borrows a buffer through
 * the getter, then keeps that buffer's place, volume and pan in step with the listener. Update is
 * the entry point and picks one of Start, UpdatePlaying, Stop or Finish each time the sound is
 * due. TakePlacements must run before these, since the volume, pan and 3D placement are worked out
 * from the positions it stores. Each playing ends in Finish, which lets the buffer go and
 * schedules the next one.
 */
#include "actors/scene/actor_sound.h"

#include "actors/scene/actor.h"
#include "audio/manager/sound.h"
#include "platform/system/random.h"

DEFINE_CLASS_RECORD(SActorSound, SObject, 1);

namespace {

// A sound at full volume pans by half of this at most; a quieter one by less.
constexpr int kPanHeadroom = 8000;
// Both delays hold this value for a sound without a schedule; ScheduleNext then leaves the next
// time at 0, so the sound is due on its first update.
constexpr float kPlayOnce = -1.0f;

// The cast is unchecked and relies on the buffer's own type tag. The buffer must not be null.
SDXSound3DBuffer* As3D(SDXSoundBuffer* buffer)
{
    return buffer->GetType() == kSoundType3D ? static_cast<SDXSound3DBuffer*>(buffer) : nullptr;
}

} // namespace

SActorSound::SActorSound(SSound* manager, SActor* source) : m_pManager(manager), m_pSource(source) {}

SActorSound::~SActorSound()
{
    SActorSound::Stop();
}

bool SActorSound::Update(SActor* listener, float seconds)
{
    if (!listener || !m_pSource)
        return false;
    // Added up in double, because a float can no longer hold every whole millisecond past
    // 16777216, which is under five hours.
    m_iElapsed = FloatToInt(static_cast<double>(m_iElapsed) + m_oClock.Take(seconds));
    // Zero stands for not scheduled yet, so a sound with a positive delay waits that long before
    // its first playing too.
    if (m_iNextTime == 0)
        ScheduleNext();
    if (IsLooping() || m_iElapsed >= m_iNextTime)
        m_bDue = true;
    if (!m_bDue)
        return true;

    const bool relative = TakePlacements(*listener);
    const float distanceSquared = m_vSourcePosition.DistanceSquared(m_vListenerPosition);
    // Stop also covers a sound that has not started: a repeating one skips this playing and is
    // scheduled anew, a single one is finished unheard. A looping one is due again at the next
    // update and so resumes when the listener comes near.
    if (distanceSquared > m_fFarDistance * m_fFarDistance)
        Stop();
    else if (!m_pBuffer)
        Start(m_vListenerPosition, m_vListenerAngles, SquareRoot(distanceSquared));
    else if (IsPlaying())
        UpdatePlaying(m_vListenerPosition, m_vListenerAngles, SquareRoot(distanceSquared), relative);
    else
        Finish();
    return true;
}

bool SActorSound::TakePlacements(SActor& listener)
{
    listener.GetPlacement(m_vListenerPosition, m_vListenerAngles);
    m_vListenerVelocity = listener.m_vVelocity;

    // A related source takes the listener's own placement, so its distance is 0 and it never gets
    // out of range.
    const bool relative = m_pSource->IsRelated(&listener, true, true);
    SActor& source = relative ? listener : *m_pSource;
    source.GetPlacement(m_vSourcePosition, m_vSourceAngles);
    m_vSourceVelocity = source.m_vVelocity;
    return relative;
}

int SActorSound::ComputePan(const SVector& listenerPosition, const SVector& listenerAngles, int volume) const
{
    SVector direction = (m_vSourcePosition - listenerPosition).Normalized();
    direction.RotateLocal(-listenerAngles);
    // Squares the sideways part but keeps its sign. With a volume of -2000 and x = 0.6 this is
    // 0.18, the headroom is 6000 and the pan is 7080 - 6000 = 1080; x = -0.6 gives -1080.
    const float sideways = direction.x * std::abs(direction.x) * 0.5f;
    const int headroom = volume + kPanHeadroom;
    return FloatToInt(IntToFloat(headroom) * (1.0f + sideways)) - headroom;
}

int SActorSound::ComputeVolume(float distance) const
{
    if (distance > m_fFarDistance)
        return platform::kVolumeSilent;
    if (distance <= m_fNearDistance)
        return platform::kVolumeFull;
    // The two tests above leave only distances between near and far, so the divisor is positive
    // even if both limits were set equal. With near 10 and far 110, a distance of 60 gives half of
    // the silent level.
    const float faded = (distance - m_fNearDistance) / (m_fFarDistance - m_fNearDistance);
    return FloatToInt(faded * platform::kVolumeSilent);
}

void SActorSound::Finish()
{
    m_pBuffer = nullptr;
    if (m_fShortestDelay < 0.0f || m_fLongestDelay < 0.0f)
        m_bFinished = true;
    m_bDue = false;
    ScheduleNext();
}

void SActorSound::ScheduleNext()
{
    const float span = m_fLongestDelay - m_fShortestDelay;
    float delay = m_fShortestDelay;
    // With delays of 2 and 5 seconds and a random value halfway, the delay is 3.5 seconds; at 1000
    // elapsed milliseconds the next time is 4500.
    if (span > 0.0f)
        delay += span * (IntToFloat(platform::Random()) / platform::kRandomMax);
    else if (delay <= kPlayOnce)
        return;
    m_iNextTime = FloatToInt(static_cast<double>(m_iElapsed) + delay * SMillisecondCarry::kPerSecond);
}

void SActorSound::Start(const SVector& listenerPosition, const SVector& listenerAngles, float distance)
{
    m_pBuffer = m_fnGetBuffer ? m_fnGetBuffer(m_sName.c_str(), m_bIn3D) : nullptr;
    if (!m_pBuffer) {
        m_bFinished = true;
        return;
    }
    if (SDXSound3DBuffer* buffer = As3D(m_pBuffer)) {
        buffer->SetMaxDistance(m_fFarDistance, platform::Apply::Immediate);
        buffer->SetMinDistance(m_fNearDistance, platform::Apply::Immediate);
        PlaceIn3D(*buffer);
    } else {
        const int volume = ComputeVolume(distance);
        m_pBuffer->SetVolume(volume);
        m_pBuffer->SetPan(ComputePan(listenerPosition, listenerAngles, volume));
    }
    CommitListener();
    // Without the looping flag the buffer runs out by itself, and Update notices that and calls
    // Finish.
    m_pBuffer->Play(IsLooping() ? platform::kPlayLooping : 0);
}

void SActorSound::UpdatePlaying(const SVector& listenerPosition, const SVector& listenerAngles, float distance,
                                bool relative)
{
    if (!m_pBuffer)
        return;
    if (SDXSound3DBuffer* buffer = As3D(m_pBuffer)) {
        PlaceIn3D(*buffer);
        if (relative)
            CommitListener();
        return;
    }
    const int volume = ComputeVolume(distance);
    const int pan = ComputePan(listenerPosition, listenerAngles, volume);
    // The buffer is written only when the value differs; a failed read counts as different.
    if (int current = 0; !m_pBuffer->GetVolume(current) || current != volume)
        m_pBuffer->SetVolume(volume);
    if (int current = 0; !m_pBuffer->GetPan(current) || current != pan)
        m_pBuffer->SetPan(pan);
}

void SActorSound::PlaceIn3D(SDXSound3DBuffer& buffer) const
{
    buffer.SetPosition(m_vSourcePosition.x, m_vSourcePosition.y, m_vSourcePosition.z, platform::Apply::Immediate);
    buffer.SetVelocity(m_vSourceVelocity.x, 0.0f, m_vSourceVelocity.z, platform::Apply::Immediate);
    // Full volume, because fading with distance is left to the minimum and maximum distances set
    // in Start.
    buffer.SetVolume(platform::kVolumeFull);
}

// Forced: the buffer has moved at once, and a listener that lagged would hear it in the wrong place.
void SActorSound::CommitListener() const
{
    if (m_pManager)
        m_pManager->CommitListener(true);
}

void SActorSound::SetBufferGetter(BufferGetter getter)
{
    m_fnGetBuffer = std::move(getter);
}

void SActorSound::Stop()
{
    if (m_pBuffer) {
        m_pBuffer->Stop();
        // Rewound, so that a later playing of this buffer begins at its start.
        m_pBuffer->SetCurrentPosition(0);
    }
    Finish();
}

bool SActorSound::IsPlaying() const
{
    return m_pBuffer && m_pBuffer->IsPlaying();
}

// Only drops the pointers and never touches the buffers, so that a later Stop or destructor has
// nothing to call into.
void SActorSoundList::ForgetBuffers()
{
    for (const auto& sound : *this)
        sound->ForgetBuffer();
}
