/*
 * Plays shared samples through a voice that exists only while the sound is heard. The settings
 * live in the buffer, so they can change without a voice, and StartVoice applies them all to a new
 * one. While a voice plays, it knows the position; otherwise m_uFrame does. IsSounding moves
 * between the two states when a sound has ended, which is why the methods ask it before they trust
 * either.
 */
#include "platform/sound/sound_buffer.h"

#include "platform/sound/mixer.h"
#include "platform/sound/voice.h"

namespace platform {

// Format reads m_pSamples, so that member has to stay declared before m_uFrequency.
SoundBuffer::SoundBuffer(std::shared_ptr<Mixer> mixer, std::shared_ptr<Samples> samples, uint32_t flags)
    : m_pMixer(std::move(mixer)), m_pSamples(std::move(samples)), m_uFlags(flags),
      m_uFrequency(Format().samplesPerSecond)
{
    m_pMixer->Add(*this);
}

SoundBuffer::~SoundBuffer()
{
    m_pMixer->Remove(*this);
}

std::unique_ptr<SoundBuffer> SoundBuffer::Duplicate() const
{
    auto copy = std::make_unique<SoundBuffer>(m_pMixer, m_pSamples, m_uFlags);
    // Takes the deferred changes along with those in effect, so the next Commit applies them to
    // the copy as well.
    copy->m_placement = m_placement;
    copy->m_uFrequency = m_uFrequency;
    copy->m_iVolume = m_iVolume;
    copy->m_iPan = m_iPan;
    copy->m_bLost = m_bLost;
    return copy;
}

const WaveFormat& SoundBuffer::Format() const
{
    return m_pSamples->Format();
}

size_t SoundBuffer::Size() const
{
    return m_pSamples->Bytes().size();
}

SoundResult SoundBuffer::Lock(std::span<uint8_t>& bytes)
{
    if (m_bLost)
        return SoundResult::BufferLost;
    bytes = m_pSamples->Bytes();
    return SoundResult::Ok;
}

void SoundBuffer::Unlock()
{
    // Marked before the restart, because each restarted voice asks the samples for its channels
    // again.
    m_pSamples->MarkChanged();
    m_pMixer->RestartVoicesOf(*m_pSamples);
}

SoundResult SoundBuffer::Play(uint32_t playFlags)
{
    if (m_bLost)
        return SoundResult::BufferLost;
    // Set before either branch, as both pass it to the voice through UpdatePace.
    m_bLooping = (playFlags & kPlayLooping) != 0;
    if (!IsSounding())
        return StartVoice();
    UpdatePace();
    return SoundResult::Ok;
}

void SoundBuffer::Stop()
{
    // A voice that has just ended is dropped by this call, which rewinds the position, so its last
    // frame is not saved.
    if (IsSounding())
        m_uFrame = m_pVoice->Frame();
    m_pVoice.reset();
}

uint32_t SoundBuffer::Status()
{
    if (m_bLost)
        return kStatusLost;
    return IsSounding() ? kStatusPlaying | (m_bLooping ? kStatusLooping : 0) : 0;
}

uint32_t SoundBuffer::Position()
{
    return (IsSounding() ? m_pVoice->Frame() : m_uFrame) * Format().blockAlign;
}

SoundResult SoundBuffer::SetPosition(uint32_t position)
{
    // Rounds down to a whole frame: with 4 bytes a frame, position 403 becomes frame 100. In a
    // buffer of 4000 bytes the last valid frame is 999, so position 4000 is refused.
    const uint32_t frame = position / Format().blockAlign;
    if (frame >= Size() / Format().blockAlign)
        return SoundResult::InvalidParameter;
    // Asked before the voice goes and before the frame is set, since it may set the frame to 0
    // itself.
    const bool playing = IsSounding();
    m_pVoice.reset();
    m_uFrame = frame;
    return playing ? StartVoice() : SoundResult::Ok;
}

SoundResult SoundBuffer::SetVolume(int volume)
{
    if (!Has(kSoundControlVolume))
        return SoundResult::ControlUnavailable;
    if (volume < kVolumeSilent || volume > kVolumeFull)
        return SoundResult::InvalidParameter;
    m_iVolume = volume;
    UpdateLevels();
    return SoundResult::Ok;
}

SoundResult SoundBuffer::SetPan(int pan)
{
    if (!Has(kSoundControlPan))
        return SoundResult::ControlUnavailable;
    if (pan < kPanLeft || pan > kPanRight)
        return SoundResult::InvalidParameter;
    m_iPan = pan;
    UpdateLevels();
    return SoundResult::Ok;
}

SoundResult SoundBuffer::GetPan(int& pan) const
{
    if (!Has(kSoundControlPan))
        return SoundResult::ControlUnavailable;
    pan = m_iPan;
    return SoundResult::Ok;
}

SoundResult SoundBuffer::SetFrequency(uint32_t frequency)
{
    if (!Has(kSoundControlFrequency))
        return SoundResult::ControlUnavailable;
    // Replaced before the range check, so the format's own rate has to lie within the limits too.
    if (frequency == 0)
        frequency = Format().samplesPerSecond;
    if (frequency < kLowestFrequency || frequency > kHighestFrequency)
        return SoundResult::InvalidParameter;
    m_uFrequency = frequency;
    UpdatePace();
    return SoundResult::Ok;
}

SoundResult SoundBuffer::GetFrequency(uint32_t& frequency) const
{
    if (!Has(kSoundControlFrequency))
        return SoundResult::ControlUnavailable;
    frequency = m_uFrequency;
    return SoundResult::Ok;
}

SoundResult SoundBuffer::Place(const Deferred<SoundPlacement>::Change& change, Apply apply)
{
    // A buffer without 3D control refuses even a deferred change.
    const SoundResult result = Is3D() ? m_placement.Make(change, apply) : SoundResult::ControlUnavailable;
    if (result == SoundResult::Ok && apply == Apply::Immediate)
        UpdateLevels();
    return result;
}

void SoundBuffer::InjectLoss()
{
    Stop();
    m_pSamples->Silence();
    m_bLost = true;
}

bool SoundBuffer::IsSounding()
{
    // Nothing announces the end of a sound. It is noticed here, the next time the buffer or the
    // mixer asks.
    if (m_pVoice && !m_pVoice->IsPlaying()) {
        m_pVoice.reset();
        m_uFrame = 0;
    }
    return m_pVoice != nullptr;
}

// Expects that the buffer has no voice, and starts at m_uFrame.
SoundResult SoundBuffer::StartVoice()
{
    // Voices that ended in other buffers are still held until someone asks, and could leave none
    // for this one.
    m_pMixer->ReclaimVoices();
    auto voice = std::make_unique<Voice>(*m_pMixer, m_pSamples->GetChannels(*m_pMixer), Is3D());
    // The member is still null here and the frame unchanged, so a later Play can try again from
    // the same place.
    if (!voice->IsUsable())
        return SoundResult::Allocated;
    m_pVoice = std::move(voice);
    // Pace and levels go in before the start, so that the first frames already sound right.
    UpdatePace();
    UpdateLevels();
    m_pVoice->Start(m_uFrame);
    return SoundResult::Ok;
}

void SoundBuffer::RestartVoice()
{
    if (IsSounding()) {
        Stop();
        StartVoice();
    }
}

void SoundBuffer::UpdatePace()
{
    // A ratio to the recorded rate: 44100 for samples of 22050 gives 2, twice as fast. Without a
    // voice there is nothing to do, as StartVoice calls this again.
    if (m_pVoice)
        m_pVoice->SetPace(static_cast<float>(m_uFrequency) / static_cast<float>(Format().samplesPerSecond), m_bLooping);
}

void SoundBuffer::UpdateLevels()
{
    if (!m_pVoice)
        return;
    if (Is3D()) {
        // The pan plays no part in 3D; CheckBuffer refuses a buffer that asks for both.
        m_pVoice->SetPlacement(m_iVolume, m_placement.InEffect(), m_pMixer->Listener().InEffect(),
                               Has(kSoundMuteAtMaxDistance));
    } else {
        m_pVoice->SetLevels(m_iVolume, m_iPan);
    }
}

} // namespace platform
