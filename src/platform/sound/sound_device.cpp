/*
 * Opens the host's sound output, lists its drivers and makes buffers on it. The output can be
 * opened ahead on another thread, whose result waits in a future behind a lock; Open and
 * ListSoundDrivers wait for that thread before they turn to OpenAL themselves. Devices, listeners
 * and buffers each share the mixer, and the output closes when the last of them lets go.
 */
#include "platform/sound/sound_device.h"

#include "platform/sound/mixer.h"
#include "platform/sound/quiet_libraries.h"
#include "platform/sound/voice.h"
#include "platform/sound/wave_samples.h"
#include "platform/system/code_page.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include <cstring>
#include <future>
#include <mutex>

namespace platform {
namespace {

constexpr uint32_t kHardware3DBuffers = 32;
constexpr size_t kLargestBuffer = 0x0FFFFFFF;

// Guards the future, and is held even while waiting for it. The opening thread does not take this
// lock, so the wait cannot block it.
std::mutex g_openingAheadLock;
std::future<std::shared_ptr<Mixer>> g_openingAhead;

// The host's library is asked nothing while it opens the output on another thread.
std::shared_ptr<Mixer> TakeOpenedAhead()
{
    const std::lock_guard lock(g_openingAheadLock);
    // Taking the result leaves the future invalid, so a second call gets null and OpenAhead may
    // begin again.
    return g_openingAhead.valid() ? g_openingAhead.get() : nullptr;
}

// Waits but leaves the result in place for a later Open.
void AwaitOpenedAhead()
{
    const std::lock_guard lock(g_openingAheadLock);
    if (g_openingAhead.valid())
        g_openingAhead.wait();
}

} // namespace

std::vector<SoundDriver> ListSoundDrivers()
{
    std::vector<SoundDriver> drivers{{{}, "Primary Sound", ""}};
    AwaitOpenedAhead();
    QuietenSoundLibraries();
    // Names follow each other, and an empty one ends the list.
    for (const char* name = alcGetString(nullptr, ALC_ALL_DEVICES_SPECIFIER); name && *name;
         name += std::strlen(name) + 1) {
        // The module name is written into the settings script, between quotes.
        std::string text = FromUtf8(name);
        std::erase(text, '"');
        // The primary driver is already in the list, so the first named one gets 1 and none shares
        // its empty identifier.
        drivers.push_back({{.data1 = static_cast<uint32_t>(drivers.size())}, text, text});
    }
    return drivers;
}

const ListenerPlacement& SoundListener::Placement() const
{
    return m_pMixer->Listener().Latest();
}

SoundResult SoundListener::Place(const Deferred<ListenerPlacement>::Change& change, Apply apply)
{
    return m_pMixer->PlaceListener(change, apply);
}

void SoundListener::Commit()
{
    m_pMixer->Commit();
}

std::unique_ptr<SoundDevice> SoundDevice::Open()
{
    // Held until the mixer below holds it too.
    const std::shared_ptr<Mixer> openedAhead = TakeOpenedAhead();
    // Shared remembers its mixer only weakly, and finds the one opened ahead because openedAhead
    // still holds it. If nothing was opened, or that failed, it tries here.
    std::shared_ptr<Mixer> mixer = Mixer::Shared();
    return mixer ? std::make_unique<SoundDevice>(std::move(mixer)) : nullptr;
}

void SoundDevice::OpenAhead()
{
    QuietenSoundLibraries();
    const std::lock_guard lock(g_openingAheadLock);
    // While one opening waits to be taken, another call does nothing. The async policy matters: by
    // default the work might be put off until someone asks for the result.
    if (!g_openingAhead.valid())
        g_openingAhead = std::async(std::launch::async, [] { return Mixer::Shared(); });
}

void SoundDevice::DropOpenedAhead()
{
    // The returned pointer is dropped at once, which closes the output if it was the last.
    TakeOpenedAhead();
}

// Fixed figures, which need no open device. The free counts equal the greatest ones even while
// sounds play, and fields not named here, such as those for streaming, stay 0.
SoundCapabilities SoundDevice::Capabilities()
{
    using enum SoundCapabilities::Flag;
    return {
        .flags = kPrimaryMono | kPrimaryStereo | kPrimary8Bit | kPrimary16Bit | kContinuousRate | kSecondaryMono |
                 kSecondaryStereo | kSecondary8Bit | kSecondary16Bit,
        .minSecondarySampleRate = kLowestFrequency,
        .maxSecondarySampleRate = kHighestFrequency,
        .primaryBuffers = 1,
        .maxHwMixingAllBuffers = Mixer::kVoices,
        .maxHwMixingStaticBuffers = Mixer::kVoices,
        .freeHwMixingAllBuffers = Mixer::kVoices,
        .freeHwMixingStaticBuffers = Mixer::kVoices,
        .maxHw3DAllBuffers = kHardware3DBuffers,
        .maxHw3DStaticBuffers = kHardware3DBuffers,
        .freeHw3DAllBuffers = kHardware3DBuffers,
        .freeHw3DStaticBuffers = kHardware3DBuffers,
    };
}

SoundResult SoundDevice::CheckBuffer(const WaveFormat& format, size_t size, uint32_t flags)
{
    // Checked first, as the size is then measured against the format's own frame.
    if (!IsPlayable(format))
        return SoundResult::BadFormat;
    const bool fitsIn3D = format.channels == 1 && !(flags & kSoundControlPan);
    // At least one whole frame has to fit: with 4 bytes a frame, a size of 3 is refused.
    if (size < format.blockAlign || size > kLargestBuffer || ((flags & kSoundControl3D) && !fitsIn3D))
        return SoundResult::InvalidParameter;
    return SoundResult::Ok;
}

SoundResult SoundDevice::CreateBuffer(const WaveFormat& format, size_t size, uint32_t flags,
                                      std::unique_ptr<SoundBuffer>& buffer) const
{
    // On a refusal the caller's pointer keeps what it held.
    if (const SoundResult refusal = CheckBuffer(format, size, flags); refusal != SoundResult::Ok)
        return refusal;
    buffer = std::make_unique<SoundBuffer>(m_pMixer, std::make_shared<Samples>(format, size), flags);
    return SoundResult::Ok;
}

} // namespace platform
