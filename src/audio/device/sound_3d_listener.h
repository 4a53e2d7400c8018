// SDXSound3DListener, the ears that the 3D buffers are heard with. The sound manager owns it. On a
// device without 3D every operation answers false, but the position is kept and read back.
#pragma once

#include "audio/device/sound_buffer.h"
#include "core/math/vector.h"
#include "platform/sound/sound_device.h"

class SDXSound3DListener : public SDXSoundBuffer {
    DECLARE_CLASS_RECORD;

    using Apply = platform::Apply;

    SDXSound3DListener() = default;
    explicit SDXSound3DListener(const SDXSound& device) { Create(device); }

    bool Create(const SDXSound& device);
    bool HasInterface() const { return m_listener.has_value(); }
    // Of the listener and of every buffer.
    bool CommitDeferredSettings();

    bool SetPosition(float x, float y, float z, Apply apply);
    bool SetOrientation(const SVector& front, const SVector& top, Apply apply);
    bool SetVelocity(float x, float y, float z, Apply apply);
    bool SetDistanceFactor(float factor, Apply apply);
    bool SetDopplerFactor(float factor, Apply apply);
    bool SetRolloffFactor(float factor, Apply apply);
    bool SetAllParameters(const platform::ListenerPlacement& parameters, Apply apply);

    bool GetPosition(SVector& position);
    bool GetOrientation(SVector& front, SVector& top);
    bool GetVelocity(SVector& velocity);
    bool GetDistanceFactor(float& factor);
    bool GetDopplerFactor(float& factor);
    bool GetRolloffFactor(float& factor);
    bool GetAllParameters(platform::ListenerPlacement& parameters);

    // Of the last listener call.
    void GetErrorText(char* buffer, int size) const { m_listenerError.GetText(buffer, size); }
    void SetErrorWindow(std::string* window) { m_listenerError.SetWindow(window); }

private:
    using Placement = platform::ListenerPlacement;

    bool Send(const platform::Deferred<Placement>::Change& change, Apply apply);
    template <class Field, class Value>
    bool Get(Field Placement::*field, Value& value);

    std::optional<platform::SoundListener> m_listener;
    SVector m_vPosition;
    SSoundError m_listenerError;
};
