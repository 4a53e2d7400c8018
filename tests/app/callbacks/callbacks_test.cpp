/*
 * Calls the functions that the game library receives from the application and checks what they
 * change in the hub, the hunter and the records handed back. The fixture starts a game with a
 * recording library, makes one hunter and takes the function table from that library. Tests
 * prepare state through the hub or the hunter, call through the table, and then read either side.
 * Layout functions need the hunt screen to be open first, while settings and set-up records can be
 * had without it.
 */
#include "actors/scene/actor_world.h"
#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "app/callbacks/callbacks.h"
#include "core/settings/config_data.h"
#include "core/utilities/calendar.h"
#include "hunter/choices/hunt_settings.h"
#include "hunter/choices/map_list.h"
#include "hunter/records/hunter_info.h"
#include "input/input_object.h"
#include "tests/support/running_game.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>

using namespace std::string_literals;

namespace {

SObjectDef& Add(SObjectDefList& list, const char* name,
                std::initializer_list<std::pair<const char*, const char*>> values = {})
{
    // The list owns the new definition. The returned reference lets a test look at that very
    // object later, so it must not be used once the list has dropped it.
    SObjectDef& def = *list.AddTail(std::make_unique<SObjectDef>());
    def.SetName(name);
    for (const auto& [key, value] : values)
        def.Set(key, value);
    return def;
}

class Callbacks : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Start());
        hunter = &game.MakeHunter("Ann");
        // Clearing the mark lets a later IsDirty() show that a callback changed the hunter, and
        // not that the fixture made him.
        hunter->SetDirty(false);
    }

    const SClientConnect& SetUpRecord()
    {
        SClientConnect* record = nullptr;
        EXPECT_TRUE(table.getClientConnect(&record));
        return *record;
    }

    // The buffer is exactly that long, so that the sanitizer sees any step beyond it.
    std::string Journal(SJournalOperation operation, int32_t page, std::string_view text = {}, size_t size = 0)
    {
        // One buffer carries the request in and the answer out: a four-byte page number, then the
        // text without a terminator. Adding "two" therefore passes 4 + 3 = 7 bytes. For reading,
        // the size sets the room for the answer, but it can't go below the four bytes of the page
        // number.
        std::vector<char> buffer(std::max(size, sizeof page + text.size()));
        std::memcpy(buffer.data(), &page, sizeof page);
        text.copy(buffer.data() + sizeof page, text.size());
        // The returned count sets the length of the string, so zeros inside the answer are kept
        // and can be compared.
        return {buffer.data(), static_cast<size_t>(table.journal(operation, buffer.data(), buffer.size()))};
    }

    RunningGame game{GameLibrary::Recording};
    // This reference is bound to a part of the game, so it must stay declared after it.
    const SGameCallbacks& table = game.library.callbacks;
    SHunterInfo* hunter = nullptr;
};

TEST_F(Callbacks, EngineSettingsFollowTheConfigurationAndTheHuntsDay)
{
    for (const char* line :
         {"set gfx_landpop 12", "set gfx_minloddist 77", "set gfx_cloudsrefl 5", "set gfx_treelod 33"})
        Hub().ExecuteLine(line);
    // Dates are written month first: February 1 is day 31 + 1 = 32 of the year, and January 5 is
    // day 5. The two differ so that the test can tell the world's calendar from the day the hunter
    // chose, which counts in a season.
    Hub().GetGameItems().m_pHuntWorld->m_tCalendar = ParseDate("2/1/2001");
    hunter->m_tChosenDay = ParseDate("1/5/2001");
    hunter->SetMapFile("Hills.zon");

    SEngineSettings* settings = nullptr;
    ASSERT_TRUE(table.getEngineSettings(&settings));
    EXPECT_EQ(settings->mapPath, game.folder.Path("Maps/Hills.zon"));
    // The reflection setting of 5 arrives as 1, while the other three numbers pass unchanged.
    EXPECT_EQ(std::tuple(settings->landPop, settings->minLodDist, settings->cloudsRefl, settings->treeLod),
              std::tuple(12, 77.0f, 1, 33));
    EXPECT_EQ(settings->dayOfYear, 32);
    Hub().SetGameType(SGameType::Season);
    table.getEngineSettings(&settings);
    EXPECT_EQ(settings->dayOfYear, 5);

    EXPECT_TRUE(table.setMapName("Lake.zon"));
    // A map name must be a plain file name. Separators, a parent folder and a drive prefix are
    // refused, and a refusal leaves the last accepted map in place.
    for (const char* name : {"..\\Home\\hunter.cfg", "a/b.zon", "..", "C:x"})
        EXPECT_FALSE(table.setMapName(name)) << name;
    // The settings are not requested again here, so the pointer handed out earlier must see the
    // new map.
    EXPECT_EQ(settings->mapPath, game.folder.Path("Maps/Lake.zon"));
}

TEST_F(Callbacks, TheSetUpHoldsTheHunterAndOnlyWhatHisItemsDifferIn)
{
    // The catalogue's definition is what carried items are compared with. Range is 300 in both and
    // is left out of the record; Rounds is 2 against 5 and is sent. Heirloom has no counterpart,
    // so its Age goes along.
    Add(game.library.objects, "Rifle", {{"Range", "300"}, {"Rounds", "5"}});
    Add(hunter->GetCarried(), "Rifle", {{"Range", "300"}, {"Rounds", "2"}});
    Add(hunter->GetCarried(), "Heirloom", {{"Age", "90"}});
    hunter->m_Body.Set("Model", "tall");
    hunter->m_Skin.Set("Coat", "green");
    hunter->m_HuntStats.m_iHunts = 4;
    hunter->m_bNewTrophy = true;
    *hunter->FindStartIndex(SGameType::Daily) = 3;
    Hub().GetConfig().graphics.gfx_landpop = 99;
    const SMapData& map = *Hub().GetMapList().GetMapData(0);

    // The record is asked for twice because a second filling must replace the first: the count
    // below would otherwise be 4 instead of 2.
    SetUpRecord();
    const SClientConnect& record = SetUpRecord();
    const SObjectDef& values = record.m_Values;
    EXPECT_EQ(values.GetValue(SClientConnect::kName), "Ann");
    EXPECT_EQ(values.GetValue(SClientConnect::kViewQuads), "50");
    EXPECT_EQ(values.GetValue(SClientConnect::kStartIndex), "3");
    // The map goes into the record without its four-character extension.
    EXPECT_EQ(values.GetValue(SClientConnect::kMapName), map.file.substr(0, map.file.size() - 4));
    EXPECT_EQ(values.GetValue("MapProperName"), map.name);
    EXPECT_EQ(values.GetValue("Model") + values.GetValue("Coat"), "tallgreen");
    EXPECT_EQ(values.GetInt("HS_NumHunts"), 4);
    EXPECT_EQ(values.GetValue("TraceID"), table.getMachineId());
    // Handing out the record also uses up the mark for a new trophy.
    EXPECT_FALSE(hunter->m_bNewTrophy);

    ASSERT_EQ(record.m_lItems.GetCount(), 2);
    EXPECT_EQ(record.m_lItems.Find("Rifle")->GetInt("Rounds"), 2);
    // An index of -1 means that the item in the record has no such value at all, not merely an
    // empty one.
    EXPECT_EQ(record.m_lItems.Find("Rifle")->FindName("Range"), -1);
    EXPECT_EQ(record.m_lItems.Find("Heirloom")->GetInt("Age"), 90);
}

TEST_F(Callbacks, TheSetUpDependsOnTheKindOfHunt)
{
    // The overall and the season's hunts differ, so that HS_NumHunts shows which statistics were
    // taken: 1 in a season, not 4.
    hunter->m_HuntStats.m_iHunts = 4;
    hunter->m_Season.m_HuntStats.m_iHunts = 1;
    hunter->SetSkillLevel(1);
    Hub().GetHuntSettings().SetMPMode(2);
    const struct {
        SGameType type;
        const char* key;
        const char* value;
    } cases[] = {
        {SGameType::Daily, "iNumBots", "4"},         {SGameType::Tournament, "iNumBots", "0"},
        {SGameType::Tournament, "StartIndex", ""},   {SGameType::Season, "HS_NumHunts", "1"},
        {SGameType::Season, "VSS_BagLimits00", "3"}, {SGameType::Daily, "VSS_BagLimits00", ""},
        {SGameType::OnlineHost, "SkillLevel", "1"},  {SGameType::OnlineGuest, "SkillLevel", "2"},
    };
    // The order of the cases matters. Daily follows Season for VSS_BagLimits00, so a value left
    // over from the season would show up where an empty one is expected. The same holds for
    // StartIndex, which a tournament must not have.
    for (const auto& c : cases) {
        Hub().SetGameType(c.type);
        EXPECT_EQ(SetUpRecord().m_Values.GetValue(c.key), c.value) << c.key;
    }
}

TEST_F(Callbacks, ResultsGoBackToTheRightItemsAndAreAddedToTheStatistics)
{
    // The hunter doesn't own Bait; only the catalogue knows it. The result brings Uses 1, and
    // Weight 2 has to come from this definition when the item is added to his stored things.
    Add(game.library.objects, "Bait", {{"Weight", "2"}, {"Uses", "5"}});
    // Two items share a name and differ in SubName, so 11 and 17 rounds must each find their own
    // item.
    const SObjectDef& first = Add(hunter->GetCarried(), "Ammo", {{"SubName", "A"}, {"Rounds", "20"}});
    const SObjectDef& second = Add(hunter->GetCarried(), "Ammo", {{"SubName", "B"}, {"Rounds", "20"}});
    // One hunt in the results makes 4 + 1 = 5 overall and 0 + 1 = 1 for the season: both sets of
    // statistics are added to, not overwritten.
    hunter->m_HuntStats.m_iHunts = 4;
    hunter->m_iAddYear = 2;
    Hub().SetGameType(SGameType::Season);

    SClientConnect results;
    Add(results.m_lItems, "Ammo", {{"SubName", "A"}, {"Rounds", "11"}});
    Add(results.m_lItems, "Ammo", {{"SubName", "B"}, {"Rounds", "17"}});
    Add(results.m_lItems, "Bait", {{"Uses", "1"}});
    Add(results.m_lItems, "MyTrophy", {{"Score", "150"}});
    results.m_Values.Set("HS_NumHunts", 1);
    results.m_Values.Set("View", 2);
    results.m_Values.Set("NextIdentUnique", 9);
    ASSERT_TRUE(table.storeHuntResults(&results));

    EXPECT_EQ(std::pair(first.GetInt("Rounds"), second.GetInt("Rounds")), std::pair(11, 17));
    // The lookup ignores case and also reaches stored items, not just carried ones.
    const SObjectDef* bait = table.findHunterObject("bait");
    ASSERT_EQ(bait, hunter->GetStored().GetAt(0));
    EXPECT_EQ(std::pair(bait->GetInt("Weight"), bait->GetInt("Uses")), std::pair(2, 1));
    ASSERT_EQ(hunter->GetTrophyCount(), 1);
    // The trophy gets a new name, numbered from zero by its place, whatever it was called in the
    // results.
    EXPECT_EQ(hunter->GetTrophy(0)->GetName(), "Trophy000000000");
    EXPECT_EQ(std::pair(hunter->m_HuntStats.m_iHunts, hunter->m_Season.m_HuntStats.m_iHunts), std::pair(5, 1));
    // NextIdentUnique is taken over as it is, while the pending years are reset to 0.
    EXPECT_EQ(std::pair(hunter->m_iNextIdentUnique, hunter->m_iAddYear), std::pair(9, 0));
    EXPECT_EQ(Hub().GetConfig().graphics.gfx_viewportindex, 2);
    EXPECT_TRUE(hunter->IsDirty());
}

TEST_F(Callbacks, ItemsOfOneNameAreNeitherMixedUpNorLost)
{
    // Exact matches must be settled before loose ones. Result B belongs to the second Scope,
    // although the first has the same name. Result C matches none exactly and takes the carried
    // one still free, A, ahead of the stored spare.
    const SObjectDef& moved = Add(hunter->GetCarried(), "Scope", {{"SubName", "A"}});
    const SObjectDef& kept = Add(hunter->GetCarried(), "Scope", {{"SubName", "B"}});
    const SObjectDef& spare = Add(hunter->GetStored(), "Scope", {});
    const SObjectDef& bait = Add(hunter->GetCarried(), "Bait", {{"Uses", "5"}});
    const SObjectDef& fullBait = Add(hunter->GetCarried(), "Bait", {{"Uses", "5"}});

    SClientConnect results;
    Add(results.m_lItems, "Scope", {{"SubName", "B"}});
    Add(results.m_lItems, "Scope", {{"SubName", "C"}});
    // Each owned item takes one result at most. The first two results go to the two carried baits
    // as 1 and 5; the third finds none free and becomes a new stored item with 3 uses.
    for (const char* uses : {"1", "5", "3"})
        Add(results.m_lItems, "Bait", {{"Uses", uses}});
    ASSERT_TRUE(table.storeHuntResults(&results));

    EXPECT_EQ(moved.GetValue("SubName"), "C");
    EXPECT_EQ(kept.GetValue("SubName"), "B");
    EXPECT_EQ(spare.GetValue("SubName"), "");
    EXPECT_EQ(std::pair(bait.GetInt("Uses"), fullBait.GetInt("Uses")), std::pair(1, 5));
    ASSERT_EQ(hunter->GetStored().GetCount(), 2);
    // Index 0 is the spare Scope, so the new bait comes after it.
    EXPECT_EQ(hunter->GetStored().GetAt(1)->GetInt("Uses"), 3);

    SClientConnect copy;
    copy.CopyFrom(results);
    // Copying twice shows that the old items are replaced and not added to.
    copy.CopyFrom(results);
    ASSERT_EQ(copy.m_lItems.GetCount(), results.m_lItems.GetCount());
    EXPECT_EQ(copy.m_lItems.GetAt(1)->GetValue("SubName"), "C");
}

TEST_F(Callbacks, OnlyALegalTrophyIsCounted)
{
    SOwningObjectDefList trophies;
    Add(trophies, "Buck", {{"Score", "150"}});
    Add(trophies, "Poached", {{"Illegal", "1"}});
    table.addTrophies(&trophies);
    // Both trophies reach the hunter, the illegal one included, but the two counters end at 1 and
    // not at 2.
    ASSERT_EQ(hunter->GetTrophyCount(), 2);
    EXPECT_EQ(hunter->GetTrophy(1)->GetName(), "Trophy000000001");
    EXPECT_EQ(std::pair(hunter->m_HuntStats.m_iTrophyCountA, hunter->m_HuntStats.m_iTrophyCountB), std::pair(1, 1));
}

TEST_F(Callbacks, TheJournalKeepsPagesOfEntriesWithinItsBuffer)
{
    using enum SJournalOperation;
    // An entry ends at its first zero, or at the end of the buffer when there is none. The page
    // number comes with each entry, and two entries here share page 2.
    Journal(AddEntry, 1, "one\0ignored"s);
    Journal(AddEntry, 2, "not terminated");
    Journal(AddEntry, 2, "two");
    Journal(AddEntry, 3, "three");
    Journal(AddEntry, 0, "loose");
    EXPECT_TRUE(hunter->IsDirty());
    // The count comes back as a four-byte number with its lowest byte first. It is 3 even though
    // the entry on page 0 makes four different page numbers.
    EXPECT_EQ(Journal(CountPages, 0), "\3\0\0\0"s);
    EXPECT_EQ(Journal(ReadPage, 2, {}, 100), "not terminated\0two\0"s);
    // An entry is given whole or not at all and needs more room than its own bytes. "not
    // terminated" with its zero takes 15 and is passed over in a buffer of 15, while "two" with 4
    // still fits. For the same reason "one" is not given in a buffer of 4.
    EXPECT_EQ(Journal(ReadPage, 2, {}, 15), "two\0"s);
    EXPECT_EQ(Journal(ReadPage, 1, {}, 4), "");

    // Just the low byte selects the operation, so this one deletes page 2 although a higher bit is
    // set. The old page 3 becomes page 2.
    Journal(SJournalOperation{0x100 + 3}, 2);
    EXPECT_EQ(Journal(ReadPage, 2, {}, 100), "three\0"s);
    // Three bytes cannot hold the page number. The operations answer 0 and must leave the three
    // remaining entries alone.
    std::vector<char> tooShort(3);
    for (SJournalOperation operation : {CountPages, ReadPage, AddEntry, DeletePage})
        EXPECT_EQ(table.journal(operation, tooShort.data(), 3), 0);
    EXPECT_EQ(hunter->m_lJournal.GetCount(), 3);
    // With no buffer at all the deletion applies to page 0, unlike with one that is too short.
    table.journal(DeletePage, nullptr, 0);
    EXPECT_EQ(Journal(ReadPage, 0, {}, 100), "one\0"s) << "page 0 went, and the others moved up";
    table.journal(Clear, nullptr, 0);
    EXPECT_TRUE(hunter->m_lJournal.IsEmpty());
}

TEST_F(Callbacks, NoneNeedsAHunterOrTheHuntScreen)
{
    // A season would normally read the hunter's chosen day and his own statistics, which makes it
    // the demanding case when there is no hunter.
    Hub().SetCurrentHunter(nullptr);
    Hub().SetGameType(SGameType::Season);
    SEngineSettings* settings = nullptr;
    SClientConnect results;
    char buffer[16] = {};
    EXPECT_TRUE(table.getEngineSettings(&settings));
    // The record is still handed out, just without items.
    EXPECT_TRUE(SetUpRecord().m_lItems.IsEmpty());
    EXPECT_FALSE(table.storeHuntResults(&results));
    EXPECT_FALSE(table.addTrophies(&results.m_lItems));
    EXPECT_EQ(table.findHunterObject("Rifle"), nullptr);
    EXPECT_EQ(table.journal(SJournalOperation::CountPages, buffer, sizeof buffer), 0);

    EXPECT_FALSE(table.showLayout(SLayoutRequest::ShowGame, 1));
    EXPECT_FALSE(table.showTextureLayout(1, true, ""));
    EXPECT_FALSE(table.addScreenshotLayout(8, 8, true, "", "Shots"));
    EXPECT_FALSE(table.setViewModel(1, 0, nullptr));
    EXPECT_FALSE(table.sendStartPosition());
    EXPECT_FALSE(table.getJoinAddress(kJoinAddressSelector, buffer, sizeof buffer));
    // Mouse mode and console commands depend on neither the hunter nor the screen, so they succeed
    // here.
    EXPECT_TRUE(table.setMouseMode(kMouseClicksToGame));
    EXPECT_TRUE(table.executeCommand("set gfx_landpop 30"));
}

TEST_F(Callbacks, ACallThatCanDoNothingAnswersFalse)
{
    // With the hunt screen open, a refusal below comes from the arguments and not from a missing
    // screen.
    game.Open(SScreenId::Hunt);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::Hunt);
    // Script 0 has to exist for the layout calls that are expected to succeed.
    Hub().GetGameItems().m_pClientInfo->m_pLayoutScripts->SetAt(0, "View", "");
    const std::string longName(1 << 20, 'a');
    const auto unknownRequest = static_cast<SLayoutRequest>(77);
    const struct {
        const char* call;
        // Keeping the calls in functions delays them until the loop, so they run in the order of
        // the table. The accepted map name comes before the refused ones, which lets the last
        // check show that those changed nothing.
        std::function<bool()> answer;
        bool expected;
    } cases[] = {
        {"showLayout(ShowGame, 0)", [&] { return table.showLayout(SLayoutRequest::ShowGame, 0); }, true},
        {"showLayout(ShowGame, 99999)", [&] { return table.showLayout(SLayoutRequest::ShowGame, 99999); }, false},
        {"showLayout(RemoveGame, -1)", [&] { return table.showLayout(SLayoutRequest::RemoveGame, -1); }, false},
        {"showLayout(77, -5)", [&] { return table.showLayout(unknownRequest, -5); }, false},
        {"showLayout(77, 0)", [&] { return table.showLayout(unknownRequest, 0); }, false},
        {"addScreenshotLayout(8, 8)", [&] { return table.addScreenshotLayout(8, 8, true, "", "Shots"); }, true},
        {"addScreenshotLayout(-5, 100000)",
         [&] { return table.addScreenshotLayout(-5, 100000, true, nullptr, nullptr); }, false},
        {"addScreenshotLayout(100000, 8)", [&] { return table.addScreenshotLayout(100000, 8, true, "", "Shots"); },
         false},
        {"addScreenshotLayout without a script",
         [&] { return table.addScreenshotLayout(8, 8, true, nullptr, "Shots"); }, false},
        {"addScreenshotLayout without a folder", [&] { return table.addScreenshotLayout(8, 8, true, "", ""); }, false},
        {"registerWindow(nullptr)", [&] { return table.registerWindow(nullptr); }, false},
        {"unregisterWindow(nullptr)", [&] { return table.unregisterWindow(nullptr); }, false},
        {"getEngineSettings(nullptr)", [&] { return table.getEngineSettings(nullptr); }, false},
        {"getClientConnect(nullptr)", [&] { return table.getClientConnect(nullptr); }, false},
        {"setMapName(Lake.zon)", [&] { return table.setMapName("Lake.zon"); }, true},
        {"setMapName of 1 MB", [&] { return table.setMapName(longName.c_str()); }, false},
        {"setMapName(\"\")", [&] { return table.setMapName(""); }, false},
        {"setMapName(nullptr)", [&] { return table.setMapName(nullptr); }, false},
        {"executeCommand(nullptr)", [&] { return table.executeCommand(nullptr); }, false},
        {"consolePrint(\"\")", [&] { return table.consolePrint(""); }, true},
        {"consolePrint(nullptr)", [&] { return table.consolePrint(nullptr); }, false},
        {"setMouseMode(clicks)", [&] { return table.setMouseMode(kMouseClicksToGame); }, true},
        {"setMouseMode(-1)", [&] { return table.setMouseMode(-1); }, false},
        {"setMouseMode(4)", [&] { return table.setMouseMode(4); }, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.answer(), c.expected) << c.call;
    EXPECT_EQ(Hub().GetEngineSettings().mapPath, game.folder.Path("Maps/Lake.zon"));
}

// A layout's script may have gone from the client's scripts since it was shown: it is still removed.
// Removing or hiding one that is not shown does nothing.
TEST_F(Callbacks, ALayoutIsRemovedOrHiddenOnlyWhileItIsShownWhateverBecameOfItsScript)
{
    game.Open(SScreenId::Hunt);
    SDataCollection& scripts = *Hub().GetGameItems().m_pClientInfo->m_pLayoutScripts;
    scripts.SetAt(20, "Late", "");
    ASSERT_TRUE(table.showLayout(SLayoutRequest::ShowOverlay, 20));
    // The reset drops script 20 while its layout is shown. Showing it again then fails, but
    // removing it goes by the number of the layout and succeeds once.
    scripts.Reset();
    ASSERT_LT(scripts.GetCount(), 20);
    EXPECT_FALSE(table.showLayout(SLayoutRequest::ShowOverlay, 20));
    EXPECT_TRUE(table.showLayout(SLayoutRequest::RemoveOverlay, 20));
    EXPECT_FALSE(table.showLayout(SLayoutRequest::RemoveOverlay, 20));
    EXPECT_FALSE(table.showLayout(SLayoutRequest::RemoveGame, 3));

    // Hiding needs no script, so null is accepted there; the answer depends on whether layout 4 is
    // shown at that moment.
    EXPECT_FALSE(table.showTextureLayout(4, false, nullptr));
    EXPECT_TRUE(table.showTextureLayout(4, true, ""));
    EXPECT_TRUE(table.showTextureLayout(4, false, nullptr));
}

TEST_F(Callbacks, TheViewModelIsDrawnOnlyInTheFirstPerson)
{
    struct Model : SActor {
        ActorDesc* PrepareRender() override { return &description; }
        // The handle is the actor's own address, used just as a value that is not null. It is no
        // real model and must not be read as one.
        ActorDesc description{.model = reinterpret_cast<QFMHandle*>(this)};
    };
    SGameItems& items = Hub().GetGameItems();
    items.m_pViewModelWorld->Init(nullptr, nullptr, {}, 1);
    Model& model = *items.m_pViewModelWorld->CreateActor<Model>(false);
    const auto enumerate = [] {
        // One call has to finish the enumeration: the cursor goes from 0 to -1 whether or not a
        // model was found.
        int cursor = 0;
        const ActorDesc* found = EnumViewModelCallback(&cursor);
        EXPECT_EQ(cursor, -1);
        return found;
    };

    EXPECT_EQ(enumerate(), &model.description);
    model.m_bHiddenFromView = true;
    EXPECT_EQ(enumerate(), nullptr);
    // The actor is made visible again first, so that the camera offset alone accounts for the next
    // null. Any view from behind the hunter, here 3 units back, leaves the view model out.
    model.m_bHiddenFromView = false;
    items.m_pHuntWorld->m_vCameraOffset = {0, 0, -3};
    EXPECT_EQ(enumerate(), nullptr);
}

TEST_F(Callbacks, CatalogResourcesAreNamedByGroupAndName)
{
    SResource* font = table.getCatalogResource("Font:GlobalFont1", SResourceKind::Font);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(table.releaseCatalogResource(font));
    // Without the group before the colon the same font is not found.
    EXPECT_EQ(table.getCatalogResource("GlobalFont1", SResourceKind::Font), nullptr);
}

TEST_F(Callbacks, TheCapturedMouseIsReportedPollByPoll)
{
    int x = 0, y = 0, dx = 0, dy = 0;
    host_events::MoveTo({30, 40});
    game.Step();
    table.getLastMouseEvent(&x, &y);
    EXPECT_EQ(SPoint(x, y), SPoint(30, 40));

    table.setInputCapture(true);
    // Steps are run after the capture and before any movement, so that the two polls below contain
    // just their own movement.
    game.Step(2);
    host_events::MoveBy({5, 1});
    host_events::ButtonDown();
    game.Step();
    host_events::MoveBy({7, 1});
    host_events::ButtonDown(host_events::Button::Right);
    game.Step();
    // After the second step the left button counts as pressed and the right one is not reported
    // yet. One step later the left is held and the right is pressed.
    EXPECT_EQ(table.getMouseState(&x, &y, &dx, &dy), kMouseLeftPressed);
    // While captured, x and y are the movement in the last poll, 7 and 1. The other two are its
    // difference from the poll before: 7 - 5 = 2 and 1 - 1 = 0.
    EXPECT_EQ(std::tuple(x, y, dx, dy), std::tuple(7, 1, 2, 0));
    game.Step();
    EXPECT_EQ(table.getMouseState(nullptr, nullptr, nullptr, nullptr), kMouseLeftHeld | kMouseRightPressed);

    // With aiming switched off, even a request to capture leaves the mouse free.
    Hub().GetInput().GetSettings().inp_aiming = 0;
    table.setInputCapture(true);
    EXPECT_FALSE(Hub().GetInput().IsMouseAcquired());
}

} // namespace
