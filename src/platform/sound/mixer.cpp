/*
 * Owns one OpenAL device and context, and passes the listener's settings on to them. Buffers
 * register by address as they are made and leave as they are destroyed, so the mixer can walk them
 * to commit placements, free finished voices or restart those whose samples changed. Each buffer
 * also holds a shared pointer to the mixer, which therefore outlives the buffers on its list.
 */
#include "platform/sound/mixer.h"

#include "platform/sound/quiet_libraries.h"
#include "platform/sound/sound_buffer.h"
#include "platform/sound/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace platform {
namespace {

constexpr float kMetresPerSecondOfSound = 343.3f;

// Two kinds of nothing: without a value, Shared uses the host's output; with a null pointer as the
// value, it answers that there is no output.
std::optional<std::shared_ptr<Mixer>> g_standIn;

} // namespace

std::shared_ptr<Mixer> Mixer::Shared()
{
    if (g_standIn)
        return *g_standIn;
    // Weak, so the output closes with its last user and the next call opens it anew. A failed
    // opening leaves this empty too, and is tried again. No lock guards it here; SoundDevice::Open
    // waits for an opening on another thread before it calls.
    static std::weak_ptr<Mixer> host;
    std::shared_ptr<Mixer> mixer = host.lock();
    if (!mixer) {
        QuietenSoundLibraries();
        host = mixer = Create(alcOpenDevice(nullptr));
    }
    return mixer;
}

void Mixer::SetStandIn(std::optional<std::shared_ptr<Mixer>> mixer)
{
    g_standIn = std::move(mixer);
}

// The given attributes must be pairs without the closing zero, which is added here. Of the two
// zeros at the end, the first is the number of sends and the second ends the list.
std::shared_ptr<Mixer> Mixer::Create(ALCdevice* device, std::vector<ALCint> attributes)
{
    if (!device)
        return nullptr;
    // Head-related filtering would blur the two channels of the plain voices into each other. Nothing
    // plays through effects, and OpenAL gives each of its voices room for every send it is allowed.
    attributes.insert(attributes.end(), {ALC_MONO_SOURCES, kVoices * Voice::kMostSources, ALC_HRTF_SOFT, ALC_FALSE,
                                         ALC_MAX_AUXILIARY_SENDS, 0, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_shared<Mixer>(device, context);
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : m_pDevice(device), m_pContext(context)
{
    // The distance model is set on the current context, so this has to come first.
    MakeCurrent();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    UpdateListener();
}

Mixer::~Mixer()
{
    // A context must not be current when it is destroyed, and the device closes only once its
    // context is gone.
    if (alcGetCurrentContext() == m_pContext)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_pContext);
    alcCloseDevice(m_pDevice);
}

void Mixer::MakeCurrent() const
{
    if (alcGetCurrentContext() != m_pContext)
        alcMakeContextCurrent(m_pContext);
}

SoundResult Mixer::PlaceListener(const Deferred<ListenerPlacement>::Change& change, Apply apply)
{
    const SoundResult result = m_listener.Make(change, apply);
    if (result == SoundResult::Ok && apply == Apply::Immediate)
        UpdateListener();
    return result;
}

void Mixer::Commit()
{
    // Suspended, the output never hears the listener in its new place and a source in its old one.
    alcSuspendContext(m_pContext);
    for (SoundBuffer* buffer : m_buffers) {
        if (buffer->m_placement.Commit())
            buffer->UpdateLevels();
    }
    // The levels above were still worked out with the old listener. When that changes,
    // UpdateListener works them out again for the 3D buffers.
    if (m_listener.Commit())
        UpdateListener();
    alcProcessContext(m_pContext);
}

void Mixer::ReclaimVoices()
{
    // Called for its side effect: it lets go of a voice that has played to its end.
    for (SoundBuffer* buffer : m_buffers)
        buffer->IsSounding();
}

void Mixer::RestartVoicesOf(const Samples& samples)
{
    for (SoundBuffer* buffer : m_buffers) {
        // Compared by address, which finds the duplicates too, since they share one Samples.
        if (buffer->m_pSamples.get() == &samples)
            buffer->RestartVoice();
    }
}

void Mixer::UpdateListener()
{
    const ListenerPlacement& listener = m_listener.InEffect();
    const auto [frontX, frontY, frontZ] = RightHanded(listener.front);
    const auto [topX, topY, topZ] = RightHanded(listener.top);
    const float orientation[] = {frontX, frontY, frontZ, topX, topY, topZ};
    MakeCurrent();
    alListenerfv(AL_POSITION, RightHanded(listener.position).data());
    alListenerfv(AL_VELOCITY, RightHanded(listener.velocity).data());
    alListenerfv(AL_ORIENTATION, orientation);
    alDopplerFactor(listener.dopplerFactor);
    // OpenAL wants the speed in the listener's units per second: with a distance factor of 0.5 it
    // is 686.6.
    alSpeedOfSound(kMetresPerSecondOfSound / listener.distanceFactor);

    // Which sounds are out of earshot depends on the listener too.
    for (SoundBuffer* buffer : m_buffers) {
        if (buffer->Is3D())
            buffer->UpdateLevels();
    }
}

} // namespace platform
