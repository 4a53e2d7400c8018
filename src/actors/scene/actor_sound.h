// SActorSound: a named sound on an actor, which owns it. When it is due it borrows a buffer from the
// sound manager, and keeps that placed for the listener until it stops. The game library makes and
// configures these, and relies on the order of the virtual operations and of the fields.
#pragma once

#include "actors/scene/millisecond_carry.h"
#include "core/archive/object.h"
#include "core/math/vector.h"
#include "core/text/string.h"

#include <functional>
#include <memory>
#include <vector>

class SActor;
class SDXSound3DBuffer;
class SDXSoundBuffer;
class SSound;

class SActorSound : public SObject {
    DECLARE_CLASS_RECORD;

    // Usually SSound::AcquireGameBuffer. Null finishes the sound.
    using BufferGetter = std::function<SDXSoundBuffer*(const char* name, bool in3D)>;

    // Both are borrowed.
    explicit SActorSound(SSound* manager = nullptr, SActor* source = nullptr);
    ~SActorSound() override;
    SActorSound(const SActorSound&) = delete;
    SActorSound& operator=(const SActorSound&) = delete;

    // False without a listener or a source.
    virtual bool Update(SActor* listener, float seconds);
    // For buffers that are not 3D, in hundredths of a decibel.
    virtual int ComputePan(const SVector& listenerPosition, const SVector& listenerAngles, int volume) const;
    virtual int ComputeVolume(float distance) const;
    // Ends one playing, and with it a sound that does not repeat.
    virtual void Finish();
    virtual void ScheduleNext();
    virtual void Start(const SVector& listenerPosition, const SVector& listenerAngles, float distance);
    // `relative`: the source is the listener, carries it or is carried by it.
    virtual void UpdatePlaying(const SVector& listenerPosition, const SVector& listenerAngles, float distance,
                               bool relative);
    virtual void SetBufferGetter(BufferGetter getter);
    virtual void Stop();
    virtual bool IsPlaying() const;
    virtual const SString& GetName() const { return m_sName; }
    virtual SDXSoundBuffer* GetBuffer() const { return m_pBuffer; }
    // For a buffer that may be gone already.
    virtual void ForgetBuffer() { m_pBuffer = nullptr; }

    bool IsLooping() const { return m_fShortestDelay == 0.0f && m_fLongestDelay == 0.0f; }

    SSound* m_pManager;
    SActor* m_pSource;
    SDXSoundBuffer* m_pBuffer = nullptr;
    uint8_t m_uUser = 0;
    bool m_bFinished = false; // the actor deletes it
    bool m_bDue = false;
    int32_t m_iElapsed = 0;  // milliseconds
    int32_t m_iNextTime = 0; // on the same clock
    BufferGetter m_fnGetBuffer;
    SString m_sName;
    bool m_bIn3D = false;          // passed to the getter
    float m_fNearDistance = 1.0f;  // at full volume up to here
    float m_fFarDistance = 100.0f; // stopped beyond here
    // Seconds before each playing. With both 0 the sound loops; with both -1 it plays once, at once.
    float m_fShortestDelay = -1.0f;
    float m_fLongestDelay = -1.0f;
    // As of the last update at which the sound was due.
    SVector m_vListenerPosition;
    SVector m_vListenerAngles;
    SVector m_vListenerVelocity;
    SVector m_vSourcePosition;
    SVector m_vSourceAngles;
    SVector m_vSourceVelocity;

private:
    // True when the source moves with the listener.
    bool TakePlacements(SActor& listener);
    void PlaceIn3D(SDXSound3DBuffer& buffer) const;
    void CommitListener() const;

    SMillisecondCarry m_oClock;
};

class SActorSoundList : public std::vector<std::unique_ptr<SActorSound>> {
public:
    // For when the sound manager's buffers go before the sounds do.
    void ForgetBuffers();
};
