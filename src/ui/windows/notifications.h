// The codes with which a control reports to its parent. They climb the tree through OnNotify, together
// with the control's id. The same number means different things from different controls; a scroll bar
// sends the number of the part that was pressed.
#pragma once

// From every enabled window when the button is released on it; from a list control also at the press.
inline constexpr int kNotifyClick = -2;
inline constexpr int kNotifyRightClick = -5;

inline constexpr int kNotifyPressed = -7;         // buttons and sliders
inline constexpr int kNotifyMouseEntered = -13;   // buttons
inline constexpr int kNotifySelectionChanged = 1; // list controls and combo boxes
inline constexpr int kNotifySliderReleased = 4;
inline constexpr int kNotifyEditClicked = 256;
inline constexpr int kNotifyEditChanged = 1024; // after every key and every character
