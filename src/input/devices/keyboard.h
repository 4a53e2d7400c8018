// SDXKeyboard, the keys by scan code as of this poll and of the one before. A key that went down and up
// between two polls is down for one poll. Part of the input object.
#pragma once

#include "platform/input/input_devices.h"

#include <bitset>

class SDXInput;

class SDXKeyboard {
public:
    virtual ~SDXKeyboard() = default;

    bool Create(SDXInput& owner);
    void Release();
    // Acquires the device when need be.
    bool Update();
    bool Acquire();
    bool Unacquire();
    bool IsAcquired() const { return m_bAcquired; }
    // Off while the user types text: the keys then stay as they were. A key that is down when reading comes
    // back on, and was up when it went off, went down for the text, such as the Return that sent a line: it
    // reads as up until let go. A key held all along goes on as it was.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_bEnabled; }
    // Forgets the waiting events, and lets go of every key.
    void Flush();

    // False for a number that is no scan code.
    bool IsKeyDown(int scanCode) const { return IsDown(m_current, scanCode); }
    bool WasKeyDown(int scanCode) const { return IsDown(m_previous, scanCode); }

private:
    static bool IsDown(const platform::KeyboardState& keys, int scanCode);
    bool ReadState();
    bool ReacquireAndReadState(platform::InputResult failure);
    bool Poll();
    void HoldBackTypingKeys(const platform::KeyboardState& beforeTheText);

    platform::KeyboardState m_previous = {};
    platform::KeyboardState m_current = {};
    SDXInput* m_pOwner = nullptr;
    std::unique_ptr<platform::Keyboard> m_pDevice;
    bool m_bAcquired = false;
    bool m_bEnabled = true;
    bool m_bResuming = false; // the next poll finds the keys that were held for the text
    std::bitset<std::tuple_size_v<platform::KeyboardState>> m_typingKeys;
    std::vector<platform::KeyEvent> m_aEvents;
};
