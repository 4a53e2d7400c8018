// The bits of a window's style word, as catalog files and layout scripts store them.
#pragma once

#include <cstdint>

// These two mean the same in every window.
inline constexpr uint32_t kStyleTabStop = 0x10000;
inline constexpr uint32_t kStyleDisabled = 0x8000000;

inline constexpr uint32_t kButtonToggle = 0x2;
inline constexpr uint32_t kButtonRadio = 0x4;
// The images are normal, hover and disabled; there is no pressed look and no caption.
inline constexpr uint32_t kButtonImageState = 0x10;

inline constexpr uint32_t kScrollBarVertical = 0x1;

// An edit box's other bits are its text format.
inline constexpr uint32_t kEditMultiline = 0x4;
inline constexpr uint32_t kEditReadOnly = 0x800;

// Either of the two bits.
inline constexpr uint32_t kComboDropDown = 0x3;

inline constexpr uint32_t kTextCtrlCenter = 0x1;
inline constexpr uint32_t kTextCtrlRight = 0x2;
// Either of the two bits.
inline constexpr uint32_t kTextCtrlNoWrap = 0xC;
inline constexpr uint32_t kTextCtrlVCenter = kStyleTabStop;
