/*
 * Checks the border between the game and its library from both sides: what the wrapper answers
 * without a library, which callbacks the library is given, and how objects and connection records
 * are taken over. A missing or null piece counts as nothing there, except that a session command
 * which cannot be carried out throws.
 */
#include "app/library/game_dll.h"
#include "core/archive/exceptions.h"
#include "tests/support/running_game.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void LibrarysOwn() {}

// The record owns the item; the reference returned is good for as long as the item stays in its
// list.
SObjectDef& AddItem(SClientConnect& record, const char* name, int rounds)
{
    SObjectDef& item = *record.m_lItems.AddTail(std::make_unique<SObjectDef>());
    item.SetName(name);
    item.Set("Rounds", rounds);
    return item;
}

TEST(GameDLL, MissingEntriesAreHarmlessExceptTheSessionCommand)
{
    SGameDLL library;
    char error[] = "old";
    EXPECT_TRUE(library.GameSetup());
    EXPECT_EQ(library.GetState(), SGameState::Idle);
    EXPECT_EQ(library.GetObjectList(), nullptr);
    EXPECT_EQ(library.GetPropertyInt("LobbyLaunched"), 0);
    // A size of 0 leaves no room even for the closing zero, so the buffer must not be touched.
    library.GetLastSessionError(error, 0);
    EXPECT_STREQ(error, "old");
    library.GetLastSessionError(error, sizeof error);
    EXPECT_STREQ(error, "");
    EXPECT_THROW(library.SessionCommand(SSessionCommand::StartSingle), SUserException);
}

TEST(GameDLL, TheLibraryGetsEveryCallbackAndKeepsItsOwnSlot)
{
    RunningGame game(GameLibrary::Recording);
    game.library.callbacks.reserved = LibrarysOwn;
    ASSERT_TRUE(game.Start());

    const SGameCallbacks& table = game.library.callbacks;
    // The slots run without a gap from getEngineSettings to the end of the table, which the
    // assertion below holds to, so they can be copied out as plain pointers and counted.
    std::array<void*, 34> slots;
    static_assert(sizeof table == offsetof(SGameCallbacks, getEngineSettings) + sizeof slots);
    std::memcpy(slots.data(), &table.getEngineSettings, sizeof slots);
    EXPECT_EQ(std::ranges::count(slots, nullptr), 0);
    EXPECT_EQ(slots[26], reinterpret_cast<void*>(LibrarysOwn));
    EXPECT_EQ(table.size, 140);

    // The state is read as a signed 16-bit number, so 0xFFFF comes out as -1.
    game.library.state = SGameState{0xFFFF};
    EXPECT_EQ(Hub().GetGameLibrary().GetState(), SGameState{-1});
    game.library.refused = {SSessionCommand::Tick};
    EXPECT_THROW(Hub().GetGameLibrary().SessionCommand(SSessionCommand::Tick), SUserException);
}

TEST(GameDLL, ANullAmongTheLibrarysObjectsIsNoObject)
{
    RunningGame game(GameLibrary::Recording);
    game.library.objects.AddTail(nullptr);
    game.library.objects.AddTail(std::unique_ptr<SObjectDef>());
    ASSERT_TRUE(game.Start());
    game.MakeHunter();
    game.Open(SScreenId::Inventory);
    EXPECT_EQ(game.library.objects.GetCount(), 0);
    EXPECT_EQ(game.library.objects.Find("HunterDisplay"), nullptr);
}

TEST(ClientConnect, ACopyUpdatesItsItemsAndTakesNewOnesOnlyFromALongerList)
{
    SClientConnect mine, theirs;
    const SObjectDef& rifle = AddItem(mine, "Rifle", 5);
    AddItem(mine, "Call", 0);
    AddItem(theirs, "Rifle", 3);
    AddItem(theirs, "Scent", 1);
    theirs.m_Values.Set("View", 2);

    // Both lists have two items, so Rifle is updated in place, which keeps the reference good, and
    // Scent is left out.
    mine.CopyFrom(theirs);
    EXPECT_EQ(mine.m_Values.GetInt("View"), 2);
    EXPECT_EQ(rifle.GetInt("Rounds"), 3);
    EXPECT_EQ(mine.m_lItems.GetCount(), 2);

    AddItem(theirs, "Bait", 7);
    // Now three items stand against two, so Scent and Bait are both added. Call, which the other
    // list lacks, stays, and that makes four.
    mine.CopyFrom(theirs);
    ASSERT_EQ(mine.m_lItems.GetCount(), 4);
    EXPECT_EQ(mine.m_lItems.Find("Bait")->GetInt("Rounds"), 7);
}

} // namespace
