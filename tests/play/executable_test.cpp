#include "platform/network/datagram.h"
#include "sample/authoring/movie_writer.h"
#include "tests/support/dedicated_server.h"
#include "tests/support/game_folder_copy.h"
#include "tests/support/source_tree.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sys/wait.h>

using testing::HasSubstr;
using testing::Not;

namespace {

// In the game folder. Returns the exit status.
int RunShell(const GameFolderCopy& folder, const std::string& command)
{
    const std::string line = "export XDG_STATE_HOME='" + folder.HostPath("state") + "'; " + command;
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

authoring::Picture PaintFrame(int frame)
{
    return {64, 48, [frame](int x, int y) {
                return authoring::Rgba{uint8_t(4 * x), uint8_t(5 * y), uint8_t(90 * frame)};
            }};
}

TEST(Executable, PlaysInARealWindow)
{
    const GameFolderCopy folder(GameLibrary::Sample);
    folder.AddSplash();
    // Ten minutes long, so that only the key can have ended it.
    authoring::WriteMovie("Home\\splash2.avi", {600, 1, PaintFrame});
    folder.Remove("Home/splash1.avi");

    EXPECT_EQ(RunShell(folder, Quoted(SourceFile("tests/support/x_server.sh")) + " " +
                                   Quoted(SourceFile("tests/play/real_window.sh")) + " " +
                                   Quoted(BuiltFile("tolvaren5"))),
              0);
    EXPECT_NE(folder.Read("Home/default.cfg").find("set sys_timescale \"17\""), std::string::npos);
    RunShell(folder, "mkdir -p " + Quoted(BuiltFile("../pictures")) + " && cp window-*.png " +
                         Quoted(BuiltFile("../pictures")));
}

// The line is pasted whole from a real clipboard. What the console kept of it must still run, and the
// program must heed the signal at once however long the line it was handed.
TEST(Executable, EndsWithinASecondOfSigtermWhileTheConsoleHoldsALongLine)
{
    const GameFolderCopy folder(GameLibrary::Sample);
    EXPECT_EQ(RunShell(folder, Quoted(SourceFile("tests/support/x_server.sh")) + " " +
                                   Quoted(SourceFile("tests/play/long_line.sh")) + " " +
                                   Quoted(BuiltFile("tolvaren5")) + " " + Quoted(BuiltFile("clipboard-owner"))),
              0);
    EXPECT_NE(folder.Read("Home/default.cfg").find("set sys_timescale \"17\""), std::string::npos);
    RunShell(folder, "mkdir -p " + Quoted(BuiltFile("../pictures")) + " && cp window-*.png " +
                         Quoted(BuiltFile("../pictures")));
}

TEST(Executable, AFailedStartSaysWhyAndHasAStatus)
{
    const GameFolderCopy folder(GameLibrary::Sample);
    folder.Remove("Home/TQ5.cat");
    EXPECT_EQ(RunShell(folder, Quoted(BuiltFile("tolvaren5")) + " 2>log.txt"), 1);
    EXPECT_THAT(folder.Read("log.txt"), HasSubstr("Error loading file: TQ5.cat"));
}

TEST(Executable, SaysNothingWithoutASoundCardOrADisplayUnlessATraceIsAskedFor)
{
    const GameFolderCopy folder(GameLibrary::Sample);
    // Without the tests' own silent driver, so that the host's output is tried. The runs that must reach the first
    // screen or the server's listening have the time that a loaded machine and the sanitizers may need.
    const std::string start = "env -u ALSOFT_DRIVERS timeout --preserve-status ";
    const std::string program = Quoted(BuiltFile("tolvaren5"));
    EXPECT_EQ(RunShell(folder, start + "3 " + program + " 2>quiet.txt"), 0);
    EXPECT_EQ(folder.Read("quiet.txt"), "");
    EXPECT_EQ(RunShell(folder, "TOLVAREN_TRACE=1 " + start + "10 " + program + " 2>traced.txt"), 0);
    EXPECT_THAT(folder.Read("traced.txt"), HasSubstr("1.3\n"));

    // As cron, a service or a container starts a server: with no display to find, nor a session's folder. On a
    // port of its own, so that no other test's server takes it.
    KeepToLoopback(folder, platform::DatagramSocket().Port());
    const std::string headless = "env -u ALSOFT_DRIVERS -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "
                                 "-u XDG_RUNTIME_DIR timeout --preserve-status 10 " +
                                 program + " -dedicated";
    EXPECT_EQ(RunShell(folder, headless + " >server.txt 2>headless.txt"), 0);
    EXPECT_EQ(folder.Read("headless.txt"), "");
    EXPECT_THAT(folder.Read("server.txt"), HasSubstr("is listening on port"));
}

// The host's loader names every library that it loads, also those opened later.
TEST(Executable, LoadsTheMovieDownloadAndSignatureLibrariesOnlyWhenTheyAreNeeded)
{
    const GameFolderCopy folder(GameLibrary::Sample);
    const std::string start = "LD_DEBUG=files timeout --preserve-status 2 " + Quoted(BuiltFile("tolvaren5"));
    EXPECT_EQ(RunShell(folder, start + " 2>plain.txt"), 0);
    const std::string plain = folder.Read("plain.txt");
    EXPECT_THAT(plain, HasSubstr("libSDL2"));
    EXPECT_THAT(plain, Not(HasSubstr("libavformat")));
    EXPECT_THAT(plain, Not(HasSubstr("libcurl")));
    EXPECT_THAT(plain, Not(HasSubstr("libcrypto")));

    folder.AddSplash();
    EXPECT_EQ(RunShell(folder, start + " 2>movie.txt"), 0);
    EXPECT_THAT(folder.Read("movie.txt"), HasSubstr("libavformat"));
}

// A broken copy of the library, found first, stands for one that the host lacks.
TEST(Executable, SaysWhyNoMovieCanBePlayedWhenItsLibraryWillNotLoad)
{
    const GameFolderCopy folder(GameLibrary::Sample);
    folder.AddSplash();
    const std::string breakLibrary =
        "mkdir -p broken && for f in /usr/lib/*/libavformat.so.* /usr/lib/libavformat.so.*; do "
        "[ -e \"$f\" ] && : >\"broken/${f##*/}\"; done; ";
    EXPECT_EQ(RunShell(folder, breakLibrary + "LD_LIBRARY_PATH=\"$PWD/broken\" timeout --preserve-status 2 " +
                                   Quoted(BuiltFile("tolvaren5")) + " 2>log.txt"),
              0);
    EXPECT_THAT(folder.Read("log.txt"), HasSubstr("No movies: "));
    EXPECT_THAT(folder.Read("log.txt"), HasSubstr("libavformat.so."));
}

TEST(Executable, AServerRunsWithoutADisplayUntilItIsToldToEnd)
{
    const GameFolderCopy folder(GameLibrary::Minimal);
    EXPECT_EQ(RunShell(folder, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout --preserve-status 2 " +
                                   Quoted(BuiltFile("tolvaren5")) + " -dedicated +name 'My Server'"),
              0);
}

} // namespace
