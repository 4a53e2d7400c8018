// SDXSound3DBuffer, a sound buffer with a place in the world. Before Setup3D every operation answers
// false, but the position, the distances and the cone's angles and volume are kept and read back.
#pragma once

#include "audio/device/sound_buffer.h"
#include "core/math/vector.h"

class SDXSound3DBuffer : public SDXSoundBuffer {
    DECLARE_CLASS_RECORD;

    using Apply = platform::Apply;
    using SDXSoundBuffer::SDXSoundBuffer;

    // After the device buffer was created with platform::kSoundControl3D.
    bool Setup3D();
    void Cleanup3D();
    bool Duplicate3D(SDXSound3DBuffer& target) const;

    bool SetPosition(float x, float y, float z, Apply apply);
    bool SetVelocity(float x, float y, float z, Apply apply);
    bool SetMinDistance(float distance, Apply apply);
    bool SetMaxDistance(float distance, Apply apply);
    // In degrees.
    bool SetConeAngles(uint32_t inside, uint32_t outside, Apply apply);
    bool SetConeOrientation(float x, float y, float z, Apply apply);
    bool SetConeOutsideVolume(int volume, Apply apply);
    bool SetMode(platform::SoundMode3D mode, Apply apply);
    bool SetAllParameters(const platform::SoundPlacement& parameters, Apply apply);

    bool GetPosition(SVector& position);
    bool GetVelocity(SVector& velocity);
    bool GetMinDistance(float& distance);
    bool GetMaxDistance(float& distance);
    bool GetInsideConeAngle(uint32_t& angle);
    bool GetOutsideConeAngle(uint32_t& angle);
    bool GetConeOrientation(SVector& orientation);
    bool GetConeOutsideVolume(int& volume);
    bool GetMode(platform::SoundMode3D& mode);
    bool GetAllParameters(platform::SoundPlacement& parameters);

    // Of the last 3D call.
    void GetErrorText(char* buffer, int size) const { m_error3D.GetText(buffer, size); }
    void SetErrorWindow(std::string* window) { m_error3D.SetWindow(window); }

private:
    using Placement = platform::SoundPlacement;

    bool Has3D() const;
    template <class Change>
    bool Send(const Change& change, Apply apply);
    // Also when there is no 3D interface to take it.
    template <class Change>
    bool KeepAndSend(const Change& change, Apply apply);
    template <class Field>
    bool Set(Field Placement::*field, Field value, Apply apply);
    // Without keeping it.
    template <class Field>
    bool Pass(Field Placement::*field, Field value, Apply apply);
    template <class Field, class Value>
    bool Get(Field Placement::*field, Value& value);
    template <class Field, class Value>
    bool GetKept(Field Placement::*field, Value& value);

    bool m_bSetUp = false;
    SSoundError m_error3D;
    Placement m_kept; // only the values that the getters fall back on
};
