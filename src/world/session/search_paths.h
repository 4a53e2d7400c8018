// The renderer's files lie on the catalog's search paths, but it also runs without a catalog. A name
// from a zone or a model leads nowhere else.
#pragma once

#include "core/resources/catalog.h"
#include "platform/files/path.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The full path, or empty.
inline std::string FindOnSearchPaths(const SCatalog* catalog, std::string_view fileName)
{
    return catalog ? catalog->FindFile(fileName) : std::string();
}

// Whether a path, taken as it stands, lies on the search paths or in the working folder.
inline bool IsInGameFolders(const SCatalog* catalog, std::string_view path)
{
    const std::string full = platform::FullPath(path);
    std::vector<std::string> folders = catalog ? catalog->GetSearchFolders() : std::vector<std::string>();
    folders.push_back(platform::CurrentFolder());
    return !full.empty() && std::ranges::any_of(folders, [&full](const std::string& folder) {
        return platform::StaysInside(folder, full);
    });
}
