// The real program as a dedicated server, in a process of its own and on a game folder of its own. It
// answers on loopback only, is called "Lodge" and asks for the password "antler". What it prints on its
// standard output is kept.
#pragma once

#include "tests/support/game_folder_copy.h"

#include <string_view>
#include <sys/types.h>

// So that a program on that folder finds the server, and is found by nobody else.
void KeepToLoopback(const GameFolderCopy& folder, int port);

class DedicatedServer {
public:
    // Switches of the command line beside those.
    explicit DedicatedServer(std::string_view switches = {});
    ~DedicatedServer();
    DedicatedServer(const DedicatedServer&) = delete;
    DedicatedServer& operator=(const DedicatedServer&) = delete;

    std::string Output() const { return m_folder.Read("server.out"); }
    // As a crash would, with no word to anybody.
    void Kill();

    const int port;

private:
    GameFolderCopy m_folder{GameLibrary::Sample};
    pid_t m_process = 0;
};
