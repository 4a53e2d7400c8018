// SGameSounds, the buffers of a hunt: it finds, copies, reuses and removes them. A part of SSound.
#pragma once

#include "audio/device/sound_3d_buffer.h"

#include <functional>

using SSoundBufferList = std::vector<std::unique_ptr<SDXSoundBuffer>>;

// One byte that tells most sound names apart; case does not count.
uint8_t HashSoundName(std::string_view name);

struct SGameSoundLimits {
    static constexpr int kSoftware3DBuffers = 8;

    bool hardware3DFirst = false;
    int buffers3D = kSoftware3DBuffers;
    int copiesOfOneSound = 4;
    uint32_t idleRemovalTime = 0; // milliseconds; 0 for never
};

class SGameSounds {
public:
    // Told before a buffer is deleted for being idle or for failing to be made.
    using RemovalCallback = std::function<void(SDXSoundBuffer*)>;

    explicit SGameSounds(SDXSound& device) : m_rDevice(device) {}

    SGameSoundLimits& Limits() { return m_limits; }
    void SetRemovalCallback(RemovalCallback callback) { m_fnOnRemoval = std::move(callback); }
    const SSoundBufferList& GetBuffers() const { return m_aBuffers; }

    // An idle copy, else a new one, else the plain copy that has played furthest, rewound; or null.
    // A 3D request that no 3D buffer can serve becomes a plain one.
    SDXSoundBuffer* Acquire(std::string_view path, SSoundType type);
    // Stops and rewinds the first copy.
    void Stop(std::string_view path);
    void RemoveIdle();
    void Clear() { m_aBuffers.clear(); }

    // The file's name in a buffer's key, without folder and extension.
    static std::string GetBaseName(const SDXSoundBuffer& buffer);

private:
    struct Key;
    struct Copies;

    Copies FindCopies(const Key& key, SSoundType type) const;
    SDXSoundBuffer* MakePlain(std::string_view path, SDXSoundBuffer* source);
    SDXSoundBuffer* Make3D(std::string_view path, SDXSoundBuffer* source);
    SDXSound3DBuffer* TakeOverIdle3D(std::string_view path) const;
    bool CreateFor3D(SDXSound3DBuffer& buffer);
    void PassSamplesOn(const SDXSoundBuffer& leaving);
    std::unique_ptr<SDXSoundBuffer> Unlist(const SDXSoundBuffer* buffer);
    void Discard(std::unique_ptr<SDXSoundBuffer> buffer) const;

    SDXSound& m_rDevice;
    SSoundBufferList m_aBuffers;
    SGameSoundLimits m_limits;
    RemovalCallback m_fnOnRemoval;
};
