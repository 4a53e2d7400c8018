// The renderer's files lie on the catalog's search paths, but it also runs without a catalog. A name
// from a zone or a model leads nowhere else.
#pragma once

#include "core/resources/catalog.h"
#include "platform/files/path.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The full path, or empty. Quiet for a reader that takes a name that is not found here as it stands.
inline std::string FindOnSearchPaths(const SCatalog* catalog, std::string_view fileName, bool quiet = false)
{
    return catalog ? catalog->FindFile(fileName, quiet) : std::string();
}

// Whether a path, taken as it stands, lies on the search paths or in the game's folders.
inline bool IsInGameFolders(const SCatalog* catalog, std::string_view path)
{
    const std::vector<std::string> folders = catalog ? catalog->GetSearchFolders() : std::vector<std::string>();
    return !path.empty() && platform::LiesInGameFolders({}, path, folders);
}
