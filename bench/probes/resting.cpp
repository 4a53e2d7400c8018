// The program where nobody plays: the main menu with only its figure moving, or a dedicated server
// that nobody has joined. Prints its share of a core over ten seconds, in percent.
#include "bench/probes/report.h"
#include "tests/support/dedicated_server.h"
#include "tests/support/running_game.h"
#include "tests/support/source_tree.h"
#include "tests/support/test_environment.h"

#include "platform/network/datagram.h"
#include "platform/window/pacing.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kRestSeconds = 10;
constexpr double kServerStartSeconds = 3;

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Of another process and all its threads.
double CpuSecondsOf(pid_t process)
{
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    const std::string stat(std::istreambuf_iterator<char>(file), {});
    // The name in brackets may hold spaces; the fields after it are numbered from the state on.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index)
        if (index >= 14)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// In real time, at the display's pace, as a player would leave it.
void RestInMainMenu()
{
    RunningGame game;
    game.Start();
    game.MakeHunter();
    game.Open(SScreenId::MainMenu);
    game.Wait(1000);
    platform::SetPacing(true);
    const double cpuStart = CpuSeconds(), wallStart = WallSeconds();
    int passes = 0;
    for (; WallSeconds() - wallStart < kRestSeconds; ++passes)
        game.Step();
    const double wall = WallSeconds() - wallStart;
    Report("restPercent", 100 * (CpuSeconds() - cpuStart) / wall);
    Report("passesPerSecond", passes / wall);
    platform::SetPacing(false);
    game.SavePng("bench-resting-menu");
}

void RestAsServer()
{
    const GameFolderCopy folder(GameLibrary::Sample);
    KeepToLoopback(folder, platform::DatagramSocket().Port());
    const std::string program = BuiltFile("tolvaren5"), state = "XDG_STATE_HOME=" + folder.HostPath("state");
    const char* arguments[] = {program.c_str(), "-dedicated", "+name", "Lodge", nullptr};
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "DISPLAY=", 8) != 0 && std::strncmp(*variable, "WAYLAND_DISPLAY=", 16) != 0)
            environment.push_back(*variable);
    environment.push_back(const_cast<char*>(state.c_str()));
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t server = 0;
    if (posix_spawn(&server, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environment.data()) !=
        0)
        return;
    std::this_thread::sleep_for(std::chrono::duration<double>(kServerStartSeconds));
    const double cpuStart = CpuSecondsOf(server), wallStart = WallSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(kRestSeconds));
    Report("restPercent", 100 * (CpuSecondsOf(server) - cpuStart) / (WallSeconds() - wallStart));
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

} // namespace

// "menu" or "server".
int main(int argc, char** argv)
{
    PrepareTestEnvironment();
    if (argc > 1 && std::string_view(argv[1]) == "server")
        RestAsServer();
    else
        RestInMainMenu();
}
