// The host's sound output and its one listener. Devices that are open together share both.
#pragma once

#include "platform/guid.h"
#include "platform/sound/sound_buffer.h"

#include <string>
#include <vector>

namespace platform {

struct SoundDriver {
    Guid guid;
    std::string description;
    std::string module;
};

// The first is the primary driver, with no identifier and no module name: it stands for the host's choice.
std::vector<SoundDriver> ListSoundDrivers();

struct SoundCapabilities {
    enum Flag : uint32_t {
        kPrimaryMono = 0x001,
        kPrimaryStereo = 0x002,
        kPrimary8Bit = 0x004,
        kPrimary16Bit = 0x008,
        kContinuousRate = 0x010,
        kEmulatedDriver = 0x020,
        kCertified = 0x040,
        kSecondaryMono = 0x100,
        kSecondaryStereo = 0x200,
        kSecondary8Bit = 0x400,
        kSecondary16Bit = 0x800,
    };

    uint32_t flags = 0;
    uint32_t minSecondarySampleRate = 0;
    uint32_t maxSecondarySampleRate = 0;
    uint32_t primaryBuffers = 0;
    uint32_t maxHwMixingAllBuffers = 0;
    uint32_t maxHwMixingStaticBuffers = 0;
    uint32_t maxHwMixingStreamingBuffers = 0;
    uint32_t freeHwMixingAllBuffers = 0;
    uint32_t freeHwMixingStaticBuffers = 0;
    uint32_t freeHwMixingStreamingBuffers = 0;
    uint32_t maxHw3DAllBuffers = 0;
    uint32_t maxHw3DStaticBuffers = 0;
    uint32_t maxHw3DStreamingBuffers = 0;
    uint32_t freeHw3DAllBuffers = 0;
    uint32_t freeHw3DStaticBuffers = 0;
    uint32_t freeHw3DStreamingBuffers = 0;
    uint32_t totalHwMemoryBytes = 0;
    uint32_t freeHwMemoryBytes = 0;
    uint32_t maxContiguousFreeHwMemoryBytes = 0;
    uint32_t unlockTransferRateHwBuffers = 0;
    uint32_t playCpuOverheadSwBuffers = 0;
};

// A handle on the output's listener. Like a buffer, it may outlive its device.
class SoundListener {
public:
    explicit SoundListener(std::shared_ptr<Mixer> mixer) : m_pMixer(std::move(mixer)) {}

    const ListenerPlacement& Placement() const;
    SoundResult Place(const Deferred<ListenerPlacement>::Change& change, Apply apply);
    // Makes the deferred changes of the listener and of every buffer heard.
    void Commit();

private:
    std::shared_ptr<Mixer> m_pMixer;
};

class SoundDevice {
public:
    // The host's default output; null when there is none. Waits for an opening begun ahead.
    static std::unique_ptr<SoundDevice> Open();
    // Opening the host's output takes a while, so a program may begin it on a thread of its own and go on
    // meanwhile. The next Open waits for it and takes it over; DropOpenedAhead ends the wait when no Open
    // came, and closes the output unless something holds it.
    static void OpenAhead();
    static void DropOpenedAhead();
    explicit SoundDevice(std::shared_ptr<Mixer> mixer) : m_pMixer(std::move(mixer)) {}

    static SoundCapabilities Capabilities();

    // Whether such a buffer can be made: PCM of 8 or 16 bits, mono or stereo, and only mono in 3D.
    static SoundResult CheckBuffer(const WaveFormat& format, size_t size, uint32_t flags);
    // A silent buffer of `size` bytes.
    SoundResult CreateBuffer(const WaveFormat& format, size_t size, uint32_t flags,
                             std::unique_ptr<SoundBuffer>& buffer) const;
    SoundListener Listener() const { return SoundListener(m_pMixer); }

private:
    std::shared_ptr<Mixer> m_pMixer;
};

} // namespace platform
