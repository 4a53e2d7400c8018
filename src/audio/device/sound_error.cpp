/*
 * Puts a name to the last result that a sound wrapper kept. GetText looks the result up in a table
 * of DirectSound error names and delivers the text to the caller's buffer, the error window, or
 * both.
 */
#include "audio/device/sound_error.h"

#include <cstdio>

namespace {

using enum platform::SoundResult;

constexpr struct {
    platform::SoundResult result;
    const char* name;
} kResultNames[] = {
    {Unsupported, "DSERR_UNSUPPORTED"},
    {NoInterface, "DSERR_NOINTERFACE"},
    {Generic, "DSERR_GENERIC"},
    {NoAggregation, "DSERR_NOAGGREGATION"},
    {OutOfMemory, "DSERR_OUTOFMEMORY"},
    {InvalidParameter, "DSERR_INVALIDPARAM"},
    {Allocated, "DSERR_ALLOCATED"},
    {ControlUnavailable, "DSERR_CONTROLUNAVAIL"},
    {InvalidCall, "DSERR_INVALIDCALL"},
    {PriorityLevelNeeded, "DSERR_PRIOLEVELNEEDED"},
    {BadFormat, "DSERR_BADFORMAT"},
    {NoDriver, "DSERR_NODRIVER"},
    {AlreadyInitialized, "DSERR_ALREADYINITIALIZED"},
    {BufferLost, "DSERR_BUFFERLOST"},
    {OtherAppHasPriority, "DSERR_OTHERAPPHASPRIO"},
    {Uninitialized, "DSERR_UNINITIALIZED"},
};

std::string GetResultName(platform::SoundResult result)
{
    for (const auto& row : kResultNames) {
        if (row.result == result)
            return row.name;
    }
    // Reached by any result without a row, and Ok has none.
    return "Undefined DirectSound Error";
}

} // namespace

void SSoundError::GetText(char* buffer, int size) const
{
    const std::string text = GetResultName(m_eResult) + "\n";
    // A size of 6 leaves room for "DSERR" and the terminating null.
    if (buffer && size > 0)
        std::snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
    // The window gets the whole text, even when the buffer is null or too small.
    if (m_pWindow)
        *m_pWindow += text;
}
