/*
 * Checks the state kept for one client, the locked list of clients, the program's version text and
 * the reading of named sections from script files. Most tests build their objects directly,
 * without a running game, and work through tables of inputs and expected results. Time comes from
 * a test clock, and the script file lies in a temporary folder, so neither depends on the machine.
 */
#include "actors/session/client_info.h"
#include "actors/session/client_list.h"
#include "actors/session/game_items.h"
#include "actors/session/program_version.h"
#include "platform/system/clock.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(ClientInfo, ResetRestoresItsOwnVariablesInTheSameCollection)
{
    SGameItems items;
    SClientInfo& client = *items.m_pClientInfo;
    // The raw pointer is kept to show that the reset refills this same collection instead of
    // replacing it.
    SDataCollection* variables = client.m_pVariables.get();
    variables->Set("cl_fov", 20);
    // Index 30 lies beyond the client's own variables, so the reset must leave this entry at 7
    // while cl_fov goes from 20 back to 60.
    variables->SetAt(30, "cl_mine", "7");
    client.m_pLayoutScripts->SetValue(2, "script");
    client.m_sText = "kept";
    client.m_iLimiterKey = 3;
    // Four zero vectors and one that is not zero are enough to mark the orientation as moving.
    client.AddOrientation({.vectors = {SVector{}, {}, {}, {}, {0, 0, 1}}});
    EXPECT_TRUE(client.m_bOrientationMoving);

    items.ResetClientInfo();
    ASSERT_EQ(client.m_pVariables.get(), variables);
    EXPECT_EQ(variables->GetInt("cl_fov"), 60);
    EXPECT_EQ(variables->FindName("cl_fov3"), 44);
    EXPECT_EQ(variables->FindName("cl_chamger6"), 19);
    EXPECT_EQ(variables->GetInt("cl_mine"), 7);
    EXPECT_EQ(client.m_pLayoutScripts->GetValue(2), "script");
    EXPECT_EQ(client.m_sText, "kept");
    EXPECT_EQ(client.m_iLimiterKey, -1);
    EXPECT_FALSE(client.m_bHasOrientation || client.m_oOrientation);
}

TEST(ClientInfo, ThePingIgnoresSpikesZerosAndOldSamples)
{
    // Twenty newer samples push out the twenty older ones: the average is 400, not 450.
    std::vector<uint32_t> wrapped(20, 500);
    wrapped.insert(wrapped.end(), 20, 400);
    const struct {
        std::vector<uint32_t> samples;
        // For 10, 10, 100 the spike is left out, giving 10; for 10, 0, 30 the zero is left out,
        // giving 40 / 2 = 20.
        int average;
    } cases[] = {{{}, 0}, {{10, 10, 100}, 10}, {{10, 0, 30}, 20}, {{10, 20, 30}, 20}, {wrapped, 400}};
    SClientInfo client;
    for (const auto& c : cases) {
        client.ClearSamples();
        for (const uint32_t sample : c.samples)
            client.AddSample(sample);
        EXPECT_EQ(client.GetSampleAverage(), c.average) << c.samples.size();
    }
}

TEST(ClientInfo, AFloodIsHeldBackForTwentySecondsEvenAsTheTicksWrap)
{
    // The tick counter starts 5000 below its 32-bit maximum, so it wraps during the twenty seconds
    // waited below.
    platform::TestClock clock(0, 0xFFFFFFFF - 5000);
    SClientInfo client;
    for (int call = 0; call < 10; ++call)
        EXPECT_FALSE(client.RateLimit(3)) << "without a key";

    client.m_iLimiterKey = 0;
    // Five calls pass and the sixth starts the hold. It still stands after 19,999 ms and ends at
    // 20,000, which also clears the flag.
    for (int call = 0; call < 7; ++call)
        EXPECT_EQ(client.RateLimit(3), call >= 5) << call;
    client.m_bRateFlag = true;
    clock.Advance(19'999);
    EXPECT_TRUE(client.RateLimit(3));
    clock.Advance(1);
    EXPECT_FALSE(client.RateLimit(3));
    EXPECT_FALSE(client.m_bRateFlag);
}

TEST(ClientList, TwoThreadsFillItAndAWalkEnds)
{
    SClientInfo client;
    SClientList list;
    EXPECT_FALSE(LockedListGetHeadPosition(list));
    const auto fill = [&] {
        for (int i = 0; i < 5000; ++i)
            LockedListAddTail(list, &client);
    };
    std::thread other(fill);
    fill();
    other.join();

    *LockedListGetAtRef(LockedListFindIndex(list, 9999)) = nullptr;
    int found = 0;
    // The walk ends on a null position, not on a null entry, so the cleared last entry cannot be
    // what stops it.
    for (SClientListPosition at = LockedListGetHeadPosition(list); at;)
        found += LockedListGetNext(list, at) == &client;
    EXPECT_EQ(found, 9999);
    // The count is one past the last index, and looking there must give null.
    EXPECT_EQ(LockedListGetAt(LockedListFindIndex(list, LockedListGetCount(list))), nullptr);
}

TEST(ProgramVersion, DropsTrailingZerosAndIsAlwaysTerminated)
{
    EXPECT_EQ(FormatVersion({5, 1, 2, 0}), "5.1.2");
    EXPECT_EQ(FormatVersion({1, 0, 0, 4}), "1.0.0.4");
    char text[4];
    // Four bytes hold "5.0" and its terminator; with three, a character is given up for the
    // terminator.
    GetProgramVersion(text, 4);
    EXPECT_STREQ(text, "5.0");
    GetProgramVersion(text, 3);
    EXPECT_STREQ(text, "5.");
}

TEST(ScriptText, SectionsOfOneNameAreJoined)
{
    const TempFolder folder;
    // A brace closes a section only at the start of a line, so " }" is content. The second MAIN
    // has no closing brace and runs to the end of the file. Joined without line breaks, the parts
    // give " a }b".
    folder.Write("hud.txt", "// Main {\r\nOther {\r\nMain {\r\n}\r\n  Main { ignored\r\n a\r\n }\r\n} end\r\nMAIN{\nb");
    const struct {
        const char* file;
        const char* section;
        int size;
        std::string_view text;
    } cases[] = {
        {"hud.txt", "main", 16, " a }b"}, {"hud.txt", "main", 3, " a"}, {"hud.txt", "Other", 16, "Main {"},
        {"hud.txt", "None", 16, ""},      {"none.txt", "Main", 16, ""},
    };
    for (const auto& c : cases) {
        // Filling with 'x' exposes a missing terminator in the comparison below.
        std::vector<char> buffer(c.size, 'x');
        EXPECT_EQ(SGameItems::LoadScriptText(c.file, c.section, buffer.data(), c.size), std::ssize(c.text));
        EXPECT_EQ(buffer.data(), c.text);
    }
}

} // namespace
