// A private copy of the sample game folder that the build generated, and the working folder while it
// lives. Scripts and settings are copied and all else is linked. Names are the host's, from the folder's
// root: "Home/default.cfg".
#pragma once

#include "tests/support/temp_folder.h"

enum class GameLibrary {
    Sample,
    Recording, // see recording_library.h
    Minimal,   // only Initialize, Update and SessionCommand
    Small,     // a walk with one deer, written from docs/game-library.md
};

class GameFolderCopy : private TempFolder {
public:
    // Without the splash picture, sound and movies.
    explicit GameFolderCopy(GameLibrary library);

    void AddSplash() const;
    // Never through a link into the shared folder.
    void Write(std::string_view name, std::string_view bytes) const;
    void Remove(std::string_view name) const;
    using TempFolder::Has;
    using TempFolder::HostPath;
    using TempFolder::Path;
    using TempFolder::Read;
};
