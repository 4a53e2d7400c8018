/*
 * Turns interleaved samples into mono OpenAL buffers and plays them through one or two sources.
 * Samples keeps the bytes and makes the buffers on demand; a Voice shares ownership of those
 * buffers, attaches them to its sources and sets their gain, pitch and position. OpenAL calls act
 * on the current context, so the mixer's is made current before each group of them. A voice's
 * settings need at least one source, so IsUsable has to be asked first.
 */
#include "platform/sound/voice.h"

#include "platform/sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr uint8_t kSilenceIn8Bits = 0x80;
constexpr float kVolumeForATenth = -2000.0f;

// Every 2000 hundredths of a decibel divide the gain by ten: 0 gives 1, -2000 gives 0.1 and -600
// about 0.5. The silent end is cut to exactly 0, where the formula would still give 0.00001.
float Gain(int volume)
{
    return volume <= kVolumeSilent ? 0.0f : std::pow(0.1f, static_cast<float>(volume) / kVolumeForATenth);
}

// Picks one channel out of the interleaved frames. In 16-bit stereo a frame has 4 bytes, so the
// right sample of frame 3 is read at 3 * 4 + 1 * 2 = 14 and written at 6. The division drops an
// incomplete last frame.
std::vector<uint8_t> ExtractChannel(const WaveFormat& format, std::span<const uint8_t> bytes, size_t channel)
{
    const size_t sampleSize = format.bitsPerSample / 8;
    const size_t frames = bytes.size() / format.blockAlign;
    std::vector<uint8_t> samples(frames * sampleSize);
    for (size_t frame = 0; frame < frames; ++frame)
        std::copy_n(&bytes[frame * format.blockAlign + channel * sampleSize], sampleSize, &samples[frame * sampleSize]);
    return samples;
}

float Distance(const SoundVector& a, const SoundVector& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// The position is relative to the listener, so the source stays at its side when the listener
// moves or turns. Without rolloff, distance does not change the gain, which is left to the volume
// and pan.
void FixBesideListener(ALuint source, float side)
{
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    alSource3f(source, AL_POSITION, side, 0.0f, 0.0f);
}

} // namespace

// A mono sound gets a single buffer, which is then both Left and Right, so a plain voice plays it
// on both sides.
Channels::Channels(const Mixer& mixer, const WaveFormat& format, std::span<const uint8_t> bytes)
    : m_mixer(mixer), m_buffers(format.channels)
{
    m_mixer.MakeCurrent();
    alGenBuffers(format.channels, m_buffers.data());
    for (size_t channel = 0; channel < m_buffers.size(); ++channel) {
        const std::vector<uint8_t> samples = ExtractChannel(format, bytes, channel);
        alBufferData(m_buffers[channel], format.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size()), static_cast<ALsizei>(format.samplesPerSecond));
    }
}

// OpenAL refuses to delete a buffer that is attached to a source. Voice therefore deletes its
// sources in its destructor's body, before its share of the channels is released.
Channels::~Channels()
{
    m_mixer.MakeCurrent();
    alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
}

Samples::Samples(const WaveFormat& format, size_t size) : m_format(format), m_bytes(size)
{
    Silence();
}

// Samples of 8 bits are unsigned, so their silence is the middle value and not 0.
void Samples::Silence()
{
    std::ranges::fill(m_bytes, m_format.bitsPerSample == 8 ? kSilenceIn8Bits : 0);
    MarkChanged();
}

// The buffers are kept until MarkChanged drops them, so bytes written later are not heard before
// that call and a new voice. Voices that hold the old buffers keep them alive.
std::shared_ptr<Channels> Samples::GetChannels(const Mixer& mixer)
{
    if (!m_pChannels)
        m_pChannels = std::make_shared<Channels>(mixer, m_format, m_bytes);
    return m_pChannels;
}

Voice::Voice(const Mixer& mixer, std::shared_ptr<Channels> channels, bool in3D)
    : m_mixer(mixer), m_pChannels(std::move(channels)), m_sources(in3D ? 1 : kMostSources)
{
    m_mixer.MakeCurrent();
    // Clears any earlier error, which would otherwise be taken for a failure of alGenSources.
    alGetError();
    alGenSources(static_cast<ALsizei>(m_sources.size()), m_sources.data());
    if (alGetError() != AL_NO_ERROR) {
        // An empty list is what IsUsable reports, and it leaves the destructor nothing to delete.
        m_sources.clear();
        return;
    }
    alSourcei(m_sources.front(), AL_BUFFER, static_cast<ALint>(m_pChannels->Left()));
    if (!in3D) {
        alSourcei(m_sources.back(), AL_BUFFER, static_cast<ALint>(m_pChannels->Right()));
        FixBesideListener(m_sources.front(), -1.0f);
        FixBesideListener(m_sources.back(), 1.0f);
    }
}

Voice::~Voice()
{
    m_mixer.MakeCurrent();
    alDeleteSources(static_cast<ALsizei>(m_sources.size()), m_sources.data());
}

void Voice::SetPace(float pitch, bool looping)
{
    // Two sources must take a new pitch in the same instant, or the channels drift apart.
    m_mixer.MakeCurrent();
    alcSuspendContext(alcGetCurrentContext());
    for (const ALuint source : m_sources) {
        alSourcef(source, AL_PITCH, pitch);
        alSourcei(source, AL_LOOPING, looping);
    }
    alcProcessContext(alcGetCurrentContext());
}

// Pan only lowers one side. With volume -2000 and pan 1000, the left gain is 0.1 * 0.316 and the
// right stays at 0.1.
void Voice::SetLevels(int volume, int pan)
{
    m_mixer.MakeCurrent();
    alSourcef(m_sources.front(), AL_GAIN, Gain(volume) * Gain(-std::max(pan, 0)));
    alSourcef(m_sources.back(), AL_GAIN, Gain(volume) * Gain(std::min(pan, 0)));
}

void Voice::SetPlacement(int volume, const SoundPlacement& placement, const ListenerPlacement& listener,
                         bool muteWhenFar)
{
    // With 3D disabled, the sound comes from inside the listener's head.
    const SoundPlacement place = placement.mode == SoundMode3D::Disabled ? SoundPlacement{} : placement;
    const bool relative = placement.mode != SoundMode3D::Normal;
    // A relative position is already measured from the listener, so its distance is taken from the
    // origin. The test uses left-handed positions on both sides; mirroring z would not change the
    // distance.
    const bool far = Distance(place.position, relative ? SoundVector{} : listener.position) > place.maxDistance;

    const ALuint source = m_sources.front();
    m_mixer.MakeCurrent();
    alSourcef(source, AL_GAIN, far && muteWhenFar ? 0.0f : Gain(volume));
    alSourcei(source, AL_SOURCE_RELATIVE, relative);
    alSourcefv(source, AL_POSITION, RightHanded(place.position).data());
    alSourcefv(source, AL_VELOCITY, RightHanded(place.velocity).data());
    alSourcefv(source, AL_DIRECTION, RightHanded(place.coneOrientation).data());
    alSourcef(source, AL_CONE_INNER_ANGLE, static_cast<float>(place.insideConeAngle));
    alSourcef(source, AL_CONE_OUTER_ANGLE, static_cast<float>(place.outsideConeAngle));
    alSourcef(source, AL_CONE_OUTER_GAIN, Gain(place.coneOutsideVolume));
    alSourcef(source, AL_REFERENCE_DISTANCE, place.minDistance);
    // Nothing in SoundPlacement::IsValid orders the two distances, so the maximum is raised to the
    // minimum here if it is smaller.
    alSourcef(source, AL_MAX_DISTANCE, std::max(place.maxDistance, place.minDistance));
    alSourcef(source, AL_ROLLOFF_FACTOR, listener.rolloffFactor);
}

void Voice::Start(uint32_t frame)
{
    m_mixer.MakeCurrent();
    for (const ALuint source : m_sources)
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    // One call starts both sources together, which keeps the two channels in step.
    alSourcePlayv(static_cast<ALsizei>(m_sources.size()), m_sources.data());
}

bool Voice::IsPlaying() const
{
    return Query(AL_SOURCE_STATE) == AL_PLAYING;
}

// Each buffer is mono, so an offset in samples is also one in frames.
uint32_t Voice::Frame() const
{
    return static_cast<uint32_t>(Query(AL_SAMPLE_OFFSET));
}

// The first source answers for both, as they start together and take the same pitch. The value
// stays 0 if OpenAL reports an error.
ALint Voice::Query(ALenum property) const
{
    ALint value = 0;
    m_mixer.MakeCurrent();
    alGetSourcei(m_sources.front(), property, &value);
    return value;
}

} // namespace platform
