// The steps from a window's resource name to its object.
#pragma once

#include "core/resources/resource_kind.h"
#include "ui/windows/held_resource.h"

#include <string>

// The name alone when the directory is empty. Empty for a name that leads out of the directory and the
// working folder, which the log tells.
std::string JoinResourcePath(std::string_view directory, std::string_view name);

// For a name that begins with kCatalogKeyPrefix. Null without a catalog, or for a key that it lacks.
SHeldResource AcquireCatalogResource(SResourceKind kind, std::string_view name);
// Null, after a message to the player, for a file that is missing or bad; null without one for no path.
SHeldResource LoadResourceFile(SResourceKind kind, std::string_view path);

void ShowWindowMessage(std::string_view text);
void ShowLoadFailure(std::string_view path);
