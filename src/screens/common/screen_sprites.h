// The catalog's sprites, for a screen that draws them itself.
#pragma once

#include "core/resources/catalog.h"

class SSprite;

// Null when the catalog lacks it. It is registered with the display manager: unregister it before letting go.
SResourceRef<SSprite> AcquireScreenSprite(std::string_view group, std::string_view name);
