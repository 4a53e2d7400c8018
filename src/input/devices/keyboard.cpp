/*
 * Polls the keyboard from two sources: a snapshot of the keys, and the buffered events that show a
 * tap the snapshot missed. Update keeps the last state as the previous one, polls, then hides the
 * keys that went down for text. A lost device is acquired again within the same poll. Create has
 * to come first, since polling reports through the owner it stores.
 */
#include "input/devices/keyboard.h"

#include "input/devices/input_source.h"

namespace {

using platform::InputResult;

constexpr size_t kBufferedEvents = 20;
constexpr const char* kUpdate = "SDXKeyboard::Update";

bool NeedsAcquiring(InputResult result)
{
    return result == InputResult::InputLost || result == InputResult::NotAcquired;
}

} // namespace

bool SDXKeyboard::Create(SDXInput& owner)
{
    Release();
    m_pOwner = &owner;
    platform::InputSystem* system = owner.GetSystem();
    if (!owner.Check("SDXKeyboard::Create", system ? system->OpenKeyboard(m_pDevice) : InputResult::NotInitialized))
        return false;
    owner.SetKeyboard(this);
    m_pDevice->SetBufferSize(kBufferedEvents);
    m_aEvents.reserve(kBufferedEvents);
    return true;
}

void SDXKeyboard::Release()
{
    m_pDevice.reset();
    m_bAcquired = false;
}

bool SDXKeyboard::Update()
{
    // Copied even while the keyboard is off, so after one such poll both states agree and no key
    // seems to change.
    m_previous = m_current;
    // The poll may clear some of the previous state.
    const platform::KeyboardState kept = m_current;
    if (!m_bEnabled || !m_pDevice || !Poll())
        return false;
    HoldBackTypingKeys(kept);
    return true;
}

bool SDXKeyboard::Poll()
{
    const InputResult result = m_pDevice->ReadEvents(m_aEvents);
    if (NeedsAcquiring(result))
        return ReacquireAndReadState(result);
    if (!m_pOwner->Check(kUpdate, result) || !ReadState())
        return false;

    // A key tapped between polls is up in the snapshot, so its press event sets it down again.
    // Clearing the previous state makes a key that was let go and pressed again count as a new
    // press.
    for (auto event = m_aEvents.rbegin(); event != m_aEvents.rend(); ++event) {
        if (event->data != 0) {
            m_current[event->scanCode] = event->data;
            m_previous[event->scanCode] = 0;
        }
    }
    return true;
}

bool SDXKeyboard::ReadState()
{
    const InputResult result = m_pDevice->ReadState(m_current);
    return NeedsAcquiring(result) ? ReacquireAndReadState(result) : m_pOwner->Check(kUpdate, result);
}

bool SDXKeyboard::ReacquireAndReadState(InputResult failure)
{
    // When acquiring fails, the failure that led here goes to Check. After a success only the
    // snapshot is read, as Acquire has dropped the events.
    return m_pOwner->Check(kUpdate, Acquire() ? m_pDevice->ReadState(m_current) : failure);
}

bool SDXKeyboard::Acquire()
{
    if (!m_pDevice || !m_pOwner->Check("SDXKeyboard::Acquire", m_pDevice->Acquire()))
        return false;
    m_bAcquired = true;
    m_pDevice->DiscardEvents();
    return true;
}

bool SDXKeyboard::Unacquire()
{
    if (!m_pDevice || !m_pOwner->Check("SDXKeyboard::Unacquire", m_pDevice->Unacquire()))
        return false;
    m_bAcquired = false;
    return true;
}

// A key down now that was up when reading stopped went down for the text.
void SDXKeyboard::HoldBackTypingKeys(const platform::KeyboardState& beforeTheText)
{
    // A key that was up before the text and is down at the first poll after it is marked, and
    // reads 0 until a poll finds it up.
    for (size_t code = 0; code < m_current.size(); ++code) {
        const bool down = m_current[code] & platform::kInputDown;
        if (m_bResuming)
            m_typingKeys[code] = down && !(beforeTheText[code] & platform::kInputDown);
        else if (!down)
            m_typingKeys[code] = false;
        if (m_typingKeys[code])
            m_current[code] = 0;
    }
    // Reached only after a poll that worked, so a failed one leaves the marking to the next.
    m_bResuming = false;
}

void SDXKeyboard::SetEnabled(bool enabled)
{
    m_bResuming |= enabled && !m_bEnabled;
    m_bEnabled = enabled;
    if (!enabled)
        Unacquire();
}

void SDXKeyboard::Flush()
{
    if (m_pDevice)
        m_pDevice->DiscardEvents();
    // With both states empty no key shows as just let go, but one still held reads as a new press
    // at the next poll.
    m_previous = {};
    m_current = {};
}

bool SDXKeyboard::IsDown(const platform::KeyboardState& keys, int scanCode)
{
    return scanCode >= 0 && scanCode < std::ssize(keys) && (keys[scanCode] & platform::kInputDown);
}
