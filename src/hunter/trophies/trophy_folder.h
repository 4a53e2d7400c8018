// STrophyFolder: the folder "trophy", through which players exchange trophies. Each is a pair of files:
// TrophyNN.cfg, the definition as a scrambled archive, and its web page TrophyNN.html.
#pragma once

#include "core/values/object_def.h"

#include <optional>

// Without their folder.
struct SExportedTrophy {
    std::string definitionFile;
    std::string pageFile;
};

struct SImportedTrophy {
    std::unique_ptr<SObjectDef> trophy; // null when the file is missing or invalid
    bool invalid = false;
};

class STrophyFolder {
public:
    // The one under the host's base path.
    STrophyFolder();

    // Under the first number that has no definition file; a page of that number is replaced. After a
    // failure the number is still free.
    std::optional<SExportedTrophy> Export(const SObjectDef& trophy) const;
    // The definition files' names, sorted.
    std::vector<std::string> ListFiles() const;
    // Also takes a file that is not scrambled. One that cannot be read to its end is invalid.
    SImportedTrophy Import(std::string_view fileName) const;

private:
    std::string PathOf(std::string_view fileName) const;
    SExportedTrophy FindFreeNames() const;

    std::string m_strPath;
    std::string m_strKey;
};

// The name of a model or a texture in a trophy, which may be a stranger's. Empty when it leads to anything
// but the catalog and the files under the base path.
std::string GetTrophyResourceName(const SObjectDef& trophy, std::string_view key);
