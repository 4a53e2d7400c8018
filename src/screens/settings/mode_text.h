// Display modes as the settings screens show them.
#pragma once

#include "core/math/geometry.h"
#include "core/text/string.h"

#include <optional>

// "800 x 600"
std::string FormatResolution(SSize size);
// None unless the text begins with two positive numbers in that form.
std::optional<SSize> ParseResolution(std::string_view text);
// The sizes that the game can use among modes like "800 x 600 x 16", each once. Never empty.
std::vector<std::string> ListResolutions(const SStringArray& modes);
