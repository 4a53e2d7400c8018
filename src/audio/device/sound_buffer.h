// SDXSoundBuffer, a wave that can be played. The sound manager owns them, and lends them to the
// screens, the actors and the game library. Until its device buffer is created, and for good when
// there is no sound device, every operation is harmless and answers false.
#pragma once

#include "audio/device/sound_error.h"
#include "audio/waves/wave.h"

namespace platform {
class SoundBuffer;
}
class SDXSound;

// What GetType answers. A buffer of the 3D type is an SDXSound3DBuffer.
enum SSoundType : int32_t { kSoundTypePlain = 2, kSoundType3D = 3 };

// What the sound manager knows a buffer by.
struct SSoundEntry {
    static constexpr int32_t kUsualPriority = 20;
    static constexpr int32_t kNeverRemoved = 0;
    static constexpr int32_t kInHardware = 2;

    bool isDuplicate = false; // it shares another buffer's samples
    int32_t appId = 0;
    int32_t priority = kUsualPriority;
    SSoundType type = kSoundTypePlain;
    int32_t location = 0;
    uint32_t lastUsed = 0;
    SString name; // an interface sound's path, or a game sound's key
    uint8_t nameTag = 0;
};

struct SSoundBufferCaps {
    uint32_t flags = 0;
    uint32_t bufferBytes = 0;
};

class SDXSoundBuffer : public SWave {
    DECLARE_CLASS_RECORD;

    static constexpr uint32_t kDefaultFlags = platform::kSoundControlVolume | platform::kSoundControlPan |
                                              platform::kSoundControlFrequency | platform::kSoundStatic;

    // The owner is borrowed.
    SDXSoundBuffer();
    SDXSoundBuffer(SDXSound* owner, std::string_view path, bool createNow, uint32_t flags = kDefaultFlags);
    SDXSoundBuffer(SDXSound* owner, const SWave& namedBy, bool createNow, uint32_t flags = kDefaultFlags);
    SDXSoundBuffer(SDXSound* owner, int resourceId, bool createNow, uint32_t flags = kDefaultFlags);
    ~SDXSoundBuffer() override;

    // Loading takes the archive's own file as the wave; storing writes nothing.
    void Serialize(SArchive& archive) override;
    int GetType() const override { return m_entry.type; }
    virtual bool CreateWithFlags(SDXSound* owner, uint32_t flags);
    virtual bool CreateBuffer();
    // Frees the device buffer; it can be created again.
    void Cleanup();
    bool IsLoaded() const { return m_pBuffer != nullptr; }

    // The target shares this buffer's samples, or gets its own copy of them.
    bool Duplicate(SDXSoundBuffer& target) const;
    bool CopyWaveData(SDXSoundBuffer& target);

    // With platform::kPlayLooping it loops. A playing buffer goes on; a stopped one keeps its position.
    bool Play(uint32_t playFlags = 0);
    bool Restore();
    bool Stop();
    // The platform::kStatus bits. Refused after a failed call, until another call has succeeded.
    bool GetStatus(uint32_t& status);
    bool IsPlaying();
    // In milliseconds.
    int GetDuration() const;

    // In bytes; 0 rewinds. Nothing is mixed ahead of the play cursor, so the two cursors agree.
    bool SetCurrentPosition(uint32_t position);
    bool GetCurrentPosition(uint32_t& playCursor);
    bool GetWritePosition(uint32_t& writeCursor) { return GetCurrentPosition(writeCursor); }

    // In hundredths of a decibel. The volume is heard clamped, but read back as it was given.
    bool SetVolume(int volume);
    bool GetVolume(int& volume) const;
    bool SetPan(int pan);
    bool GetPan(int& pan);
    bool SetFrequency(uint32_t frequency);
    bool GetFrequency(uint32_t& frequency);

    using SWave::GetFormat;
    bool GetFormat(platform::WaveFormat& format);
    // Always refused: a buffer keeps the format that it was created with.
    bool SetFormat(const platform::WaveFormat& format);
    bool GetCaps(SSoundBufferCaps& caps);
    bool Lock(std::span<uint8_t>& bytes);
    bool Unlock();

    SSoundEntry& Entry() { return m_entry; }
    const SSoundEntry& Entry() const { return m_entry; }
    platform::SoundBuffer* GetDeviceBuffer() const { return m_pBuffer.get(); }

    void GetErrorText(char* buffer, int size) const { m_error.GetText(buffer, size); }
    void SetErrorWindow(std::string* window) { m_error.SetWindow(window); }

private:
    bool Fill();
    bool Succeed() { return m_error.Keep(platform::SoundResult::Ok); }

    SDXSound* m_pOwner = nullptr;
    std::unique_ptr<platform::SoundBuffer> m_pBuffer;
    uint32_t m_uFlags = kDefaultFlags;
    SSoundEntry m_entry;
    SSoundError m_error;
    int32_t m_iVolume = platform::kVolumeFull;
};
