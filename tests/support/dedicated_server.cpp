/*
 * Runs the built game as a child process for as long as the object lives. The constructor adds the
 * network settings to the copied folder's startup file before it starts the process, since a
 * server already running would miss them. The destructor ends the process and waits for it.
 */
#include "tests/support/dedicated_server.h"

#include "core/text/text.h"
#include "platform/network/datagram.h"
#include "tests/support/source_tree.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

void KeepToLoopback(const GameFolderCopy& folder, int port)
{
    folder.Write("Home/startup.cfg",
                 folder.Read("Home/startup.cfg") +
                     FormatText("set net_port %d\nset net_listen 127.0.0.1\nset net_broadcast 127.0.0.1\n", port));
}

DedicatedServer::DedicatedServer(std::string_view switches) : port(platform::DatagramSocket().Port())
{
    KeepToLoopback(m_folder, port);
    // Through exec the shell becomes env and then timeout under one process id, so m_process is
    // timeout.
    const std::string command = "exec env -u DISPLAY -u WAYLAND_DISPLAY XDG_STATE_HOME='" + m_folder.HostPath("state") +
                                "' timeout 300 '" + BuiltFile("tolvaren5") +
                                "' -dedicated +name Lodge +password antler " + std::string(switches) + " >'" +
                                m_folder.HostPath("server.out") + "'";
    const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
    if (posix_spawnp(&m_process, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("the server did not start");
}

// The program is the child of the one that limits its time.
void DedicatedServer::Kill()
{
    const std::string children = FormatText("/proc/%d/task/%d/children", m_process, m_process);
    for (std::ifstream list(children); list;) {
        pid_t child = 0;
        if (list >> child)
            kill(child, SIGKILL);
    }
}

DedicatedServer::~DedicatedServer()
{
    // timeout passes SIGTERM on to the server. Waiting afterwards keeps the ended process from
    // staying behind as a zombie.
    kill(m_process, SIGTERM);
    waitpid(m_process, nullptr, 0);
}
