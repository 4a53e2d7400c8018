// The renderer's files lie on the catalog's search paths, but it also runs without a catalog.
#pragma once

#include "core/resources/catalog.h"

#include <string>
#include <string_view>

// The full path, or empty.
inline std::string FindOnSearchPaths(const SCatalog* catalog, std::string_view fileName)
{
    return catalog ? catalog->FindFile(fileName) : std::string();
}
