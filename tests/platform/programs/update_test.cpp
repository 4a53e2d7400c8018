/*
 * Downloads from local HTTP and FTP servers and starts signed scripts, checking that every way of
 * failing ends in the expected state. A download moves on only when Step is called, so the test
 * drives it in a loop. A program is started only if its signature holds, comes from the trusted
 * root and names the expected publisher.
 */
#include "platform/programs/signed_program.h"
#include "platform/system/clock.h"
#include "tests/support/temp_folder.h"
#include "tests/support/update_site.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using State = Download::State;

TEST(Download, EndsAsTheServerAnswers)
{
    TempFolder folder;
    const std::string body(300'000, 'x');
    for (const char* name : {"site/a b#c.run", "site/cut.run", "site/nolength.run"})
        folder.Write(name, body);
    folder.Write("site/empty", "");
    const FileServers servers(folder.HostPath());
    const ScopedLoopbackHost nobody("closed.test", 1);

    // Without an announced length, the end of the data counts as complete. With one, stopping at
    // 150,000 of 300,000 bytes is broken.
    const struct {
        Protocol protocol;
        const char* host;
        const char* path;
        State end;
        size_t received;
        std::optional<int64_t> length;
    } cases[] = {
        {Protocol::Http, FileServers::kHttpHost, "site/a b#c.run", State::Complete, 300'000, 300'000},
        {Protocol::Ftp, FileServers::kFtpHost, "site/a b#c.run", State::Complete, 300'000, 300'000},
        {Protocol::Http, FileServers::kHttpHost, "site/empty", State::Complete, 0, 0},
        {Protocol::Http, FileServers::kHttpHost, "site/nolength.run", State::Complete, 300'000, {}},
        {Protocol::Http, FileServers::kHttpHost, "site/cut.run", State::Broken, 150'000, 300'000},
        {Protocol::Ftp, FileServers::kFtpHost, "site/cut.run", State::Broken, 150'000, 300'000},
        {Protocol::Http, FileServers::kHttpHost, "site/missing", State::Refused, 0, {}},
        {Protocol::Ftp, FileServers::kFtpHost, "site/missing", State::Refused, 0, {}},
        {Protocol::Http, "closed.test", "a", State::Unreachable, 0, {}},
        {Protocol::Http, "user@closed.test", "a", State::Unreachable, 0, {}},
        {Protocol::Http, "", "a", State::Unreachable, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + "/" + c.path);
        Download download(c.protocol, c.host, c.path, "Test");
        // The loop relies on the order of the states: those below Complete are unfinished, and the
        // final ones start there. Thirty seconds is the limit for a download that never ends.
        for (const uint32_t start = Ticks(); download.Step() < State::Complete && Ticks() - start < 30'000;) {}
        EXPECT_EQ(download.GetState(), c.end) << download.ErrorText();
        EXPECT_EQ(download.TakeData().size(), c.received);
        EXPECT_EQ(download.Length(), c.length);
    }
}

TEST(SignedProgram, StartsOnlyWhenWholeAndFromThePublisher)
{
    TempFolder folder;
    const CertificateAuthority ours(folder.HostPath("ours")), theirs(folder.HostPath("theirs"));
    const Trust trust{ours.AnchorPath(), "Quillfen"};
    // The exit line ends the script before the shell could read anything that signing puts after
    // it.
    for (const char* name : {"good", "unsigned", "other-name", "other-root"})
        folder.Write(name, "#!/bin/sh\ntouch started\nexit\n");
    ours.Sign(folder.HostPath("good"), "Quillfen");
    ours.Sign(folder.HostPath("other-name"), "Quillfen Two");
    // The right publisher name under a foreign root must not be enough.
    theirs.Sign(folder.HostPath("other-root"), "Quillfen");
    const std::string good = folder.Read("good");
    // The replacement has the same five characters, so the size and everything behind it stay put
    // and only the content differs.
    folder.Write("tampered", std::string(good).replace(good.find("touch"), 5, "true "));
    folder.Write("cut", good.substr(0, good.size() - 1));

    for (const char* name : {"unsigned", "other-name", "other-root", "tampered", "cut", "missing"}) {
        EXPECT_FALSE(StartSignedProgram(name, trust)) << name;
        // A refused file must not be left executable either.
        EXPECT_NE(access(name, X_OK), 0) << name;
    }
    // An empty trust accepts nothing, not even the good file.
    EXPECT_FALSE(VerifySignature("good", {}));
    ASSERT_TRUE(StartSignedProgram("good", trust));
    // Waits for the script to end, so that its file is there when it is looked for.
    wait(nullptr);
    EXPECT_TRUE(folder.Has("started"));
}
