// A sound in memory that can be played, made by the SoundDevice. It takes a voice of the mixer only
// while it plays, so there can be any number of them, and it goes on working when its device is gone.
#pragma once

#include "platform/sound/deferred.h"
#include "platform/sound/sound_types.h"

#include <cstddef>
#include <memory>
#include <span>

namespace platform {

class Mixer;
class Samples;
class Voice;

class SoundBuffer {
public:
    SoundBuffer(std::shared_ptr<Mixer> mixer, std::shared_ptr<Samples> samples, uint32_t flags);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // Shares the samples and starts with the same settings, stopped and rewound.
    std::unique_ptr<SoundBuffer> Duplicate() const;

    const WaveFormat& Format() const;
    uint32_t Flags() const { return m_uFlags; }
    size_t Size() const;

    // The samples, to read or to write. Unlock makes what was written heard, also in the duplicates.
    SoundResult Lock(std::span<uint8_t>& bytes);
    void Unlock();

    // From the current position. A playing buffer goes on, and only takes the new flags.
    SoundResult Play(uint32_t playFlags = 0);
    // Keeps the position. A buffer that plays to its end is rewound.
    void Stop();
    // The kStatus bits.
    uint32_t Status();

    // In bytes.
    uint32_t Position();
    SoundResult SetPosition(uint32_t position);

    SoundResult SetVolume(int volume);
    SoundResult SetPan(int pan);
    SoundResult GetPan(int& pan) const;
    // 0 returns to the format's own rate.
    SoundResult SetFrequency(uint32_t frequency);
    SoundResult GetFrequency(uint32_t& frequency) const;

    bool Is3D() const { return Has(kSoundControl3D); }
    const SoundPlacement& Placement() const { return m_placement.Latest(); }
    SoundResult Place(const Deferred<SoundPlacement>::Change& change, Apply apply);

    // The host never takes a buffer's memory away; a test can. Restore gives it back, silent.
    void InjectLoss();
    void Restore() { m_bLost = false; }

private:
    friend class Mixer;

    bool Has(uint32_t flag) const { return (m_uFlags & flag) != 0; }
    // Gives back a voice that has played to its end, and says whether one is left.
    bool IsSounding();
    SoundResult StartVoice();
    void RestartVoice();
    void UpdatePace();
    void UpdateLevels();

    std::shared_ptr<Mixer> m_pMixer;
    std::shared_ptr<Samples> m_pSamples;
    std::unique_ptr<Voice> m_pVoice;
    Deferred<SoundPlacement> m_placement;
    uint32_t m_uFlags;
    uint32_t m_uFrequency;
    uint32_t m_uFrame = 0; // the position while there is no voice
    int m_iVolume = kVolumeFull;
    int m_iPan = 0;
    bool m_bLooping = false;
    bool m_bLost = false;
};

} // namespace platform
