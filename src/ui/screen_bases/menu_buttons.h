// The column of large buttons of the main menu and its like: seven wide ones, and two small ones below.
#pragma once

#include "core/math/geometry.h"

#include <array>
#include <string_view>

class SWindow;

inline constexpr int kFirstMenuButton = 1000;
inline constexpr int kLastMenuButton = 1060;
inline constexpr int kMenuButtonIdStep = 10;
inline constexpr int kMenuButtonBack = 2000;
inline constexpr int kMenuButtonNext = 2010;

bool IsMenuButton(int id);
SRect GetMenuButtonRect(int id, int x, int y);
// The top at which it comes to rest.
int GetMenuButtonSlideStart(int id);

// For the wide buttons from the top down, then the small ones. An empty text hides its button.
using SMenuButtonTexts = std::array<std::string_view, 9>;
void SetMenuButtonTexts(SWindow& window, const SMenuButtonTexts& texts);
