/*
 * Runs the game's update against test HTTP and FTP servers, with patches signed by a test
 * authority. A test writes patches and an index of their places into the served folder, starts the
 * update from the network screen or the dialog, and steps the game while it notes the status
 * texts. Then it checks the last error, the files left in the game's folder and, in some tests,
 * whether the patch runs at exit. Patches and index have to be in place before the update starts.
 */
#include "app/graphics/graphics.h"
#include "app/update/update_dialog.h"
#include "core/settings/config_data.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "screens/menus/main_menu_screen.h"
#include "screens/settings/tabs/network_screen.h"
#include "tests/support/running_game.h"
#include "tests/support/update_site.h"
#include "ui/controls/slider.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

constexpr const char* kIndex = "TQ5_autoupdate.dat";
// Compared with the game's text as a whole, so it has to match to the letter.
constexpr const char* kNotAvailable =
    "Tolvaren 5 patch not available.\nPlease check the Quillfen web site for more information.";
constexpr const char* kAdvice = "You need to exit of the game that patch to auto install. ";
constexpr uint32_t kPatience = 120'000;

// A publisher with his servers, and an installation that trusts him. The first source has no index.
class Update : public testing::Test {
protected:
    void SetUp() override
    {
        Install(FormatText("UpdateHost=%s\nUpdateFtpHost=%s\nUpdatePublisher=Quillfen\nUpdateTrustAnchor=%s\n",
                           FileServers::kHttpHost, FileServers::kFtpHost, "publisher\\keys\\root.pem"));
    }

    void Install(const std::string& values)
    {
        // Written before Start so that the game starts with these values. A test may call Install
        // again to start over with others.
        game.folder.Write("install.ini", "[Settings]\nHunterPath=\\Hunters\\\n" + values);
        ASSERT_TRUE(game.Start());
        game.MakeHunter();
    }

    // A script that leaves the file "patched" when it runs.
    void PublishPatch(const std::string& name, const std::string& signer = "Quillfen", size_t padding = 300'000)
    {
        // The exit keeps the shell from going on into the padding, which only makes the file long
        // enough for its progress to be followed.
        game.folder.Write(Served(name), "#!/bin/sh\necho done >'" + game.folder.HostPath("publisher/patched") +
                                            "'\nexit\n" + std::string(padding, '#'));
        // Signed last, because a change to the contents afterwards spoils the signature.
        authority.Sign(game.folder.HostPath(Served(name)), signer);
    }
    static std::string Served(const std::string& name) { return "publisher/site/files/" + name; }
    // The parentheses make a std::string of the right side first, since two character pointers
    // cannot be added.
    static std::string Http(const std::string& name) { return FileServers::kHttpHost + ("/files/" + name); }
    static std::string Ftp(const std::string& name) { return FileServers::kFtpHost + ("/files/" + name); }

    void PublishIndex(std::initializer_list<std::string> locations) const
    {
        std::string index;
        // One line for each location, made of the version, a 0 and the place. The update tries
        // them in this order, and an empty list gives an empty index.
        for (const std::string& location : locations)
            index += GetUpdateSettings().programVersion + ":0:" + location + "\r\n";
        game.folder.Write(std::string("publisher/site/quillfen_upgrade/") + kIndex, index);
    }

    void ClickUpdate()
    {
        if (game.ScreenNumber() != SScreenId::Network) {
            game.Open(SScreenId::Network);
            // A click within the tabbed screen's dead time after opening would be lost.
            game.Wait(STabbedScreen::kDeadTime);
        }
        game.Click(SNetworkScreen::kUpdateButton);
    }
    const SUpdateEngine& Engine() const { return game.Screen<SNetworkScreen>()->GetUpdate(); }
    std::string Status() const { return game.Screen()->FindControl(SNetworkScreen::kUpdateStatus)->GetText(); }
    int Percent() const { return game.Screen()->FindControl<SSlider>(SNetworkScreen::kUpdateProgress)->GetPos(); }

    // Until the update ends, or the status begins like that. Returns each status that was shown.
    std::vector<std::string> Watch(std::string_view until = "\n")
    {
        std::vector<std::string> shown;
        // The default, a line break, begins none of the expected statuses, so the wait then lasts
        // until the update ends. Statuses are sampled once a step, and one that stays is noted
        // once.
        EXPECT_TRUE(game.StepUntil(
            [&] {
                // Noted before the end is tested, so the last entry is the status at which the
                // watch stopped.
                if (shown.empty() || shown.back() != Status())
                    shown.push_back(Status());
                return !Engine().IsUpdating() || Status().starts_with(until);
            },
            kPatience));
        return shown;
    }
    std::vector<std::string> RunUpdate()
    {
        ClickUpdate();
        return Watch();
    }

    // Those that the game's folder did not have at first.
    std::vector<std::string> NewFiles() const
    {
        std::vector<std::string> names = ListFiles();
        // Only names are compared, so a file that was merely rewritten does not count as new.
        std::erase_if(names, [this](const std::string& name) { return std::ranges::count(m_firstFiles, name) > 0; });
        return names;
    }

    // Whether a patch runs when the player leaves through the main menu.
    bool ExitStartsPatch(std::chrono::milliseconds patience)
    {
        game.Open(SScreenId::MainMenu);
        game.Click(SMainMenuScreen::kExit);
        // The condition is never met, so the steps go on until the game has ended by itself.
        game.StepUntil([] { return false; });
        EXPECT_FALSE(game.IsRunning());
        const auto deadline = std::chrono::steady_clock::now() + patience;
        // The patch runs as a process of its own, so this waits in real time. The shell creates
        // the file before echo fills it, hence the wait for contents. Without a patch the whole
        // patience passes, so a test that expects none gives a short one.
        while (game.folder.Read("publisher/patched").empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return game.folder.Has("publisher/patched");
    }

    // Comes first, since the authority, the servers and the first file list are built from its
    // folder.
    RunningGame game;
    CertificateAuthority authority{game.folder.HostPath("publisher/keys")};

private:
    std::string MakeSite() const
    {
        // Writing a file makes sure that the site's folder exists before the servers are given its
        // path.
        game.folder.Write("publisher/site/index.html", "");
        return game.folder.HostPath("publisher/site");
    }
    std::vector<std::string> ListFiles() const
    {
        std::vector<std::string> names;
        for (const platform::FileStatus& file : platform::ListMatches(game.folder.Path("*")))
            if (!file.IsFolder())
                names.push_back(file.name);
        return names;
    }

    FileServers m_servers{MakeSite()};
    std::vector<std::string> m_firstFiles = ListFiles();
};

} // namespace

TEST_F(Update, ASignedPatchIsFetchedRecordedAndStartedAtExit)
{
    PublishPatch("patch.run");
    // The first line names a file that does not exist, so the update has to go on to the second.
    PublishIndex({Http("missing.run"), Http("patch.run")});
    ClickUpdate();
    // Whole kilobytes, rounded down, as the screen shows them.
    const size_t kilobytes = game.folder.Read(Served("patch.run")).size() / 1024;
    const std::string lastProgress = FormatText("Recieved: %zuKb of %zuKb", kilobytes, kilobytes);
    // Stops at the last progress text, while it can still be seen, and the second Watch goes on to
    // the end.
    const std::vector<std::string> shown = Watch(lastProgress);
    // Other statuses may come between these. The FTP ones belong to the index, which the second
    // source supplies without a length, hence the question marks.
    EXPECT_THAT(shown, testing::IsSupersetOf({
                           "Requesting Patch Information",
                           "Initializing Internet Connection",
                           "Patch not available, trying another server...",
                           "Connecting to server: ftp.update.test",
                           "Checking for patch file: ftp.update.test/quillfen_upgrade/TQ5_autoupdate.dat",
                           "Recieved: 1Kb of ???",
                           "Downloading Patch",
                       }));
    EXPECT_EQ(Status(), lastProgress);
    game.Step();
    game.SavePng("update-progress");
    Watch();
    EXPECT_EQ(Percent(), 100);
    game.Settle();
    EXPECT_EQ(game.DialogText(), kAdvice);
    game.SavePng("update-done");
    game.Answer(kDialogOk);

    const platform::LocalTime today = platform::ToLocalTime(platform::CalendarTime());
    // The date has no leading zeros and double slashes, so March 9, 2026 would be 3//9//2026.
    EXPECT_EQ(Hub().GetConfig().system.sys_lastupdate, FormatText("%d//%d//%d", today.month, today.day, today.year));
    EXPECT_THAT(NewFiles(), ElementsAre("patch.run", kIndex));

    // A second look, which finds nothing, leaves the waiting patch alone.
    PublishIndex({});
    EXPECT_EQ(RunUpdate().back(), kNotAvailable);
    EXPECT_EQ(game.folder.Read("patch.run"), game.folder.Read(Served("patch.run")));
    EXPECT_TRUE(ExitStartsPatch(std::chrono::seconds(20)));
}

TEST_F(Update, ABadPatchLeavesNothingButTheIndex)
{
    PublishPatch("tampered.run");
    // Changes one byte after the signing and keeps the length, so only the signature can tell.
    game.folder.Write(Served("tampered.run"), game.folder.Read(Served("tampered.run")).replace(1000, 1, "!"));
    // The signature itself is sound, but its name is not the UpdatePublisher of the installation.
    PublishPatch("stranger.run", "Mallory");
    // These files are whole and signed on disk. The servers send the first one short and the
    // second without its length, going by the name, and the third name would lead out of the
    // folder.
    for (const char* name : {"cut.run", "nolength.run", "..\\patch.run"})
        PublishPatch(name);
    game.folder.Write(Served("empty.run"), "");

    // The last line's failure is the last word, whatever it is.
    const struct {
        std::string location;
        const char* error;
    } cases[] = {
        {Http("tampered.run"), "not signed"},
        {Ftp("stranger.run"), "not signed"},
        {Http("empty.run"), "not signed"},
        {Http("cut.run"), "Quillfen Update: Incomplete download of www.update.test/files/cut.run"},
        {Ftp("cut.run"), "Quillfen Update: Incomplete download of ftp.update.test/files/cut.run"},
        {Http("nolength.run"), "Cannot get file length"},
        {Http("missing.run"), "404"},
        {Ftp("missing.run"), "550"},
        {Http("..\\patch.run"), "no valid file name"},
        {"nohost", "no valid file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        PublishIndex({c.location});
        const std::string status = RunUpdate().back();
        EXPECT_THAT(Engine().GetLastError(), HasSubstr(c.error));
        EXPECT_EQ(status, Engine().GetLastError());
        // The cases share one folder, so what a refused patch left behind would also show in the
        // cases after it.
        EXPECT_THAT(NewFiles(), ElementsAre(kIndex));
    }
    EXPECT_EQ(Hub().GetConfig().system.sys_lastupdate, "");
    // The patience is short because it is waited out in full when no patch runs.
    EXPECT_FALSE(ExitStartsPatch(std::chrono::milliseconds(200)));
}

TEST_F(Update, ABadCopyIsPassedOverForAGoodOneOnTheNextLine)
{
    PublishPatch("forged.run", "Mallory");
    PublishPatch("cut.run");
    const struct {
        std::string bad;
        std::string good;
        const char* error;
    } cases[] = {
        {Http("forged.run"), Http("first.run"), "not signed"},
        {Ftp("cut.run"), Ftp("second.run"), "Incomplete download"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad);
        // The part after the last slash, such as "first.run", names the file both on the server
        // and in the game's folder.
        const std::string name = c.good.substr(c.good.rfind('/') + 1);
        PublishPatch(name);
        PublishIndex({c.bad, c.good});
        RunUpdate();
        // The refused copy's error stays readable even though the next line brought a good patch.
        EXPECT_THAT(Engine().GetLastError(), HasSubstr(c.error));
        game.Settle();
        EXPECT_EQ(game.DialogText(), kAdvice);
        game.Answer(kDialogOk);
        // Compared inside EXPECT_TRUE so that a failure does not print both files, over 300'000
        // bytes each.
        EXPECT_TRUE(game.folder.Read(name) == game.folder.Read(Served(name)));
    }
    EXPECT_TRUE(ExitStartsPatch(std::chrono::seconds(20)));
}

TEST_F(Update, ARefusedCopyIsReadUntilTheNextLineSpeaksAndTheLastLineSaysWhyItFailed)
{
    constexpr const char* kNextLinesFirst = "Initializing Internet Connection";
    PublishPatch("forged.run", "Mallory");
    PublishPatch("cut.run");
    const struct {
        std::string bad;
        std::string next;
        const char* refusal;
        const char* end; // null for a patch
    } cases[] = {
        {Http("forged.run"), Http("first.run"), "not signed", nullptr},
        {Ftp("cut.run"), Ftp("second.run"), "Incomplete download", nullptr},
        {Ftp("forged.run"), Http("missing.run"), "not signed", "404"},
        {Http("cut.run"), Ftp("missing.run"), "Incomplete download", "550"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad + " then " + c.next);
        const std::string name = c.next.substr(c.next.rfind('/') + 1);
        if (!c.end)
            PublishPatch(name);
        PublishIndex({c.bad, c.next});
        const std::vector<std::string> shown = RunUpdate();
        // Looks for the update's own message, by its prefix, as the reason may also turn up in
        // other texts.
        const auto refusal = std::ranges::find_if(shown, [&](const std::string& text) {
            return text.starts_with("Quillfen Update:") && text.find(c.refusal) != std::string::npos;
        });
        ASSERT_NE(refusal, shown.end());
        // The entry after the refusal is read next, so it has to exist.
        ASSERT_NE(refusal + 1, shown.end());
        // The refusal stays on show until the next line begins, with no other status between them.
        EXPECT_EQ(refusal[1], kNextLinesFirst);
        if (c.end) {
            EXPECT_THAT(shown.back(), HasSubstr(c.end));
            EXPECT_EQ(shown.back(), Engine().GetLastError());
            game.SavePng("update-last-line-failed");
            // No patch was fetched, so there is no advice dialog to answer and no file to compare.
            continue;
        }
        game.Settle();
        EXPECT_EQ(game.DialogText(), kAdvice);
        game.Answer(kDialogOk);
        EXPECT_TRUE(game.folder.Read(name) == game.folder.Read(Served(name)));
    }
}

TEST_F(Update, WaitsWhileAnotherScreenShowsAndStopsAtAFullDisk)
{
    PublishPatch("patch.run");
    PublishIndex({Ftp("patch.run")});
    ClickUpdate();
    Watch("Downloading Patch");
    game.Open(SScreenId::MainMenu);
    game.Wait(3000);
    // The engine and its status are read through the network screen, so it has to be open again
    // before they are checked.
    game.Open(SScreenId::Network);
    EXPECT_TRUE(Engine().IsUpdating());

    // The limit is below the 300'000 bytes of the patch's padding alone, so the disk fills up
    // during the download. The part already written has to go as well.
    const platform::ScopedFullDisk fullDisk(100'000);
    EXPECT_THAT(Watch().back(), MatchesRegex("Quillfen Update: Cannot create destination file: .*patch.run"));
    EXPECT_THAT(NewFiles(), ElementsAre(kIndex));
}

TEST_F(Update, TheSliderIsRightForAHugePatch)
{
    // 45 << 20 is 47,185,920 bytes. A hundred times that is 4,718,592,000, more than 32 bits can
    // hold, so a percentage worked out in 32 bits would come out wrong. The file is not signed,
    // but the slider keeps its last position after the refusal.
    game.folder.Write(Served("huge.run"), std::string(45 << 20, '#'));
    PublishIndex({Http("huge.run")});
    RunUpdate();
    EXPECT_EQ(Percent(), 100);
}

TEST_F(Update, WithoutHostsNoPatchIsAvailable)
{
    // Starts the game again over the one from SetUp, now without hosts, publisher or trust anchor.
    Install("");
    const std::vector<std::string> shown = RunUpdate();
    // Once for each of the two sources, neither of which has a host.
    EXPECT_EQ(std::ranges::count(shown, "Patch not available, trying another server..."), 2);
    EXPECT_EQ(shown.back(), kNotAvailable);
    game.SavePng("update-not-available");
}

TEST_F(Update, TheDialogFetchesAPatchAndRecordsNothing)
{
    PublishPatch("patch.run", "Quillfen", 511'000);
    // The dialog shows two decimals where the screen shows whole kilobytes, so the size is kept as
    // a double.
    const double kilobytes = static_cast<double>(game.folder.Read(Served("patch.run")).size()) / 1024;
    const struct {
        std::string location;
        const char* folder;
        int result;
        std::string text;
    } cases[] = {
        {Http("patch.run"), "", 2, FormatText("Recieved: %.2fKb of %.2fKb", kilobytes, kilobytes)},
        {Ftp("patch.run"), "", 2, FormatText("Recieved: %.2fKb of ???", kilobytes)},
        {Http("patch.run"), "\\missing", 0, "Cannot create destination file"},
    };
    for (const auto& c : cases) {
        // The first line brings no patch, since cut.run is not published in this test, so the
        // dialog has to go on to the second.
        PublishIndex({Http("cut.run"), c.location});
        std::optional<int> result;
        // DoModal returns only when the dialog closes. The result is therefore empty at first, and
        // the steps below carry the dialog to its end while this pass's locals are still alive.
        game.Do([&] {
            SUpdateDlg dialog;
            dialog.m_UpdateSettings = GetUpdateSettings();
            // The last case adds a folder that does not exist, so the download has no place to go.
            dialog.m_UpdateSettings.folder += c.folder;
            dialog.SetParent(game.Screen());
            dialog.StartTransfer();
            result = dialog.DoModal(&Hub().GetGraphics().GetFrameDC());
            EXPECT_THAT(dialog.GetControlText(100), HasSubstr(c.text));
            // A patch file may be there only after success. This is checked while the dialog still
            // exists, as the path comes from it.
            EXPECT_EQ(platform::Exists(dialog.GetPatchPath()), result == SUpdateDlg::kFinished);
        });
        game.SavePng("update-dialog");
        ASSERT_TRUE(game.StepUntil([&] { return result.has_value(); }, kPatience));
        EXPECT_EQ(result, c.result);
    }
    // Unlike the network screen, the dialog leaves the date of the last update unset even after a
    // success.
    EXPECT_EQ(Hub().GetConfig().system.sys_lastupdate, "");
}
