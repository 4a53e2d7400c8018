// One open OpenAL output, with its listener and the buffers made on it. It lives as long as a device,
// a listener or a buffer refers to it. For the platform layer only.
#pragma once

#include "platform/sound/deferred.h"

#include <AL/alc.h>

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Samples;
class SoundBuffer;

class Mixer {
public:
    // How many buffers can play at once.
    static constexpr int kVoices = 128;

    // The mixer on the host's default output, opened if need be; null when there is no output.
    static std::shared_ptr<Mixer> Shared();
    // What Shared answers instead, null included, until the stand-in is taken away again.
    static void SetStandIn(std::optional<std::shared_ptr<Mixer>> mixer);
    // Takes the device over. Null when it is null or refuses.
    static std::shared_ptr<Mixer> Create(ALCdevice* device, std::vector<ALCint> attributes = {});

    Mixer(ALCdevice* device, ALCcontext* context);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ALCdevice* Device() const { return m_pDevice; }
    // OpenAL's calls go to the current context.
    void MakeCurrent() const;

    const Deferred<ListenerPlacement>& Listener() const { return m_listener; }
    SoundResult PlaceListener(const Deferred<ListenerPlacement>::Change& change, Apply apply);
    void Commit();

    void Add(SoundBuffer& buffer) { m_buffers.push_back(&buffer); }
    void Remove(SoundBuffer& buffer) { std::erase(m_buffers, &buffer); }
    void ReclaimVoices();
    void RestartVoicesOf(const Samples& samples);

private:
    void UpdateListener();

    ALCdevice* m_pDevice;
    ALCcontext* m_pContext;
    Deferred<ListenerPlacement> m_listener;
    std::vector<SoundBuffer*> m_buffers;
};

} // namespace platform
