// The colours and type that every screen shares: cream and brass on dark green.
#pragma once

#include "sample/data/tools/painter.h"

namespace sample::look {

inline constexpr Color kNight = 0x0D140D;
inline constexpr Color kPanel = 0x1A2517;
inline constexpr Color kMoss = 0x33472A;
inline constexpr Color kBrass = 0x9C8247;
inline constexpr Color kGold = 0xF2C45A;
inline constexpr Color kCream = 0xE4DCC0;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kFaded = 0x7D8470;

inline constexpr const char* kSans = "DejaVu Sans";
inline constexpr const char* kSerif = "DejaVu Serif";

inline constexpr Typeface kLabel{12, true, kSans, 0.88f};
inline constexpr Typeface kBody{12, false, kSans, 0.95f};
inline constexpr Typeface kHeading{20, true, kSerif, 0.92f};

} // namespace sample::look
