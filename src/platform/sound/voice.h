// A sound's samples, and the OpenAL sources that play them. For the platform layer only.
//
// OpenAL can neither pan a stereo sound nor lower one channel alone. So a plain voice is two sources,
// fixed hard left and hard right of the listener, each with its own gain. A 3D voice is one source.
#pragma once

#include "platform/sound/sound_types.h"

#include <AL/al.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class Mixer;

inline std::array<float, 3> RightHanded(const SoundVector& v)
{
    return {v.x, v.y, -v.z};
}

// OpenAL's copy of some samples: one mono buffer for each channel.
class Channels {
public:
    Channels(const Mixer& mixer, const WaveFormat& format, std::span<const uint8_t> bytes);
    ~Channels();
    Channels(const Channels&) = delete;
    Channels& operator=(const Channels&) = delete;

    ALuint Left() const { return m_buffers.front(); }
    ALuint Right() const { return m_buffers.back(); }

private:
    const Mixer& m_mixer;
    std::vector<ALuint> m_buffers;
};

// What a buffer and its duplicates share.
class Samples {
public:
    Samples(const WaveFormat& format, size_t size);

    const WaveFormat& Format() const { return m_format; }
    std::span<uint8_t> Bytes() { return m_bytes; }
    void Silence();
    void MarkChanged() { m_pChannels.reset(); }

    // Made when first played.
    std::shared_ptr<Channels> GetChannels(const Mixer& mixer);

private:
    WaveFormat m_format;
    std::vector<uint8_t> m_bytes;
    std::shared_ptr<Channels> m_pChannels;
};

class Voice {
public:
    static constexpr int kMostSources = 2;

    Voice(const Mixer& mixer, std::shared_ptr<Channels> channels, bool in3D);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // False when the mixer had no sources left.
    bool IsUsable() const { return !m_sources.empty(); }

    void SetPace(float pitch, bool looping);
    // For a plain voice.
    void SetLevels(int volume, int pan);
    // For a 3D voice.
    void SetPlacement(int volume, const SoundPlacement& placement, const ListenerPlacement& listener, bool muteWhenFar);

    void Start(uint32_t frame);
    bool IsPlaying() const;
    uint32_t Frame() const;

private:
    ALint Query(ALenum property) const;

    const Mixer& m_mixer;
    std::shared_ptr<Channels> m_pChannels;
    std::vector<ALuint> m_sources;
};

} // namespace platform
