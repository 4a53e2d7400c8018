// SSound, the sound manager. The session container owns it.
//
// Interface ("app") sounds are registered once and played by their id. Game sounds are asked for each
// time that one is to play, and the buffer is only lent. A sound is named by a reference:
// "Group:name" or a catalog key (also behind "id;") for the catalog's, and else a path.
// With sound switched off, or without a device, every operation quietly answers null, 0 or false.
#pragma once

#include "audio/device/audio_device.h"
#include "audio/device/sound_3d_listener.h"
#include "audio/manager/game_sounds.h"

class CSoundData;
class SCatalog;
class SDataCollection;

class SSound : public SDXSound {
    DECLARE_CLASS_RECORD;

    static constexpr int kNoSound = -1;

    SSound() = default;
    SSound(const SSound&) = delete;
    SSound& operator=(const SSound&) = delete;

    // Takes the settings, which may be null. With a catalog and the names, both borrowed, it also
    // restarts the device, and says whether that runs. Existing buffers go on working.
    bool Init(SCatalog* catalog, CSoundData* settings, const SDataCollection* soundNames);
    // Once for each pass of the main loop.
    void Update();
    // Empty when the catalog lacks a sound that only it could have.
    SString ResolveFileName(std::string_view reference) const;

    // Interface sounds --------------------------------------------------------------------------

    // The same id for the same file; kNoSound when there is no such file.
    int RegisterSound(std::string_view reference);
    int RegisterGroupSound(std::string_view group, std::string_view name);
    // Lasts as long as the manager.
    SDXSoundBuffer* FindAppBuffer(int id) const;

    // A sound plays only while it is loaded. Returns the id, or 0.
    int LoadAppSound(int id);
    bool UnloadAppSound(int id);
    void UnloadAppSoundsExcept(std::span<const int> ids);

    // A volume or pan of 0 leaves the former one.
    bool PlayAppSound(int id, uint32_t playFlags = 0, bool restart = false, int volume = 0, int pan = 0);
    bool StopAppSound(int id);
    bool IsAppSoundPlaying(int id);
    bool SetAppSoundVolume(int id, int volume);
    bool SetAppSoundPan(int id, int pan);
    bool SetAppSoundFrequency(int id, uint32_t frequency);
    int GetAppSoundDuration(int id) const;

    // Game sounds -------------------------------------------------------------------------------

    // The caller plays it. GetType tells whether it really is 3D. See SGameSounds::Acquire.
    SDXSoundBuffer* AcquireGameBuffer(std::string_view reference, bool in3D);
    // The sound names count from 1.
    SDXSoundBuffer* AcquireGameBufferByIndex(int number, bool in3D);
    void StopGameSound(std::string_view reference) { m_gameSounds.Stop(ResolveFileName(reference)); }
    void RemoveIdleBuffers() { m_gameSounds.RemoveIdle(); }
    // Whoever borrowed one must have forgotten it: the removal callback is not told.
    void ReleaseGameBuffers() { m_gameSounds.Clear(); }
    void SetRemovalCallback(SGameSounds::RemovalCallback callback)
    {
        m_gameSounds.SetRemovalCallback(std::move(callback));
    }
    const SSoundBufferList& GetGameBuffers() const { return m_gameSounds.GetBuffers(); }

    // The listener ------------------------------------------------------------------------------

    // These are heard at the next commit. The orientation is the direction ahead; up is always +y.
    void SetListenerPosition(const SVector& position);
    void SetListenerVelocity(const SVector& velocity);
    void SetListenerOrientation(const SVector& front);
    const SVector& GetListenerOrientation() const { return m_vListenerOrientation; }
    // Unless forced, no more often than `snd_3dresolution` allows.
    bool CommitListener(bool force);
    float GetDistanceToListener(SDXSound3DBuffer& buffer) const;
    // Null when 3D is off.
    SDXSound3DListener* GetListener() const { return m_pListener.get(); }

    // The totals, then a line for each game buffer.
    std::string GetDebugText() const;
    // The same, cut to fit the buffer.
    void GetDebugText(char* buffer, int size) const;

private:
    void TakeSettings(const CSoundData& settings);
    platform::Guid ChooseDriver(CSoundData& settings) const;
    void CreateListener();

    SSoundBufferList m_aAppBuffers; // by rising priority
    SGameSounds m_gameSounds{*this};
    SCatalog* m_pCatalog = nullptr;
    std::unique_ptr<SDXSound3DListener> m_pListener;
    const SDataCollection* m_pSoundNames = nullptr;
    SVector m_vListenerPosition;
    SVector m_vListenerOrientation;
    bool m_b3DEnabled = false;
    uint32_t m_uLastCommit = 0;
    uint32_t m_uCommitInterval = 0; // from the last commit to the next
    int32_t m_i3DResolution = 0;
};
