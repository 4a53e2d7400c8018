// The keys as messages name them: by meaning, under the user's keyboard layout. Bindings name them by
// place instead, with the scan codes of the keyboard device.
#pragma once

#include <cstdint>

namespace platform {

// A letter is its capital's character, a digit its own: see KeyOf.
enum class Key : uint8_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Pause = 19,
    CapsLock = 20,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    PrintScreen = 44,
    Insert = 45,
    Delete = 46,
    LeftSystem = 91,
    RightSystem = 92,
    Menu = 93,
    Keypad0 = 96, // to 105
    KeypadMultiply = 106,
    KeypadAdd = 107,
    KeypadSubtract = 109,
    KeypadDecimal = 110,
    KeypadDivide = 111,
    F1 = 112,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    F13,
    F14,
    F15,
    NumLock = 144,
    ScrollLock = 145,
    Semicolon = 186,
    Equals = 187,
    Comma = 188,
    Minus = 189,
    Period = 190,
    Slash = 191,
    Grave = 192,
    LeftBracket = 219,
    Backslash = 220,
    RightBracket = 221,
    Apostrophe = 222,
    Other = 223, // a key of the layout that has no code of its own
};

constexpr Key KeyOf(char capitalOrDigit)
{
    return static_cast<Key>(capitalOrDigit);
}

} // namespace platform
