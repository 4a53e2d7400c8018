/*
 * Starts an input system, gathers the devices it lists into one table, and records failures under
 * a readable name. Create has to succeed before the listing functions can find anything, and
 * joysticks choose from the table afterwards. Results pass through Check, which the device classes
 * call as well, so the last failure may come from any of them.
 */
#include "input/devices/input_source.h"

namespace {

using platform::InputDeviceKind;
using platform::InputResult;

// Searched by SetLastError. A result without a row here is reported as "Undefine Error".
constexpr struct {
    InputResult result;
    const char* name;
} kResultNames[] = {
    {InputResult::Ok, "DI_OK"},
    {InputResult::NoEffect, "S_FALSE"},
    {InputResult::PolledDevice, "DI_POLLEDDEVICE"},
    {InputResult::DownloadSkipped, "DI_DOWNLOADSKIPPED"},
    {InputResult::EffectRestarted, "DI_EFFECTRESTARTED"},
    {InputResult::Truncated, "DI_TRUNCATED"},
    {InputResult::TruncatedAndRestarted, "DI_TRUNCATEDANDRESTARTED"},
    {InputResult::Pending, "E_PENDING"},
    {InputResult::Unsupported, "DIERR_UNSUPPORTED"},
    {InputResult::NoInterface, "DIERR_NOINTERFACE"},
    {InputResult::Generic, "DIERR_GENERIC"},
    {InputResult::NoAggregation, "DIERR_NOAGGREGATION"},
    {InputResult::DeviceNotRegistered, "DIERR_DEVICENOTREG"},
    {InputResult::DeviceFull, "DIERR_DEVICEFULL"},
    {InputResult::MoreData, "DIERR_MOREDATA"},
    {InputResult::NotDownloaded, "DIERR_NOTDOWNLOADED"},
    {InputResult::HasEffects, "DIERR_HASEFFECTS"},
    {InputResult::NotExclusiveAcquired, "DIERR_NOTEXCLUSIVEACQUIRED"},
    {InputResult::IncompleteEffect, "DIERR_INCOMPLETEEFFECT"},
    {InputResult::NotBuffered, "DIERR_NOTBUFFERED"},
    {InputResult::EffectPlaying, "DIERR_EFFECTPLAYING"},
    {InputResult::NotFound, "DIERR_NOTFOUND"},
    {InputResult::AccessDenied, "DIERR_HANDLEEXISTS"},
    {InputResult::NotAcquired, "DIERR_NOTACQUIRED"},
    {InputResult::OutOfMemory, "DIERR_OUTOFMEMORY"},
    {InputResult::NotInitialized, "DIERR_NOTINITIALIZED"},
    {InputResult::InputLost, "DIERR_INPUTLOST"},
    {InputResult::InvalidParameter, "DIERR_INVALIDPARAM"},
    {InputResult::BadDriverVersion, "DIERR_BADDRIVERVER"},
    {InputResult::Acquired, "DIERR_ACQUIRED"},
    {InputResult::OldVersion, "DIERR_OLDDIRECTINPUTVERSION"},
    {InputResult::BetaVersion, "DIERR_BETADIRECTINPUTVERSION"},
    {InputResult::AlreadyInitialized, "DIERR_ALREADYINITIALIZED"},
};

} // namespace

bool SDXInput::Create()
{
    if (!Check("SDXInput::Create", m_pSource->Start()))
        return false;
    // Set only after a successful start, so a system that failed to start is not offered to the
    // devices.
    m_pSystem = m_pSource;
    return true;
}

void SDXInput::Release()
{
    // The source is kept, so Create can be called again without another SetSource.
    m_pSystem = nullptr;
    m_aDevices.clear();
    m_bFoundJoystick = false;
    m_bFoundFFJoystick = false;
}

bool SDXInput::EnumAttachedJoysticks()
{
    return Enumerate("SDXInput::EnumAttachedJoysticks", InputDeviceKind::Joystick, false);
}

bool SDXInput::EnumAttachedFFJoysticks()
{
    return Enumerate("SDXInput::EnumAttachedFFJoysticks", InputDeviceKind::Joystick, true);
}

bool SDXInput::EnumAttachedDevices()
{
    return Enumerate("SDXInput::EnumAttachedDevices", InputDeviceKind::Any, false);
}

bool SDXInput::EnumDevices()
{
    return Enumerate("SDXInput::EnumDevices", InputDeviceKind::Any, false);
}

bool SDXInput::Enumerate(const char* operation, InputDeviceKind kind, bool forceFeedback)
{
    std::vector<platform::InputDeviceInfo> attached;
    // Before Create, or after Release, this records NotInitialized and leaves the table as it was.
    if (!Check(operation, m_pSystem ? m_pSystem->ListDevices(attached) : InputResult::NotInitialized))
        return false;
    for (platform::InputDeviceInfo& device : attached) {
        // The two conditions are independent: the kind is skipped for Any, and force feedback
        // matters only when asked for.
        if ((kind != InputDeviceKind::Any && device.kind != kind) || (forceFeedback && !device.forceFeedback))
            continue;
        // Noted before the room in the table is checked, so a joystick that finds the table full
        // still sets its flag.
        if (device.kind == InputDeviceKind::Joystick)
            (forceFeedback ? m_bFoundFFJoystick : m_bFoundJoystick) = true;
        // A full table is no failure: the devices left over are ignored and the call still
        // succeeds. Entries are not compared with earlier ones, so listing joysticks and then all
        // devices enters a joystick twice, and both count towards the 16.
        if (m_aDevices.size() == kMostDevices)
            break;
        m_aDevices.push_back(std::move(device));
    }
    return true;
}

void SDXInput::SetLastError(const char* operation, InputResult result)
{
    m_eLastResult = result;
    m_sOperationName = operation;
    // Stays in place when no row matches. The names are views of literals, so nothing has to be
    // kept alive for them.
    m_sErrorName = "Undefine Error";
    for (const auto& row : kResultNames) {
        if (row.result == result)
            m_sErrorName = row.name;
    }
}

bool SDXInput::Check(const char* operation, InputResult result)
{
    // A success does not clear the record, so the last failure can still be read after later calls
    // have worked.
    if (Failed(result))
        SetLastError(operation, result);
    return !Failed(result);
}
