// A window message: its number, and how its two parameters are packed.
#pragma once

#include "platform/geometry.h"

#include <cstdint>

namespace platform {

enum class MessageId : uint32_t {
    None = 0,
    Destroy = 2,
    Move = 3,     // lParam: the client area's new corner
    Activate = 6, // wParam: low word 1 or 0, high word minimised
    SetFocus = 7,
    KillFocus = 8,
    Paint = 15,
    Close = 16,
    Quit = 18,
    EraseBackground = 20,
    ActivateApp = 28, // wParam: 1 or 0
    SetCursor = 32,
    NextDialogControl = 40,
    Notify = 78, // wParam: control id, lParam: code
    NonClientPaint = 133,
    NonClientMouseMove = 160,

    // wParam: a Key or a character. lParam: a repeat count of 1 in the low word, and the kKeyData bits.
    KeyDown = 256,
    KeyUp = 257,
    Char = 258,
    SysKeyDown = 260, // with Alt held, and F10
    SysKeyUp = 261,

    Command = 273,
    SysCommand = 274,
    Timer = 275, // wParam: the timer's id

    // wParam: the kMouseFlag bits. lParam: the point in the picture.
    MouseMove = 512,
    LButtonDown = 513,
    LButtonUp = 514,
    LButtonDoubleClick = 515, // comes in place of the second LButtonDown
    RButtonDown = 516,
    RButtonUp = 517,
    RButtonDoubleClick = 518,
    MButtonDown = 519,
    MButtonUp = 520,
    MButtonDoubleClick = 521,
    MouseWheel = 522, // the turn is the signed high word of wParam

    PaletteChanged = 785,
    User = 1024, // the program's own numbers start here
};

struct Message {
    MessageId id = MessageId::None;
    intptr_t wParam = 0;
    intptr_t lParam = 0;

    constexpr bool operator==(const Message&) const = default;
};

constexpr int kMouseFlagLeft = 0x01;
constexpr int kMouseFlagRight = 0x02;
constexpr int kMouseFlagShift = 0x04;
constexpr int kMouseFlagControl = 0x08;
constexpr int kMouseFlagMiddle = 0x10;

// One notch of the wheel, away from the user.
constexpr int kWheelNotch = 120;

constexpr int kKeyDataScanCodeShift = 16;
constexpr uint32_t kKeyDataExtended = 1u << 24;
constexpr uint32_t kKeyDataAltDown = 1u << 29;
constexpr uint32_t kKeyDataWasDown = 1u << 30;
constexpr uint32_t kKeyDataReleased = 1u << 31;

constexpr intptr_t PackWords(int low, int high)
{
    return static_cast<intptr_t>(static_cast<uint16_t>(low) | uint32_t{static_cast<uint16_t>(high)} << 16);
}

constexpr int LowWord(intptr_t parameter)
{
    return static_cast<uint16_t>(parameter);
}
constexpr int HighWord(intptr_t parameter)
{
    return static_cast<uint16_t>(parameter >> 16);
}

constexpr intptr_t PackPoint(Point point)
{
    return PackWords(point.x, point.y);
}

// Signed: a drag can leave the picture to the left and above.
constexpr Point UnpackPoint(intptr_t lParam)
{
    return {static_cast<int16_t>(LowWord(lParam)), static_cast<int16_t>(HighWord(lParam))};
}

constexpr int WheelTurn(intptr_t wParam)
{
    return static_cast<int16_t>(HighWord(wParam));
}

} // namespace platform
