// What an update is looked for with. docs/updates.md tells which values of install.ini go into it.
#pragma once

#include "platform/programs/signed_program.h"

#include <cstdint>
#include <string>
#include <vector>

struct SUpdateSettings {
    // Where the index is looked for, in turn: a host, a slash and a folder.
    std::vector<std::string> sources;
    std::string productName;
    std::string shortName;
    // The index is searched for these two.
    std::string programVersion;
    int32_t installType = 0;
    // Where the player is sent when there is no patch.
    std::string webAddress;
    // Where the index and the patch are kept.
    std::string folder;
    platform::Trust trust;
};

// Those of the running program.
SUpdateSettings GetUpdateSettings();
