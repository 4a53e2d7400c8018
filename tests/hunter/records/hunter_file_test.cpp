/*
 * Tests that hunters survive being saved and loaded, and what remains after damage, a full disk or
 * a process that dies. Most tests save the host's list, scrambled with the installation's key, and
 * read it back as a separate list with a message for the player. A clean list is not written, so
 * changes made straight to a list are followed by SetDirty. Files of earlier versions are put
 * together field by field. Which files lie in the folder afterwards, such as the numbered .bad
 * ones, is part of what is checked.
 */
#include "hunter/records/hunter_file.h"

#include "core/files/file_system.h"
#include "platform/files/file.h"
#include "platform/system/clock.h"
#include "tests/hunter/definitions.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/test_hunter_host.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

using testing::ElementsAre;

namespace {

class HunterFile : public testing::Test, public TestHunterHost {
protected:
    // Large enough for several blocks of the scrambler.
    void MakeVeteran()
    {
        hunter->SetSkillLevel(2);
        hunter->SetVehicle(3);
        hunter->SetTimeOfDay(4);
        hunter->SetHostSettings("Lodge", "antlers");
        hunter->m_Bio.m_strNotes = "Likes fog";
        hunter->m_Body.SetName("Female1");
        hunter->m_HuntStats.m_iHunts = 12;
        // Added before the season starts; the tests later expect both items in each inventory set.
        hunter->AddItem(MakeDef("Rifle", {{"IsWeapon", "1"}, {"Sights", "3 4"}, {"Weight", "7"}}));
        hunter->AddItem(MakeDef("Heirloom", {{"Weight", "2"}}));
        hunter->m_lJournal.AddTail(MakeDef("Page", {{"Entry", "Cold"}}));
        hunter->AddText("seen");

        gameType = SGameType::Season;
        hunter->StartVirtualSeason();
        // The day must be chosen before the trophies are added, because the score of 141.5 is
        // looked for in period 5, day 1.
        hunter->SelectSeasonDay(5, 1);
        hunter->SetWeather(3);
        hunter->AddTrophy(MakeDef("First", {{"Gender", "Buck"}, {"Score", "141.5"}}));
        hunter->AddTrophy(MakeDef("Second"));
        // This block alone makes the file longer than 25,000 bytes, so the size limits in the
        // tests below strike in the middle of writing.
        hunter->m_Season.m_aWorldData.assign(25'000, 0xA5);
        hunter->m_Season.m_aDeerData = {1, 2, 3};
    }

    std::string ReadNames()
    {
        // Hunters and message come together, as a damaged file can yield both. The message goes
        // first, so an empty result means no complaint and no hunters.
        const SHunterFileContents contents = ReadHunterFile(key);
        std::string names = contents.message;
        for (const auto& one : *contents.hunters)
            names += one->m_strName;
        return names;
    }

    void AddHunter(std::string_view name)
    {
        hunters.AddTail(std::make_unique<SHunterInfo>(name));
        hunters.SetDirty();
    }

    int GetPermissions(std::string_view name) const
    {
        struct stat status {};
        stat(folder.HostPath(name).c_str(), &status);
        return status.st_mode & 0777;
    }

    platform::TestClock clock;
    // Taken when the fixture is built, so it stays the same when a test changes the installation
    // afterwards.
    const std::string key = GetScrambleKey(installation);
};

// A file as that version wrote it, field by field, and not scrambled.
std::vector<uint8_t> MakeOldFile(int version, int harvestCount = 1, int worldLength = 2)
{
    using Text = std::string;
    std::vector<uint8_t> bytes;
    SArchive out(bytes, SArchive::Mode::Store);
    // One hunter in the list; the 11 is the length of the class name that follows.
    out.Write(uint16_t{1}, uint16_t{0xFFFF}, uint16_t{1}, uint16_t{11});
    out.WriteBytes("SHunterInfo", 11);

    out.Write(version, Text("Old Tom"), Text("hills.zon"), Text("range.zon"), Text("host"), Text("secret"));
    out.Write(1000, 2000, 3, 4, 5, 6, 2, 1, 0, 7, 8);
    // Each later version adds its block at the end of this run, so the order of these conditions
    // is the file format. The 99 is a time of day that does not exist and must load as 0.
    if (version >= 2)
        out.Write(1, 3, 99, 2);
    if (version >= 3)
        out.Write(3000);
    if (version >= 4)
        out.Write(3);
    if (version >= 5)
        out.Write(Text("left"), Text("right"), 140);
    if (version >= 6)
        out.Write(1);
    if (version >= 7)
        out.Write(0);
    if (version >= 8)
        out.Write(4, 6, 30);

    out.Write(*MakeDef("Skin"), *MakeDef("Body"), 1);
    // The stored order is not the order of the indices: the fifth text, "3", has to arrive in
    // m_astrSpare[2].
    for (const char* text : {"1", "2", "4", "5", "3", "6", "7", "notes"})
        out.WriteString(text);
    // The length stands right before its data. The default of 2 matches the one 16-bit value,
    // whose low byte comes first, so the bytes read 1, 2. Other lengths make the file lie about
    // its size.
    out.Write(1, 5000, Text("Rules"), 77, 11, 0, 12, 13, 0, 14, 15, 0, 16, worldLength, uint16_t{0x0201});
    out.Write(SHuntStats(), SVSStats(), 0, Text("lake.zon"), 4);
    for (const char* name : {"Trophy", "Carried0", "Stored0", "Carried1", "Stored1", "Journal", "History"})
        out.Write(1, *MakeDef(name));
    out.Write(uint16_t{1}, Text("text"), SHuntStats());

    // Period records have versions of their own that stop at 3, so files of versions 3 to 8 hold
    // the same kind.
    const int periodVersion = std::min(version, 3);
    // Version 1 has five periods. The sixth must then load blank, with a date of 0.
    for (int period = 0; period < (version >= 2 ? 6 : 5); ++period) {
        out.Write(periodVersion);
        for (int day = 0; day < 4; ++day) {
            out.Write(1, 0, 2, 9000 + period, harvestCount);
            // Three entries are written whatever harvestCount says, so a false count does not
            // shift the fields after it.
            for (int entry = 0; entry < 3; ++entry) {
                out.Write(1, 10, Text("7am"));
                if (periodVersion >= 3)
                    out.Write(150.5f, Text("Mule"), 1);
            }
            if (periodVersion >= 2)
                out.Write(42);
        }
    }
    return bytes;
}

} // namespace

TEST_F(HunterFile, EverythingSurvivesSavingAndLoading)
{
    MakeVeteran();
    AddHunter("Bob");
    ASSERT_TRUE(SaveHunterFile());
    EXPECT_FALSE(hunters.IsDirty());
    EXPECT_EQ(GetPermissions("hunter.cfg"), 0600);
    EXPECT_EQ(folder.Read("hunter.cfg").find("antlers"), std::string::npos);

    const SHunterFileContents loaded = ReadHunterFile(key);
    ASSERT_EQ(loaded.hunters->GetCount(), 2);
    EXPECT_FALSE(loaded.hunters->IsDirty());
    // The name was saved as "Ann"; the search ignores case.
    const SHunterInfo& ann = *loaded.hunters->FindHunter("ANN");
    EXPECT_EQ(ann.GetWeather(), 0);
    // Saved in the middle of a season, the hunter still loads with the normal set selected.
    EXPECT_EQ(ann.GetInventorySet(), SHunterInfo::kNormalSet);
    EXPECT_EQ(ann.GetTimeOfDay(), 4);
    EXPECT_EQ(ListNames(ann.m_lTrophies), "First Second");
    EXPECT_EQ(ListNames(ann.m_aSets[SHunterInfo::kSeasonSet].carried), "Rifle Heirloom");
    EXPECT_EQ(ann.m_aPeriods[5].m_aDays[1].harvests[0].score, 141.5f);
    EXPECT_EQ(ann.m_Season.m_aWorldData, hunter->m_Season.m_aWorldData);
    EXPECT_EQ(ann.m_HuntStats.m_iHunts, 12);

    // Loading leaves the weather at 0, so the original gets 0 as well before the two are compared
    // byte for byte.
    hunter->SetWeather(0);
    EXPECT_EQ(StoreToBytes(ann), StoreToBytes(*hunter));
}

TEST_F(HunterFile, TheLibrarysValuesOverwriteThoseOfItemsThatItKnows)
{
    MakeVeteran();
    SaveHunterFile();
    // Added after saving, so the file still holds a Weight of 7. RIFLE matches Rifle despite the
    // case and makes it 9; Sights, which the library lacks, stays. Trophies are left alone, so
    // First keeps 141.5 and does not take the library's 1.
    objects.AddTail(MakeDef("RIFLE", {{"Weight", "9"}}));
    objects.AddTail(MakeDef("First", {{"Score", "1"}}));

    const SHunterFileContents loaded = ReadHunterFile(key);
    const SHunterInfo& ann = *loaded.hunters->GetAt(0);
    for (const SHunterInfo::InventorySet& set : ann.m_aSets) {
        EXPECT_EQ(ValueOf(set.carried.GetAt(0), "Weight"), "9");
        EXPECT_EQ(ValueOf(set.carried.GetAt(0), "Sights"), "3 4");
        EXPECT_EQ(ValueOf(set.carried.GetAt(1), "Weight"), "2");
    }
    EXPECT_EQ(ValueOf(ann.GetTrophy(0), "Score"), "141.5");
}

TEST_F(HunterFile, EveryVersionLoads)
{
    for (int version = 1; version <= 8; ++version) {
        SCOPED_TRACE(version);
        platform::SaveFile(kHunterFileName, MakeOldFile(version));
        const SHunterFileContents loaded = ReadHunterFile(key);
        ASSERT_EQ(loaded.hunters->GetCount(), 1) << loaded.message;
        // A field is checked against the value in MakeOldFile from the version that brought it,
        // and against its default before that.
        SHunterInfo& tom = *loaded.hunters->GetAt(0);

        EXPECT_EQ(tom.GetMapFile() + tom.m_strHostPassword + tom.m_Bio.m_strNotes, "hills.zonsecretnotes");
        EXPECT_EQ(tom.m_Bio.m_astrSpare[2], "3");
        EXPECT_EQ(*tom.FindStartIndex(SGameType::OnlineGuest), 6);
        EXPECT_EQ(tom.m_iNextIdentUnique, 8);
        EXPECT_EQ(tom.GetVehicle(), version >= 2 ? 3 : 0);
        EXPECT_EQ(tom.GetSeason(), version >= 2 ? 2 : 1);
        EXPECT_EQ(tom.GetTimeOfDay(), 0) << "an impossible one is dropped";
        EXPECT_EQ(tom.m_tCreated, version >= 3 ? 3000 : platform::CalendarTime());
        EXPECT_EQ(tom.m_iDeerScore, version >= 5 ? 140 : 0);
        EXPECT_EQ(tom.m_bPlaysAsDeer, version >= 6);
        EXPECT_EQ(tom.m_bNeedsDefaultEquipment, version < 7);
        EXPECT_EQ(tom.m_iCoOpTimeLimit, version >= 8 ? 30 : 5);

        EXPECT_EQ(tom.m_Body.GetName(), "Body");
        EXPECT_EQ(tom.m_Season.m_iBucksTaken, 12);
        EXPECT_THAT(tom.m_Season.m_aWorldData, ElementsAre(1, 2));
        EXPECT_EQ(ListNames(tom.GetStored()) + ListNames(tom.m_lJournal), "Stored0Journal");
        EXPECT_EQ(tom.m_aPeriods[5].m_aDays[0].date, version >= 2 ? 9005 : 0);
        const SVSDayRecord& day = tom.m_aPeriods[4].m_aDays[3];
        EXPECT_TRUE(day.harvested && !day.used);
        EXPECT_EQ(day.harvests[2].time + day.harvests[2].species, version >= 3 ? "7amMule" : "7amUnknown");
    }
}

TEST_F(HunterFile, StoredLengthsAndCountsAreNotTrusted)
{
    ExpectEveryTruncationFails<SHunterInfoList>(MakeOldFile(1));

    SHunterInfoList list;
    // A negative length, a huge one, and a count of one with no hunter behind it. A failed load
    // must leave the list empty.
    for (const std::vector<uint8_t>& bytes : {MakeOldFile(8, 1, -1), MakeOldFile(8, 1, 0x7FFFFFFF), {1, 0, 0, 0}})
        EXPECT_THROW(SArchive(bytes).Transfer(list), SArchiveException);
    EXPECT_TRUE(list.IsEmpty());

    // A day has room for three harvests, so -5 is raised to 0 and 1000 cut to 3, and the file
    // loads all the same.
    for (const auto& [stored, loaded] : {std::pair{-5, 0}, {1000, 3}}) {
        LoadFromBytes(MakeOldFile(8, stored), list);
        EXPECT_EQ(list.GetAt(0)->m_aPeriods[0].m_aDays[0].harvestCount, loaded);
    }
}

TEST_F(HunterFile, OnlyAChangeIsWritten)
{
    EXPECT_EQ(ReadNames(), "") << "a missing file is no error";
    // Nothing has changed, so saving succeeds without creating a file.
    EXPECT_TRUE(SaveHunterFile());
    EXPECT_FALSE(folder.Has("hunter.cfg"));
    EXPECT_TRUE(StoreToBytes(hunters).empty());

    hunters.RemoveAndDelete(hunter);
    hunters.SetDirty();
    SaveHunterFile();
    // The count is two bytes of zero, and scrambling zeros yields the key's own first characters.
    EXPECT_EQ(folder.Read("hunter.cfg"), key.substr(0, 2)) << "a scrambled count of 0";
    EXPECT_EQ(ReadNames(), "");
}

TEST_F(HunterFile, TheKeyComesFromTheInstallation)
{
    folder.Write("install.ini", "[Settings]\r\nScrambleKey=ABCDEFGHIJKLMNOPQRST\r\n");
    // Emptied so that saving takes the key from install.ini. The fixture still has the earlier
    // key, which is why ReadNames finds the file invalid.
    installation = {};
    AddHunter("Bob");
    SaveHunterFile();
    EXPECT_EQ(ReadHunterFile("ABCDEFGHIJKLMNOPQRST").hunters->GetCount(), 2);
    EXPECT_EQ(ReadNames(), "Invalid Hunter File!\nThe damaged file is kept as hunter01.bad.\n");
}

TEST_F(HunterFile, AFullDiskLeavesTheOldFileAndTheListDirty)
{
    MakeVeteran();
    SaveHunterFile();
    const std::string before = folder.Read("hunter.cfg");
    AddHunter("Bob");

    // No room, room for a part, and room for exactly the old file, which is too little once Bob is
    // added.
    for (size_t room : {size_t{0}, size_t{10'240}, before.size()}) {
        messages.clear();
        const platform::ScopedFullDisk fullDisk(room);
        EXPECT_FALSE(SaveHunterFile());
        EXPECT_THAT(messages, ElementsAre("Failed to create hunter file!\n"));
        EXPECT_EQ(folder.Read("hunter.cfg"), before);
        // The count of one file shows that a failed save leaves no half-written file behind.
        EXPECT_EQ(SFileSystem::ListFiles("*", SFileSystem::kEverything).size(), 1u);
    }
    // This works without another SetDirty, because the failed saves left the list dirty.
    EXPECT_TRUE(SaveHunterFile());
    EXPECT_EQ(ReadNames(), "AnnBob");
}

TEST_F(HunterFile, AProgramThatDiesWhileSavingLeavesTheOldFile)
{
    MakeVeteran();
    SaveHunterFile();
    AddHunter("Bob");

    // Runs in the child process of EXPECT_EXIT, so neither the limit nor the handler reaches the
    // test itself. Writing past the limit raises SIGXFSZ, and _exit ends the process at once
    // without any cleanup. Exit code 9 therefore proves that the save was cut short.
    const auto dieAfterWriting = [](rlim_t bytes) {
        const rlimit limit{bytes, bytes};
        std::signal(SIGXFSZ, [](int) { _exit(9); });
        setrlimit(RLIMIT_FSIZE, &limit);
        SaveHunterFile();
    };
    for (rlim_t bytes : {1, 10'240, 25'000}) {
        EXPECT_EXIT(dieAfterWriting(bytes), testing::ExitedWithCode(9), "");
        EXPECT_EQ(ReadNames(), "Ann");
    }
    EXPECT_TRUE(SaveHunterFile());
    EXPECT_EQ(ReadNames(), "AnnBob");
}

TEST_F(HunterFile, AnInvalidFileKeepsTheHuntersBeforeTheDamageAndACopy)
{
    AddHunter("Bob");
    SaveHunterFile();
    std::string cut = folder.Read("hunter.cfg");
    // One byte less is enough to spoil Bob, who is last, while Ann before him stays readable.
    cut.pop_back();
    folder.Write("hunter.cfg", cut);
    folder.Write("~hunter.tmp", "left over");

    const std::string invalid = "Invalid Hunter File!\nThe damaged file is kept as hunter01.bad.\n";
    EXPECT_EQ(ReadNames(), invalid + "Ann") << "Ann is whole, Bob is not";
    // A second read of the same damaged file must not make a second copy, hence no hunter02.bad.
    // The stale temporary file is gone by then too.
    SHunterFileContents contents = ReadHunterFile(key);
    EXPECT_EQ(folder.Read("hunter01.bad"), cut);
    EXPECT_EQ(GetPermissions("hunter01.bad"), 0600);
    EXPECT_FALSE(folder.Has("hunter02.bad") || folder.Has("~hunter.tmp"));

    contents.hunters->AddTail(std::make_unique<SHunterInfo>("Cy"))->SetDirty();
    EXPECT_TRUE(WriteHunterFile(*contents.hunters, key));
    EXPECT_EQ(ReadNames(), "AnnCy");
    EXPECT_EQ(folder.Read("hunter01.bad"), cut);

    // Damage of another kind gets the next free number, and the first copy is kept.
    folder.Write("hunter.cfg", std::string(500, '\0'));
    EXPECT_EQ(ReadNames(), "Invalid Hunter File!\nThe damaged file is kept as hunter02.bad.\n");
    EXPECT_EQ(folder.Read("hunter02.bad").size(), 500u);
}

TEST_F(HunterFile, AFileOfWhichThereIsNoCopyIsMovedAsideByTheNextSave)
{
    const auto saveOver = [this](const SHunterFileContents& contents) {
        contents.hunters->AddTail(std::make_unique<SHunterInfo>("Cy"))->SetDirty();
        EXPECT_TRUE(WriteHunterFile(*contents.hunters, key));
        EXPECT_EQ(ReadNames(), "Cy");
    };

    // Writing a file below it turns hunter.cfg into a folder, which cannot be read or copied as a
    // file. The next save moves it aside whole, with its content.
    folder.Write("hunter.cfg/unreadable", "as a file");
    const SHunterFileContents unreadable = ReadHunterFile(key);
    EXPECT_EQ(unreadable.message, "Error loading file: hunter.cfg");
    saveOver(unreadable);
    EXPECT_TRUE(folder.Has("hunter01.bad/unreadable"));

    folder.Write("hunter.cfg", "rubbish");
    // The disk is full just while the lambda reads, so no copy can be made. The guard ends with
    // the lambda, and the save that follows has room to move the original aside.
    saveOver([this] {
        const platform::ScopedFullDisk fullDisk(0);
        return ReadHunterFile(key);
    }());
    EXPECT_EQ(folder.Read("hunter02.bad"), "rubbish");
}
