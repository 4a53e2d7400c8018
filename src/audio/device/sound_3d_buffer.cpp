/*
 * Adds a 3D placement to a sound buffer. A setter describes its change as a small function on a
 * placement, which Send gives to the device buffer if 3D is available. Some setters also apply the
 * change to m_kept, and the matching getters fall back on that copy when the device cannot answer.
 * Setup3D must succeed on a loaded buffer before anything reaches the device.
 */
#include "audio/device/sound_3d_buffer.h"

#include "audio/device/sound_vector.h"
#include "platform/sound/sound_buffer.h"

DEFINE_CLASS_RECORD(SDXSound3DBuffer, SDXSoundBuffer, 1);

bool SDXSound3DBuffer::Has3D() const
{
    // Checked anew for every operation, because the buffer may have been unloaded since Setup3D
    // set the flag.
    return m_bSetUp && IsLoaded() && GetDeviceBuffer()->Is3D();
}

template <class Change>
bool SDXSound3DBuffer::Send(const Change& change, Apply apply)
{
    // Without 3D the right-hand side is not evaluated, so m_error3D still holds the result of an
    // earlier call.
    return Has3D() && m_error3D.Keep(GetDeviceBuffer()->Place(change, apply));
}

template <class Change>
bool SDXSound3DBuffer::KeepAndSend(const Change& change, Apply apply)
{
    // The same function alters the kept copy and then the device's placement. The copy comes first
    // and is made whatever Send answers.
    change(m_kept);
    return Send(change, apply);
}

template <class Field>
bool SDXSound3DBuffer::Set(Field Placement::*field, Field value, Apply apply)
{
    return KeepAndSend([&](Placement& placement) { placement.*field = value; }, apply);
}

template <class Field>
bool SDXSound3DBuffer::Pass(Field Placement::*field, Field value, Apply apply)
{
    return Send([&](Placement& placement) { placement.*field = value; }, apply);
}

template <class Field, class Value>
bool SDXSound3DBuffer::Get(Field Placement::*field, Value& value)
{
    Placement placement;
    // On failure the caller's value stays untouched, which GetKept relies on.
    if (!GetAllParameters(placement))
        return false;
    value = FromDevice(placement.*field);
    return true;
}

template <class Field, class Value>
bool SDXSound3DBuffer::GetKept(Field Placement::*field, Value& value)
{
    // The kept value is written first and replaced only if the device answers. After
    // SetMinDistance(5) without 3D, GetMinDistance returns false but still delivers 5.
    value = FromDevice(m_kept.*field);
    return Get(field, value);
}

bool SDXSound3DBuffer::Setup3D()
{
    // With nothing loaded there is no buffer to ask, so m_bSetUp keeps its value and no error is
    // recorded.
    if (!IsLoaded())
        return true;
    m_bSetUp = GetDeviceBuffer()->Is3D();
    return m_error3D.Keep(m_bSetUp ? platform::SoundResult::Ok : platform::SoundResult::NoInterface);
}

void SDXSound3DBuffer::Cleanup3D()
{
    // Clearing the flag makes a buffer loaded later go through Setup3D again before it takes
    // placements.
    m_bSetUp = false;
    Cleanup();
}

bool SDXSound3DBuffer::Duplicate3D(SDXSound3DBuffer& target) const
{
    // A buffer that is itself a duplicate must have working 3D to be copied further; an original
    // goes straight to Duplicate.
    if (Entry().isDuplicate && !Has3D())
        return false;
    target.SetErrorWindow(nullptr);
    return Duplicate(target);
}

bool SDXSound3DBuffer::SetPosition(float x, float y, float z, Apply apply)
{
    return Set(&Placement::position, {x, y, z}, apply);
}

bool SDXSound3DBuffer::SetVelocity(float x, float y, float z, Apply apply)
{
    return Pass(&Placement::velocity, {x, y, z}, apply);
}

bool SDXSound3DBuffer::SetMinDistance(float distance, Apply apply)
{
    return Set(&Placement::minDistance, distance, apply);
}

bool SDXSound3DBuffer::SetMaxDistance(float distance, Apply apply)
{
    return Set(&Placement::maxDistance, distance, apply);
}

bool SDXSound3DBuffer::SetConeAngles(uint32_t inside, uint32_t outside, Apply apply)
{
    // Both angles travel in one change, so the device never receives a new inside angle with an
    // old outside one.
    const auto change = [&](Placement& placement) {
        placement.insideConeAngle = inside;
        placement.outsideConeAngle = outside;
    };
    return KeepAndSend(change, apply);
}

bool SDXSound3DBuffer::SetConeOrientation(float x, float y, float z, Apply apply)
{
    return Pass(&Placement::coneOrientation, {x, y, z}, apply);
}

bool SDXSound3DBuffer::SetConeOutsideVolume(int volume, Apply apply)
{
    return Set(&Placement::coneOutsideVolume, volume, apply);
}

bool SDXSound3DBuffer::SetMode(platform::SoundMode3D mode, Apply apply)
{
    return Pass(&Placement::mode, mode, apply);
}

bool SDXSound3DBuffer::SetAllParameters(const Placement& parameters, Apply apply)
{
    // Overwrites the device's whole placement but leaves m_kept alone, so the fallback values
    // remain those of the single setters.
    return Send([&](Placement& placement) { placement = parameters; }, apply);
}

bool SDXSound3DBuffer::GetPosition(SVector& position)
{
    return GetKept(&Placement::position, position);
}

bool SDXSound3DBuffer::GetVelocity(SVector& velocity)
{
    return Get(&Placement::velocity, velocity);
}

bool SDXSound3DBuffer::GetMinDistance(float& distance)
{
    return GetKept(&Placement::minDistance, distance);
}

bool SDXSound3DBuffer::GetMaxDistance(float& distance)
{
    return GetKept(&Placement::maxDistance, distance);
}

bool SDXSound3DBuffer::GetInsideConeAngle(uint32_t& angle)
{
    return GetKept(&Placement::insideConeAngle, angle);
}

bool SDXSound3DBuffer::GetOutsideConeAngle(uint32_t& angle)
{
    return GetKept(&Placement::outsideConeAngle, angle);
}

bool SDXSound3DBuffer::GetConeOrientation(SVector& orientation)
{
    return Get(&Placement::coneOrientation, orientation);
}

bool SDXSound3DBuffer::GetConeOutsideVolume(int& volume)
{
    return GetKept(&Placement::coneOutsideVolume, volume);
}

bool SDXSound3DBuffer::GetMode(platform::SoundMode3D& mode)
{
    return Get(&Placement::mode, mode);
}

bool SDXSound3DBuffer::GetAllParameters(Placement& parameters)
{
    if (!Has3D())
        return false;
    parameters = GetDeviceBuffer()->Placement();
    return m_error3D.Keep(platform::SoundResult::Ok);
}
