// The names of keys and buttons: in `bind` lines, and on the controls screen.
#include "core/bindings/input_settings.h"

#include <span>

namespace {

// `code` is a scan code or a button number, depending on the table. `bindName` is what scripts
// contain, so changing one makes `bind` lines with the old spelling unreadable; `displayName` is
// never looked up and can change freely.
struct InputName {
    int code;
    const char* bindName;
    const char* displayName;
};

using InputNames = std::span<const InputName>;

// Keyboard scan codes, in the order that LIST INPUTS shows.
constexpr InputName kKeys[] = {
    {0x0B, "0", "0"},
    {0x02, "1", "1"},
    {0x03, "2", "2"},
    {0x04, "3", "3"},
    {0x05, "4", "4"},
    {0x06, "5", "5"},
    {0x07, "6", "6"},
    {0x08, "7", "7"},
    {0x09, "8", "8"},
    {0x0A, "9", "9"},
    {0x1E, "a", "A"},
    {0x30, "b", "B"},
    {0x2E, "c", "C"},
    {0x20, "d", "D"},
    {0x12, "e", "E"},
    {0x21, "f", "F"},
    {0x22, "g", "G"},
    {0x23, "h", "H"},
    {0x17, "i", "I"},
    {0x24, "j", "J"},
    {0x25, "k", "K"},
    {0x26, "l", "L"},
    {0x31, "n", "N"},
    {0x32, "m", "M"},
    {0x18, "o", "O"},
    {0x19, "p", "P"},
    {0x10, "q", "Q"},
    {0x13, "r", "R"},
    {0x1F, "s", "S"},
    {0x14, "t", "T"},
    {0x16, "u", "U"},
    {0x2F, "v", "V"},
    {0x11, "w", "W"},
    {0x2D, "x", "X"},
    {0x15, "y", "Y"},
    {0x2C, "z", "Z"},
    {0x4E, "k+", "Keypad +"},
    {0x28, "'", "'"},
    {0xDD, "apps", "App Menu"},
    {0x91, "at", "At"},
    {0x96, "ax", "Ax"},
    {0x0E, "bckspace", "Backspace"},
    {0x2B, "\\", "\\"},
    {0x3A, "cap", "Capital"},
    {0x90, "circflx", "Circumflex"},
    {0x92, ":", ":"},
    {0x33, ",", ","},
    {0x79, "convert", "Convert"},
    {0x53, "k.", "Keypad ."},
    {0xD3, "delete", "Delete"},
    {0xB5, "k/", "Keypad /"},
    {0xD0, "down", "Down arrow"},
    {0xCF, "end", "End"},
    {0x0D, "=", "="},
    {0x01, "esc", "Escape"},
    {0x3B, "f1", "F1"},
    {0x3C, "f2", "F2"},
    {0x3D, "f3", "F3"},
    {0x3E, "f4", "F4"},
    {0x3F, "f5", "F5"},
    {0x40, "f6", "F6"},
    {0x41, "f7", "F7"},
    {0x42, "f8", "F8"},
    {0x43, "f9", "F9"},
    {0x44, "f10", "F10"},
    {0x57, "f11", "F11"},
    {0x58, "f12", "F12"},
    {0x64, "f13", "F13"},
    {0x65, "f14", "F14"},
    {0x66, "f15", "F15"},
    {0x29, "`", "`"},
    {0xC7, "home", "Home"},
    {0xD2, "insert", "Insert"},
    {0x70, "kana", "Kana"},
    {0x94, "kanji", "Kanji"},
    {0x1A, "[", "["},
    {0x1D, "lctrl", "Left Control"},
    {0xCB, "left", "Left arrow"},
    {0x38, "lalt", "Left alt"},
    {0x2A, "lshift", "Left shift"},
    {0xDB, "lwin", "Left windows"},
    {0x0C, "-", "-"},
    {0x37, "k*", "Keypad *"},
    {0xD1, "pgdn", "Page Down"},
    {0x7B, "nconvert", "No Convert"},
    {0x45, "numlck", "Num Lock"},
    {0x52, "k0", "Keypad 0"},
    {0x4F, "k1", "Keypad 1"},
    {0x50, "k2", "Keypad 2"},
    {0x51, "k3", "Keypad 3"},
    {0x4B, "k4", "Keypad 4"},
    {0x4C, "k5", "Keypad 5"},
    {0x4D, "k6", "Keypad 6"},
    {0x47, "k7", "Keypad 7"},
    {0x48, "k8", "Keypad 8"},
    {0x49, "k9", "Keypad 9"},
    {0xB3, "k.", "Keypad ."},
    {0x9C, "enter", "Keypad Enter"},
    {0x8D, "k=", "Keypad ="},
    {0x34, ".", "."},
    {0xC9, "pgup", "Page Up"},
    {0x1B, "]", "]"},
    {0x9D, "rctrl", "Right Control"},
    {0x1C, "return", "Return"},
    {0xCD, "right", "Right arrow"},
    {0xB8, "ralt", "Right alt"},
    {0x36, "rshift", "Right shift"},
    {0xDC, "rwin", "Right windows"},
    {0x46, "scrlck", "Scroll Lock"},
    {0x27, ";", ";"},
    {0x35, "/", "/"},
    {0x39, "space", "Spacebar"},
    {0x95, "stop", "Stop"},
    {0x4A, "k-", "Keypad -"},
    {0xB7, "sysrq", "SysRq"},
    {0x0F, "tab", "Tab"},
    {0x93, "_", "_"},
    {0x97, "unlbld", "Unlabeled"},
    {0xC8, "up", "Up arrow"},
    {0x7D, "yen", "Yen"},
};

// Codes count from 0 and names from 1, so "mouse1" is button 0. The wheel shares the numbering as
// button 3, and so fits the same field of an entry.
constexpr InputName kMouseButtons[] = {
    {0, "mouse1", "Left Mouse"},
    {1, "mouse2", "Right Mouse"},
    {2, "mouse3", "Middle Mouse"},
    {3, "mousew", "Mouse Wheel"},
};

// Here, as with the mouse buttons, a row's position equals its code. That doesn't hold for kKeys,
// whose row 0 has the code 0x0B.
constexpr InputName kJoyButtons[] = {
    {0, "joy1", "Joystick 1"},    {1, "joy2", "Joystick 2"},    {2, "joy3", "Joystick 3"},
    {3, "joy4", "Joystick 4"},    {4, "joy5", "Joystick 5"},    {5, "joy6", "Joystick 6"},
    {6, "joy7", "Joystick 7"},    {7, "joy8", "Joystick 8"},    {8, "joy9", "Joystick 9"},
    {9, "joy10", "Joystick 10"},  {10, "joy11", "Joystick 11"}, {11, "joy12", "Joystick 12"},
    {12, "joy13", "Joystick 13"}, {13, "joy14", "Joystick 14"}, {14, "joy15", "Joystick 15"},
    {15, "joy16", "Joystick 16"}, {16, "joy17", "Joystick 17"}, {17, "joy18", "Joystick 18"},
    {18, "joy19", "Joystick 19"}, {19, "joy20", "Joystick 20"}, {20, "joy21", "Joystick 21"},
    {21, "joy22", "Joystick 22"}, {22, "joy23", "Joystick 23"}, {23, "joy24", "Joystick 24"},
    {24, "joy25", "Joystick 25"}, {25, "joy26", "Joystick 26"}, {26, "joy27", "Joystick 27"},
    {27, "joy28", "Joystick 28"}, {28, "joy29", "Joystick 29"}, {29, "joy30", "Joystick 30"},
    {30, "joy31", "Joystick 31"}, {31, "joy32", "Joystick 32"},
};

// The result points into a constant table and stays valid. It is null for an unknown code, and
// also for kNoInput, which no table contains.
const InputName* FindByCode(InputNames names, int code)
{
    for (const InputName& name : names)
        if (name.code == code)
            return &name;
    return nullptr;
}

const char* DisplayName(InputNames names, int code)
{
    // This has to come before the lookup, which would fail for kNoInput and report it as
    // "Undefined".
    if (code == kNoInput)
        return "(None)";
    const InputName* name = FindByCode(names, code);
    return name ? name->displayName : "Undefined";
}

// kNoInput gives "Unrecognized" too, so callers that write `bind` lines check for a code first, as
// CommandScript does. No table has that word as a name, so CodeOf turns it back into kNoInput.
const char* BindName(InputNames names, int code)
{
    const InputName* name = FindByCode(names, code);
    return name ? name->bindName : "Unrecognized";
}

// `index` is a row and not a code: in kKeys, row 10 is "a", whose code is 0x1E. No row has an
// empty name, so a caller can count up from 0 until the answer is empty.
const char* BindNameAt(InputNames names, int index)
{
    return index >= 0 && index < std::ssize(names) ? names[index].bindName : "";
}

// Ignores case, so "LSHIFT" gives 0x2A, but compares bind names only: "Left shift" finds nothing.
// The first matching row answers, which makes the order of rows matter if a name is repeated.
int CodeOf(InputNames names, std::string_view bindName)
{
    for (const InputName& name : names)
        if (EqualsNoCase(name.bindName, bindName))
            return name.code;
    return kNoInput;
}

} // namespace

// Gives the text for the screen, such as "Left shift" for 0x2A, where GetKeyBindName gives
// "lshift".
SString SInputObjSettings::GetKeyDisplayName(int key)
{
    return DisplayName(kKeys, key);
}

SString SInputObjSettings::GetMouseButtonDisplayName(int button)
{
    return DisplayName(kMouseButtons, button);
}

SString SInputObjSettings::GetJoyButtonDisplayName(int button)
{
    return DisplayName(kJoyButtons, button);
}

// For a code with a row, this is the spelling that KeyCodeFromBindName accepts.
SString SInputObjSettings::GetKeyBindName(int key)
{
    return BindName(kKeys, key);
}

SString SInputObjSettings::GetMouseBindName(int button)
{
    return BindName(kMouseButtons, button);
}

SString SInputObjSettings::GetJoyBindName(int button)
{
    return BindName(kJoyButtons, button);
}

// Follows the order of kKeys, so moving a row there changes what each index answers.
SString SInputObjSettings::GetKeyBindNameByIndex(int index)
{
    return BindNameAt(kKeys, index);
}

SString SInputObjSettings::GetMouseBindNameByIndex(int index)
{
    return BindNameAt(kMouseButtons, index);
}

// 31 is the last index with a name, "joy32"; 32 and above give an empty text.
SString SInputObjSettings::GetJoyBindNameByIndex(int index)
{
    return BindNameAt(kJoyButtons, index);
}

// An unknown name gives kNoInput, which AddCommand takes as "leave the key alone", so a misspelt
// name binds nothing and raises no error.
int SInputObjSettings::KeyCodeFromBindName(std::string_view name)
{
    return CodeOf(kKeys, name);
}

// 0 is a valid result, that of "mouse1", so test against kNoInput and not for zero.
int SInputObjSettings::MouseButtonFromBindName(std::string_view name)
{
    return CodeOf(kMouseButtons, name);
}

// No bind name stands in more than one of the three tables, so a caller that doesn't know the kind
// of input can try all three lookups in any order.
int SInputObjSettings::JoyButtonFromBindName(std::string_view name)
{
    return CodeOf(kJoyButtons, name);
}
