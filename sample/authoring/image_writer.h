// Pictures as BMP and TGA files. A file that cannot be written raises platform::FileError.
#pragma once

#include "sample/authoring/picture.h"

#include <string_view>

namespace authoring {

// The game draws 8- and 24-bit bitmaps with the colour key, and blends 32-bit ones by their alpha.
enum class BmpDepth { Indexed = 8, Colour = 24, ColourAndAlpha = 32 };

// An indexed file's palette holds the colours in the order in which they first appear; a picture
// with more than 256 raises std::invalid_argument.
void WriteBmp(std::string_view path, const Picture& picture, BmpDepth depth = BmpDepth::Colour);

// Always with alpha.
void WriteTga(std::string_view path, const Picture& picture);

} // namespace authoring
