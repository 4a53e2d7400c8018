// The texts that the game keeps scrambled: the server-list kit's key and the words that a hosted game's
// name may not contain. Each character's code is stored raised by the text's length.
#pragma once

#include "core/text/string.h"

#include <string_view>

SString UnscrambleText(std::string_view stored);
