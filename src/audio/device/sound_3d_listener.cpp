/*
 * Controls the listener, the point from which 3D sounds are heard. Create takes it from a device
 * opened with 3D, and until then the setters and getters answer false. Setters send a change
 * function through Send, and their Apply argument decides when it takes effect;
 * CommitDeferredSettings releases what was put off. The position alone is also kept here, so it
 * can be read back without a listener.
 */
#include "audio/device/sound_3d_listener.h"

#include "audio/device/audio_device.h"
#include "audio/device/sound_log.h"
#include "audio/device/sound_vector.h"

DEFINE_CLASS_RECORD(SDXSound3DListener, SDXSoundBuffer, 1);

bool SDXSound3DListener::Send(const platform::Deferred<Placement>::Change& change, Apply apply)
{
    // With no listener the call ends here, and m_listenerError keeps its earlier result.
    return m_listener && m_listenerError.Keep(m_listener->Place(change, apply));
}

template <class Field, class Value>
bool SDXSound3DListener::Get(Field Placement::*field, Value& value)
{
    if (!m_listener)
        return false;
    // FromDevice converts the platform's field to the caller's type. Without a listener this is
    // not reached and the value is unchanged.
    value = FromDevice(m_listener->Placement().*field);
    return m_listenerError.Keep(platform::SoundResult::Ok);
}

bool SDXSound3DListener::Create(const SDXSound& device)
{
    // The old listener is let go first, so a failed Create leaves none and not one from the
    // previous device.
    m_listener.reset();
    // HasPrimary3D is true only with an open device, so GetDevice cannot be null in this branch.
    if (device.HasPrimary3D()) {
        m_listener = device.GetDevice()->Listener();
        LogSound("[SDXSound3DListener::Create] : 3D-Listener Created\n");
    } else {
        // The log tells a device opened without 3D from no device at all, while the kept error is
        // NoInterface for both.
        LogSound(device.GetDevice() ? "[SDXSound3DListener::Create] : Interface IID_IDirectSound3DListener not found!\n"
                                    : "[SDXSound3DListener::Create] : Failed to create 3D-Listener!\n");
    }
    return m_listenerError.Keep(m_listener ? platform::SoundResult::Ok : platform::SoundResult::NoInterface);
}

bool SDXSound3DListener::CommitDeferredSettings()
{
    if (!m_listener)
        return false;
    m_listener->Commit();
    return m_listenerError.Keep(platform::SoundResult::Ok);
}

bool SDXSound3DListener::SetPosition(float x, float y, float z, Apply apply)
{
    // Stored before sending, so the position is remembered even when Send answers false.
    m_vPosition = {x, y, z};
    return Send([&](Placement& placement) { placement.position = {x, y, z}; }, apply);
}

bool SDXSound3DListener::SetOrientation(const SVector& front, const SVector& top, Apply apply)
{
    // Front and top go in one change, so the listener is never turned by a new front with an old
    // top.
    const auto change = [&](Placement& placement) {
        placement.front = ToDevice(front);
        placement.top = ToDevice(top);
    };
    return Send(change, apply);
}

bool SDXSound3DListener::SetVelocity(float x, float y, float z, Apply apply)
{
    return Send([&](Placement& placement) { placement.velocity = {x, y, z}; }, apply);
}

bool SDXSound3DListener::SetDistanceFactor(float factor, Apply apply)
{
    return Send([&](Placement& placement) { placement.distanceFactor = factor; }, apply);
}

bool SDXSound3DListener::SetDopplerFactor(float factor, Apply apply)
{
    return Send([&](Placement& placement) { placement.dopplerFactor = factor; }, apply);
}

bool SDXSound3DListener::SetRolloffFactor(float factor, Apply apply)
{
    return Send([&](Placement& placement) { placement.rolloffFactor = factor; }, apply);
}

bool SDXSound3DListener::SetAllParameters(const Placement& parameters, Apply apply)
{
    // Replaces the listener's whole placement without touching m_vPosition, which only SetPosition
    // changes here.
    return Send([&](Placement& placement) { placement = parameters; }, apply);
}

bool SDXSound3DListener::GetPosition(SVector& position)
{
    // The kept position is the fallback, overwritten when a listener answers. After SetPosition(1,
    // 2, 3) with no listener, this delivers 1, 2, 3 and returns false, so the result tells whether
    // the listener confirmed it.
    position = m_vPosition;
    return Get(&Placement::position, position);
}

bool SDXSound3DListener::GetOrientation(SVector& front, SVector& top)
{
    // If the first read fails the second is skipped, so without a listener both vectors stay as
    // the caller had them.
    return Get(&Placement::front, front) && Get(&Placement::top, top);
}

bool SDXSound3DListener::GetVelocity(SVector& velocity)
{
    return Get(&Placement::velocity, velocity);
}

bool SDXSound3DListener::GetDistanceFactor(float& factor)
{
    return Get(&Placement::distanceFactor, factor);
}

bool SDXSound3DListener::GetDopplerFactor(float& factor)
{
    return Get(&Placement::dopplerFactor, factor);
}

bool SDXSound3DListener::GetRolloffFactor(float& factor)
{
    return Get(&Placement::rolloffFactor, factor);
}

bool SDXSound3DListener::GetAllParameters(Placement& parameters)
{
    // There is no fallback for the full set: without a listener the caller's structure is left
    // alone, position included.
    if (!m_listener)
        return false;
    parameters = m_listener->Placement();
    return m_listenerError.Keep(platform::SoundResult::Ok);
}
