// The catalog's fonts, of the group "Font", as the screens use them.
#pragma once

#include "core/resources/catalog.h"

class SFont;
class SWindow;

// What the six shared fonts take off their cell's width for a space.
inline constexpr int kMenuSpaceTrim = 30;

// With its surface, and registered with the display manager. Null when the catalog lacks it.
SResourceRef<SFont> AcquireScreenFont(std::string_view name);

// Six fonts are loaded once and shared by all menus. Both of these return the first of their three.
// "font01" to "font03" become the window's normal, hover and pressed caption fonts.
SFont* LoadListMenuFonts(SWindow& window);
// "GlobalFont1" to "GlobalFont3" become its auxiliary fonts.
SFont* LoadGlobalFonts(SWindow& window);

// The normal, hover and pressed caption fonts.
void CopyCaptionFonts(const SWindow& from, SWindow& to);
