// How a script says where a text stands in its control.
#pragma once

#include <cstdint>

enum class SScriptAlignment : int32_t { Centre = 0, Left = 1, Right = 2 };
