/*
 * Turns one SDL key event into the program's two numberings, with no state kept between calls. The
 * route by meaning tries the keypad's cursor moves, then a table of named keys, then arithmetic on
 * runs of consecutive codes, and last the key's place on the board. The route by place is a single
 * table lookup. Both share one linear search, whose zero result means not found, so a miss in one
 * step lets the next one try.
 */
#include "platform/window/key_codes.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform {
namespace {

// Searched by the left column, so a place may stand here only once to any effect, while two places
// may share a code: the backslash and the non-US hash key both give 0x2B. Keys that differ only in
// bit 7 are told apart by it, as Num Lock 0x45 and Pause 0xC5, or left Control 0x1D and right
// Control 0x9D.
constexpr std::pair<SDL_Scancode, uint8_t> kScanCodes[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},
    {SDL_SCANCODE_1, 0x02},
    {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05},
    {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},
    {SDL_SCANCODE_7, 0x08},
    {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},
    {SDL_SCANCODE_0, 0x0B},
    {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D},
    {SDL_SCANCODE_BACKSPACE, 0x0E},
    {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10},
    {SDL_SCANCODE_W, 0x11},
    {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13},
    {SDL_SCANCODE_T, 0x14},
    {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16},
    {SDL_SCANCODE_I, 0x17},
    {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_RETURN, 0x1C},
    {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_A, 0x1E},
    {SDL_SCANCODE_S, 0x1F},
    {SDL_SCANCODE_D, 0x20},
    {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22},
    {SDL_SCANCODE_H, 0x23},
    {SDL_SCANCODE_J, 0x24},
    {SDL_SCANCODE_K, 0x25},
    {SDL_SCANCODE_L, 0x26},
    {SDL_SCANCODE_SEMICOLON, 0x27},
    {SDL_SCANCODE_APOSTROPHE, 0x28},
    {SDL_SCANCODE_GRAVE, 0x29},
    {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_Z, 0x2C},
    {SDL_SCANCODE_X, 0x2D},
    {SDL_SCANCODE_C, 0x2E},
    {SDL_SCANCODE_V, 0x2F},
    {SDL_SCANCODE_B, 0x30},
    {SDL_SCANCODE_N, 0x31},
    {SDL_SCANCODE_M, 0x32},
    {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34},
    {SDL_SCANCODE_SLASH, 0x35},
    {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37},
    {SDL_SCANCODE_LALT, 0x38},
    {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},
    {SDL_SCANCODE_F1, 0x3B},
    {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},
    {SDL_SCANCODE_F4, 0x3E},
    {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41},
    {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},
    {SDL_SCANCODE_F10, 0x44},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_SCROLLLOCK, 0x46},
    {SDL_SCANCODE_KP_7, 0x47},
    {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49},
    {SDL_SCANCODE_KP_MINUS, 0x4A},
    {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C},
    {SDL_SCANCODE_KP_6, 0x4D},
    {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F},
    {SDL_SCANCODE_KP_2, 0x50},
    {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52},
    {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
    {SDL_SCANCODE_F11, 0x57},
    {SDL_SCANCODE_F12, 0x58},
    {SDL_SCANCODE_F13, 0x64},
    {SDL_SCANCODE_F14, 0x65},
    {SDL_SCANCODE_F15, 0x66},
    {SDL_SCANCODE_INTERNATIONAL2, 0x70},
    {SDL_SCANCODE_INTERNATIONAL4, 0x79},
    {SDL_SCANCODE_INTERNATIONAL5, 0x7B},
    {SDL_SCANCODE_INTERNATIONAL3, 0x7D},
    {SDL_SCANCODE_KP_EQUALS, 0x8D},
    {SDL_SCANCODE_STOP, 0x95},
    {SDL_SCANCODE_KP_ENTER, 0x9C},
    {SDL_SCANCODE_RCTRL, 0x9D},
    {SDL_SCANCODE_KP_COMMA, 0xB3},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5},
    {SDL_SCANCODE_PRINTSCREEN, 0xB7},
    {SDL_SCANCODE_RALT, 0xB8},
    {SDL_SCANCODE_PAUSE, 0xC5},
    {SDL_SCANCODE_HOME, 0xC7},
    {SDL_SCANCODE_UP, 0xC8},
    {SDL_SCANCODE_PAGEUP, 0xC9},
    {SDL_SCANCODE_LEFT, 0xCB},
    {SDL_SCANCODE_RIGHT, 0xCD},
    {SDL_SCANCODE_END, 0xCF},
    {SDL_SCANCODE_DOWN, 0xD0},
    {SDL_SCANCODE_PAGEDOWN, 0xD1},
    {SDL_SCANCODE_INSERT, 0xD2},
    {SDL_SCANCODE_DELETE, 0xD3},
    {SDL_SCANCODE_LGUI, 0xDB},
    {SDL_SCANCODE_RGUI, 0xDC},
    {SDL_SCANCODE_APPLICATION, 0xDD},
    {SDL_SCANCODE_NONUSHASH, 0x2B},
};

// Left and right modifiers fall together here, as do the two Enter keys, but the two system keys
// stay apart. Letters, digits, F1 to F12 and keypad 1 to 9 are left to KeyInARun. Keypad 0 and F13
// to F15 need rows, because SDL numbers keypad 0 after keypad 9 and does not continue F12 with
// F13.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
    {SDLK_PAUSE, Key::Pause},
    {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_END, Key::End},
    {SDLK_HOME, Key::Home},
    {SDLK_LEFT, Key::Left},
    {SDLK_UP, Key::Up},
    {SDLK_RIGHT, Key::Right},
    {SDLK_DOWN, Key::Down},
    {SDLK_PRINTSCREEN, Key::PrintScreen},
    {SDLK_INSERT, Key::Insert},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LGUI, Key::LeftSystem},
    {SDLK_RGUI, Key::RightSystem},
    {SDLK_APPLICATION, Key::Menu},
    {SDLK_KP_0, Key::Keypad0},
    {SDLK_KP_MULTIPLY, Key::KeypadMultiply},
    {SDLK_KP_PLUS, Key::KeypadAdd},
    {SDLK_KP_MINUS, Key::KeypadSubtract},
    {SDLK_KP_PERIOD, Key::KeypadDecimal},
    {SDLK_KP_DIVIDE, Key::KeypadDivide},
    {SDLK_F13, Key::F13},
    {SDLK_F14, Key::F14},
    {SDLK_F15, Key::F15},
    {SDLK_NUMLOCKCLEAR, Key::NumLock},
    {SDLK_SCROLLLOCK, Key::ScrollLock},
    {SDLK_SEMICOLON, Key::Semicolon},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_COMMA, Key::Comma},
    {SDLK_MINUS, Key::Minus},
    {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},
    {SDLK_BACKQUOTE, Key::Grave},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_QUOTE, Key::Apostrophe},
};

// What the keypad means while Num Lock is off.
constexpr std::pair<SDL_Keycode, Key> kKeypadMoves[] = {
    {SDLK_KP_0, Key::Insert}, {SDLK_KP_1, Key::End},         {SDLK_KP_2, Key::Down}, {SDLK_KP_3, Key::PageDown},
    {SDLK_KP_4, Key::Left},   {SDLK_KP_6, Key::Right},       {SDLK_KP_7, Key::Home}, {SDLK_KP_8, Key::Up},
    {SDLK_KP_9, Key::PageUp}, {SDLK_KP_PERIOD, Key::Delete},
};

// Zero for a code that the table lacks.
template <class From, class To, size_t count>
To Translate(const std::pair<From, To> (&table)[count], From code)
{
    // The first row with the code wins.
    const auto row = std::ranges::find(table, code, &std::pair<From, To>::first);
    // For a Key the empty value is Key::None, which ToKey takes as a miss; this holds only while
    // None is 0.
    return row == std::end(table) ? To{} : row->second;
}

// Counts on from a key whose successors are consecutive. The result may be a value without an
// enumerator, such as 67 for C.
Key After(Key first, int steps)
{
    // There is no range check, and a sum above 255 would not fit a Key, so callers bound the steps
    // first.
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Gives None for a code outside the four runs.
Key KeyInARun(SDL_Keycode code)
{
    // SDL names letter keys by their small letter, Key by the capital: SDLK_c is 2 steps from
    // SDLK_a, so 65 + 2 = 67, the character C.
    if (code >= SDLK_a && code <= SDLK_z)
        return After(KeyOf('A'), code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9)
        return After(KeyOf('0'), code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return After(Key::F1, code - SDLK_F1);
    // SDL's run starts at keypad 1 but Key's at Keypad0, hence the extra 1: keypad 5 gives 96 + 1
    // + 4 = 101.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return After(Key::Keypad0, 1 + code - SDLK_KP_1);
    return Key::None;
}

} // namespace

// Never gives None: a key that no step knows comes out as Other.
Key ToKey(const SDL_Keysym& key)
{
    // Num Lock is read from the event's own modifiers. Keypad 5 has no move, so with Num Lock off
    // it still ends as 101.
    const Key move = key.mod & KMOD_NUM ? Key::None : Translate(kKeypadMoves, key.sym);
    // The move must come first, since keypad 0 and the keypad's point are also in kNamedKeys and
    // would otherwise never become Insert and Delete.
    for (const Key found : {move, Translate(kNamedKeys, key.sym), KeyInARun(key.sym)}) {
        if (found != Key::None)
            return found;
    }
    // Layouts of other alphabets keep the Latin shortcuts in their usual places.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return After(KeyOf('A'), key.scancode - SDL_SCANCODE_A);
    // Only the letter places have the fallback above, so a digit place whose symbol is in no table
    // or run, such as an ampersand, ends here.
    return Key::Other;
}

// The layout plays no part: the place of Q gives 0x10 whatever letter is printed on it.
uint8_t ToScanCode(SDL_Scancode place)
{
    return Translate(kScanCodes, place);
}

} // namespace platform
