// Pictures as textures with all their MIP levels, and as ".stx" files:
//
//     WriteTexture("Pine.stx", needles, {.tags = {{"TXT-IsTree", "Yes"}, {"TXT-RSCull", "None"}}});
//
// On a colour-keyed texture the renderer leaves out pure white as well as the clear texels.
#pragma once

#include "display/textures/texture.h"
#include "sample/authoring/picture.h"

#include <string>
#include <utility>

namespace authoring {

// Definition lines for ParseTexFormat.
constexpr std::string_view kFormatRgb888 = "RGB888 24 0 3 8 8 8 0 16 8 0 0 255 255 255 0";
constexpr std::string_view kFormatArgb8888 = "ARGB8888 24 8 3 8 8 8 8 16 8 0 0 255 255 255 255";
constexpr std::string_view kFormatRgb565 = "RGB565 16 0 2 5 6 5 0 11 5 0 0 31 63 31 0";
constexpr std::string_view kFormatRgb555 = "RGB555 16 0 2 5 5 5 0 10 5 0 0 31 31 31 0";
constexpr std::string_view kFormatArgb1555 = "ARGB1555 16 1 2 5 5 5 1 10 5 0 15 31 31 31 1";
constexpr std::string_view kFormatArgb4444 = "ARGB4444 16 4 2 4 4 4 4 8 4 0 12 15 15 15 15";

using TextureTags = std::vector<std::pair<std::string, std::string>>;

struct TextureRegion {
    std::string name;
    std::vector<STexRegion::Point> points;
    TextureTags tags;
};

struct TextureOptions {
    TextureTags tags;
    std::vector<TextureRegion> regions;
    // Direct-colour formats. Given none: eight bits a channel, with alpha unless the picture is opaque.
    std::vector<std::string_view> formats;
    // Makes the MIP levels, and is recorded for later resizing.
    std::string filter = "Box";
};

// Raises std::invalid_argument with the texture's own message, as for a side below 4.
std::unique_ptr<STexture2> MakeTexture(const Picture& picture, const TextureOptions& options = {});

// Also raises platform::FileError.
void WriteTexture(std::string_view path, const Picture& picture, const TextureOptions& options = {});

} // namespace authoring
