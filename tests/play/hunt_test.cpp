/*
 * Plays whole hunts through the running program and checks what the player would see: the
 * heads-up's texts, the maps, the trophies and the statistics. A test starts the program, then
 * either opens a hunt and stays at its start map, or sets out into the field. From there keys,
 * clicks and passes of the game drive it, and the world, the renderer and the shown strings are
 * read directly. Pointers to actors hold for one hunt, and references to the hunter hold until a
 * restart, after which they are fetched again. Several tests visit more than one area in one run,
 * to catch what an earlier area leaves behind.
 */
#include "app/graphics/graphics.h"
#include "core/bindings/input_settings.h"
#include "core/settings/config_data.h"
#include "hunter/choices/map_list.h"
#include "hunter/trophies/trophy_page.h"
#include "hunter/trophies/trophy_texts.h"
#include "models/instance/model_handle.h"
#include "platform/surface/surface.h"
#include "screens/season/stats_report.h"
#include "tests/play/hunting_test.h"
#include "tests/support/source_tree.h"
#include "world/renderer/parser.h"
#include "world/zone/map_tq3.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <regex>

using host_events::Button;
using testing::HasSubstr;

namespace {

// Adds to the shared hunting fixture the placing of the player and the days of a season.
class Hunt : public HuntingTest {
protected:
    static float DistanceTo(const SActor* actor) { return actor->m_vPosition.Distance(Player().m_vPosition); }
    static int CountDeer() { return World().CountActorsByName("Deer"); }

    // Stands the player there without walking, facing north.
    void PutPlayerAt(const SVector& position)
    {
        // The velocity is cleared too, or the player would drift on from the new place. The pass
        // that follows lets the game take up the position before a test measures anything.
        Player().m_vPosition = position;
        Player().m_vOrientation = Player().m_vVelocity = {};
        game.Step();
    }

    // The season keeps a map file of its own, which is set from the hunter's before the day is
    // chosen and the hunt begins.
    void BeginSeasonDay(SHunterInfo& hunter, int day)
    {
        hunter.m_Season.m_strMapFile = hunter.GetMapFile();
        hunter.SelectSeasonDay(3, day);
        SetOut(SGameType::Season);
    }
};

TEST_F(Hunt, AShotDeerIsInTheTrophyRoomAndStillThereAfterARestart)
{
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
    game.SavePng("hunt_view");
    const SActor* deer = FindNearest("Deer");
    ShootDeer();
    game.Wait(1000);
    // The dead deer stays the same actor under another name, so the pointer taken before the shot
    // still finds it.
    EXPECT_EQ(FindNearest("Carcass"), deer);
    EXPECT_GE(deer->GetChildren()->back()->GetModel()->GetDecalCount(), 1);
    EXPECT_THAT(Shown("notice0"), HasSubstr("You took a"));
    // The one shot leaves three in the hunter's own rifle. The rifle that the camp lends, in a
    // later test, holds six.
    EXPECT_EQ(Shown("loaded"), "3");

    EndHunt();
    EXPECT_EQ(game.ScreenNumber(), SScreenId::TrophyRoom);
    EXPECT_EQ(World().GetActorCount(), 0);
    game.SavePng("hunt_trophy");

    // From here on everything is read from what was saved, since the first program and its hunter
    // are gone.
    ASSERT_TRUE(game.Restart());
    const SHunterInfo& hunter = *Hub().GetCurrentHunter();
    ASSERT_EQ(hunter.GetTrophyCount(), 1);
    const SObjectDef& trophy = *hunter.GetTrophy(0);
    EXPECT_EQ(trophy.GetValue("Location"), "Maple Hollow, OH");
    EXPECT_EQ(trophy.GetValue("WeaponScopeName"), "3-9x Scope");
    EXPECT_NEAR(trophy.GetFloat("ShotDistance"), 32, 6);
    // Compared exactly: the saved score must be the sum of the three saved measures, with no part
    // lost or rounded on the way.
    EXPECT_EQ(trophy.GetFloat("Score"), trophy.GetFloat("m_fScorePerSideL") + trophy.GetFloat("m_fScorePerSideR") +
                                            trophy.GetFloat("InsideSpread"));
    EXPECT_EQ(trophy.GetValue("Wound00").GetLength(), 120);
    const SHuntStats& stats = hunter.m_HuntStats;
    // Bucks and does are added because either may have been the nearest deer.
    EXPECT_THAT((std::array{stats.m_iHunts, stats.m_iHuntShotsFired, stats.m_iHuntShotsHit, stats.m_iKillHits,
                            stats.m_iBucksKilled + stats.m_iDoesKilled}),
                testing::Each(1))
        << "counted once, although reported with the trophy and at the end";
}

// The renderer keeps the heights that the actors ask for from one frame to the next. In one area and then in
// another, the deer, put to flight and at rest again, stand on the ground that a point beside each has.
TEST_F(Hunt, DeerStandOnTheGroundOfEachAreaInTurn)
{
    SHunterInfo& hunter = StartProgram();
    for (const char* area : {"Maple_Hollow.zon", "Heron_Lake.zon"}) {
        hunter.SetMapFile(area);
        Hub().GetMapList().SetCurrentMap(Hub().GetMapList().GetCurrentMapIndex());
        ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
        const SActor* leader = FindNearest("Deer");
        ASSERT_TRUE(leader) << area;
        // Six metres is close enough to put the herd to flight.
        PutPlayerAt(leader->m_vPosition + SVector{6, 0, 0});
        int moved = 0;
        for (uint32_t pass = 0; pass < 6'000 / RunningGame::kPassMilliseconds; ++pass) {
            const SVector before = leader->m_vPosition;
            game.Step();
            // Counts the passes in which the leader moved, for the check after the loop.
            moved += before != leader->m_vPosition ? 1 : 0;
            for (int index = 0; index < World().GetActorCount(); ++index) {
                const SActor* deer = World().GetActor(index);
                // A place in the list may be empty, and other actors may stand on something other
                // than the ground.
                if (!deer || deer->m_sName != "Deer")
                    continue;
                const SVector& at = deer->m_vPosition;
                // The next float to the east is a different point to the renderer but the same
                // ground to the eye. Asking for the deer's own position could return the height
                // kept for it, and a stale one would then agree with itself.
                ASSERT_NEAR(at.y, World().GroundHeight(std::nextafter(at.x, INFINITY), at.z), 0.001)
                    << area << ' ' << at.x << ' ' << at.z << " pass " << pass;
            }
        }
        // A herd that stood still the whole time would pass the height check without testing it.
        EXPECT_GT(moved, 10) << area;
        EndHunt();
    }
}

// Yards where the text says yards, metres where it says "m", and whole metres on the exported page, whose
// row has no unit. Whole yards and metres are cut, not rounded.
TEST_F(Hunt, OneShotShowsOneDistanceInTheUnitPrintedBesideIt)
{
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
    ShootDeer();
    game.Wait(1000);
    // Read while the hunt is still on, as the heads-up's texts belong to it.
    const std::string message = Shown("notice0");
    EndHunt();
    game.Open(SScreenId::Statistics);
    const SHunterInfo& hunter = *Hub().GetCurrentHunter();
    ASSERT_EQ(hunter.GetTrophyCount(), 1);
    const SObjectDef& trophy = *hunter.GetTrophy(0);
    const float metres = trophy.GetFloat("ShotDistance");
    // For example, 32.9 metres are 35.98 yards, which is shown as 35.
    const int yards = FloatToInt(metres * 1.09361f);

    EXPECT_THAT(message, HasSubstr(FormatText(" at %d yards:", yards)));
    EXPECT_THAT(DescribeTrophy(trophy, STrophyRoomKind::Own).left, HasSubstr(FormatText(" at %d ys\n", yards)));
    const SStatRows rows = ListHuntStats(hunter.m_HuntStats, SStatsMedium::Screen);
    const auto farthest = std::ranges::find(rows, std::string_view("Farthest Kill Distance:"), &SStatRow::label);
    ASSERT_NE(farthest, rows.end());
    // The statistics keep two decimals, so the same shot reads 32.90m here, but 32 on the exported
    // page.
    EXPECT_EQ(farthest->value, FormatText("%.2fm", metres));
    EXPECT_THAT(BuildTrophyPage(trophy),
                HasSubstr(FormatText("Distance of Shot</B>\n<TD>%50d \n", FloatToInt(metres))));
}

TEST_F(Hunt, DeerAreInSightFromWhereverThePlayerStarts)
{
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(OpenHunt(SGameType::Daily));
    game.SavePng("hunt_start");
    // Ahead means within 45 metres and less than 20 degrees to either side of where the player
    // faces. The last check compares the water's height with the ground's, since a start in the
    // lake would be of no use.
    const auto expectDeerAhead = [] {
        const SActor* deer = FindNearest("Deer");
        SVector toDeer = deer->m_vPosition - Player().m_vPosition;
        EXPECT_LT(toDeer.Length(), 45);
        EXPECT_LT(std::abs(Player().RelativeYaw(toDeer, nullptr)), 20);
        EXPECT_LE(World().SecondHeightAt(&Player()), World().GroundHeightAt(&Player())) << "in the water";
    };
    for (int start = 0; start < 4; ++start) {
        game.Press(SDL_SCANCODE_BACKSPACE);
        expectDeerAhead();
    }

    // The map is 256 pixels for 768 metres, and has the lake in its middle.
    constexpr SPoint kSouthWestCorner{60, 370};
    // Counted from the map's south-west corner, at 3 metres a pixel: 64 and 192 stand for 192 and
    // 576 metres. The last point is the middle of the lake, so the player must be put ashore, and
    // the 45 metres of tolerance leave room for that.
    for (const SPoint pixels : {SPoint{64, 192}, SPoint{240, 20}, SPoint{128, 128}}) {
        // Rows on the screen grow downward and the map's north is up, so y is subtracted.
        game.ClickAt(kSouthWestCorner + SPoint{pixels.x, -pixels.y});
        EXPECT_NEAR(Player().m_vPosition.x, pixels.x * 3, 45);
        EXPECT_NEAR(Player().m_vPosition.z, pixels.y * 3, 45);
        expectDeerAhead();
    }
}

TEST_F(Hunt, TrunksAndDeepWaterAreInTheWayButGrassIsNot)
{
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
    const SParser& renderer = *Hub().GetRenderer();
    // The search ends only when it finds a plant, so the kind must be one that grows in this area.
    const auto findPlant = [&](const char* kind) {
        for (uint16_t cell = 96 * 20 + 20;; ++cell) {
            char name[128] = {};
            // One byte less than the buffer, which starts as zeros, so that a name filling it is
            // still ended.
            renderer.GetTextureName(renderer.GetTreeTexture(cell, 0), name, sizeof name - 1);
            SVector foot;
            renderer.GetTreePosition(cell, 0, foot.x, foot.z);
            // The renderer counts in units of its own, while the player and the ground heights use
            // the zone's.
            if (std::strstr(name, kind) && renderer.IsTreeVisible(cell, 0, 1, 0, 0))
                return foot / kRendererUnitsPerZoneUnit;
        }
    };
    // Starts 1.5 metres south of the plant and walks north, straight at it. The starting value of
    // 2 is more than that distance, so the first measurement replaces it. Height is left out: what
    // counts is how near the player passes on the ground.
    const auto nearestApproach = [&](const SVector& foot) {
        PutPlayerAt(foot - SVector{0, 0, 1.5f});
        float nearest = 2;
        host_events::KeyDown(SDL_SCANCODE_W);
        for (int pass = 0; pass < 40; ++pass, game.Step())
            nearest = std::min(nearest, std::hypot(Player().m_vPosition.x - foot.x, Player().m_vPosition.z - foot.z));
        host_events::KeyUp(SDL_SCANCODE_W);
        return nearest;
    };
    const SVector shore = Player().m_vPosition;
    // An oak's trunk stops the player at least 0.7 metres from its middle, while grass lets the
    // player walk through.
    EXPECT_GT(nearestApproach(findPlant("Oak")), 0.7f);
    EXPECT_LT(nearestApproach(findPlant("Grass")), 0.1f);

    SHeightPair heights;
    SVector wading = shore;
    // Steps north from the start by 0.2 metres until the water is 0.4 metres deep. That is still
    // shallow enough to stand in, with deeper water ahead.
    for (; heights.WaterDepth() < 0.4; wading.z += 0.2f)
        World().HeightRangeAt(wading, heights);
    PutPlayerAt(wading);
    Hold(SDL_SCANCODE_W, 1500);
    World().HeightRangeAt(&Player(), heights);
    // A second and a half of walking would lead on into the lake, but the player is held at a
    // depth of about 0.6 metres.
    EXPECT_THAT(heights.WaterDepth(), testing::DoubleNear(0.6, 0.1));
}

// A deer wades the shallows, and turns along the shore where the water would reach its body.
TEST_F(Hunt, AHerdScaredAtTheWatersEdgeKeepsOutOfDeepWater)
{
    constexpr double kDeerWades = 0.4; // metres: the deepest water that the herd walks in
    constexpr SVector kLake{1024, 0, 1024};
    StartProgram().SetMapFile("Heron_Lake.zon");
    Hub().GetMapList().SetCurrentMap(Hub().GetMapList().GetCurrentMapIndex());
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
    const SActor* leader = FindNearest("Deer");
    ASSERT_TRUE(leader);
    SVector shore = leader->m_vPosition;
    // Goes from the deer toward the middle of the lake, a metre at a time, until there is water.
    // This is the shore that the herd should reach when it flees.
    for (SHeightPair heights; heights.WaterDepth() <= 0; shore += (kLake - shore).Normalized())
        World().HeightRangeAt(shore, heights);
    // Beyond the band from the lake, near enough to put it to flight toward the water.
    PutPlayerAt(leader->m_vPosition + (leader->m_vPosition - kLake).Normalized() * 8);

    double deepest = 0;
    float nearest = kLake.Distance(leader->m_vPosition);
    for (uint32_t pass = 0; pass < 30'000 / RunningGame::kPassMilliseconds; ++pass) {
        game.Step();
        for (int index = 0; index < World().GetActorCount(); ++index) {
            const SActor* deer = World().GetActor(index);
            SHeightPair heights;
            if (deer && deer->m_sName == "Deer") {
                // The whole herd is measured and not just the leader, since any deer may be the
                // one that is pushed in too far.
                World().HeightRangeAt(deer->m_vPosition, heights);
                deepest = std::max(deepest, heights.WaterDepth());
                // The lake's point lies at height 0, so the deer's own height is taken out and the
                // distance is along the ground.
                nearest = std::min(nearest, kLake.Distance(SVector{deer->m_vPosition.x, 0, deer->m_vPosition.z}));
            }
        }
    }
    // A herd that fled some other way would keep out of deep water without meeting any, so it must
    // have come within 4 metres of the shore.
    EXPECT_LT(nearest, kLake.Distance(shore) + 4) << "the deer did not come to the water";
    EXPECT_LE(deepest, kDeerWades);
}

// The start map is the area's map picture, of which the small map in the hunt shows a part: its water is
// where the hunt has water, and a lake that is wide around its shore is wide there too.
TEST_F(Hunt, TheStartMapShowsTheWaterWhereTheHuntHasIt)
{
    constexpr SPoint kMapCorner{60, 114};
    constexpr int kMapPixels = 256, kAlong = 2; // pixels of the map that may differ at each shore
    const auto isWaterColour = [](uint32_t color) {
        const int red = color >> 16 & 0xFF, blue = color & 0xFF;
        // Water is told by blue standing well above red: red 60 with blue 110 is water, while an
        // even grey is not.
        return blue > red + 40;
    };
    SHunterInfo& hunter = StartProgram();
    // The second number is the least width of the lake in pixels of the map, 32 for the first area
    // and 16 for the other. Without it, a map and a hunt that both lacked water would agree.
    for (const auto& [area, widest] : {std::pair{"Heron_Lake", 256 / 8}, {"Maple_Hollow", 256 / 16}}) {
        SCOPED_TRACE(area);
        hunter.SetMapFile(std::string(area) + ".zon");
        Hub().GetMapList().SetCurrentMap(Hub().GetMapList().GetCurrentMapIndex());
        ASSERT_NO_FATAL_FAILURE(OpenHunt(SGameType::Daily));
        // The areas differ in size but the map's picture does not, so the scale is worked out from
        // the renderer's grid.
        const float side = IntToFloat(Hub().GetRenderer()->GetGridWidth()) * Hub().GetRenderer()->GetZoneCellSize();
        // Across the middle, where the lake lies.
        int shown = 0, wet = 0;
        for (int x = 0; x < kMapPixels; ++x) {
            shown += isWaterColour(game.Picture().ColorAt(kMapCorner + SPoint{x, kMapPixels / 2}));
            SHeightPair heights;
            // The half takes the middle of the pixel. In an area 768 metres wide, pixel 100 stands
            // for 100.5 / 256 * 768 = 301.5 metres.
            World().HeightRangeAt(SVector{(IntToFloat(x) + 0.5f) / kMapPixels * side, 0, side / 2}, heights);
            wet += heights.WaterDepth() > 0;
        }
        // Two shores, with two pixels of doubt at each, make 4.
        EXPECT_NEAR(shown, wet, 2 * kAlong);
        EXPECT_GE(shown, widest);
        game.Console("exit");
    }
}

// Beside the white mark of the player a small one points the way it faces; the legend shows both.
TEST_F(Hunt, TheStartMapsLegendExplainsTheMarkOfTheWayOneFaces)
{
    constexpr SPoint kPlayerInLegend{180, 383};
    constexpr int kPointerOut = 7; // pixels, to the right
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(OpenHunt(SGameType::Daily));
    const auto isLight = [&](SPoint at) {
        const uint32_t color = game.Picture().ColorAt(at);
        return (color >> 16 & 0xFF) > 200 && (color >> 8 & 0xFF) > 200 && (color & 0xFF) > 200;
    };
    EXPECT_TRUE(isLight(kPlayerInLegend));
    EXPECT_TRUE(isLight(kPlayerInLegend + SPoint{kPointerOut, 0}));
    // A point between the two marks and a little above them, 4 to the right and 3 up, must be
    // dark. Otherwise one broad white patch would pass for two marks.
    EXPECT_FALSE(isLight(kPlayerInLegend + SPoint{kPointerOut / 2 + 1, -3}));
}

// Under the water a plant or a rock shows through the surface as a grey smudge, with nothing above it.
TEST_F(Hunt, NoPlantOrRockOfAnAreaIsUnderWater)
{
    const auto isWet = [](const SVector& point) {
        SHeightPair heights;
        World().HeightRangeAt(point, heights);
        return heights.WaterDepth() > 0;
    };
    SHunterInfo& hunter = StartProgram();
    for (const char* area : {"Maple_Hollow", "Heron_Lake", "Spruce_Ridge"}) {
        SCOPED_TRACE(area);
        hunter.SetMapFile(std::string(area) + ".zon");
        Hub().GetMapList().SetCurrentMap(Hub().GetMapList().GetCurrentMapIndex());
        ASSERT_NO_FATAL_FAILURE(OpenHunt(SGameType::Daily));
        const SParser& renderer = *Hub().GetRenderer();
        int plants = 0, wetPlants = 0;
        for (int cell = 0; cell < renderer.GetGridWidth() * renderer.GetGridHeight(); ++cell) {
            // The count of plants goes up with the tree's number, so it takes in the dry ones too.
            for (uint8_t tree = 0; tree < renderer.GetTreeCount(static_cast<uint16_t>(cell)); ++tree, ++plants) {
                SVector foot;
                renderer.GetTreePosition(static_cast<uint16_t>(cell), tree, foot.x, foot.z);
                // Only x and z are filled in, which is enough to find the water at that place.
                // They are brought from the renderer's units to the zone's.
                wetPlants += isWet(foot / kRendererUnitsPerZoneUnit);
            }
        }
        // With no plants at all, the count of wet ones would be 0 and say nothing.
        EXPECT_GT(plants, 0);
        EXPECT_EQ(wetPlants, 0);

        SMapTQ3 zone;
        ASSERT_TRUE(zone.Load(game.folder.Path(FormatText("Maps\\%s.zon", area)))) << zone.GetError();
        // The rocks are taken from the area's file, where positions are already in the zone's
        // units, so they are not divided as the plants' are.
        for (const SMapTQ3Model_Output& rock : zone.GetContents().secondModelOutputs)
            EXPECT_FALSE(isWet(rock.position)) << "a rock at " << rock.position.Format();
        game.Console("exit");
    }
}

TEST_F(Hunt, AMissScaresTheDeerAndAnEmptyRifleIsReloaded)
{
    // With nothing carried, the hunter gets the camp's rifle, which the next notice tells.
    StartProgram().GetCarried().DeleteAll();
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
    EXPECT_THAT(Shown("notice0"), HasSubstr("the camp lends you one"));
    const SActor* deer = FindNearest("Deer");
    const float before = DistanceTo(deer);

    // Aims at a point on the ground three metres to the side, so the shots hit no deer and do
    // nothing but make noise.
    AimAt(Player().m_vPosition + SVector{3, 0, 0});
    // Seven pulls on a rifle of six: it shows 5, 4, 3, 2, 1, 0 and then 0 again, as the last pull
    // finds it empty and a reload begins.
    for (int pull = 0; pull < 7; ++pull) {
        Click(Button::Left);
        Click(Button::Left); // too soon
        EXPECT_EQ(Shown("loaded"), std::to_string(std::max(5 - pull, 0)));
        // Long enough for the rifle to be ready again. The second click above came before that,
        // and must not take a round.
        game.Wait(560);
    }
    EXPECT_EQ(Shown("spare"), "reloading");
    game.Wait(1000);
    // Six rounds have moved from the spare ones into the rifle, and twelve are left.
    EXPECT_EQ(Shown("loaded") + " and " + Shown("spare"), "6 and 12 more");
    EXPECT_GT(DistanceTo(deer), before + 20);
    // Chat is for online hunts: alone, T opens nothing, and the next key is the hunt's.
    game.Press(SDL_SCANCODE_T);
    game.Press(SDL_SCANCODE_RETURN);
    EXPECT_EQ(Shown("loaded"), "5");

    game.Press(SDL_SCANCODE_P);
    EXPECT_TRUE(game.folder.Has("Home/ScreenShots/ScreenShot01.bmp"));
    game.Console("exit");
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    // Six shots before the reload and one after. The hurried clicks and the pull on the empty
    // rifle are not shots.
    EXPECT_EQ(Hub().GetCurrentHunter()->m_HuntStats.m_iHuntShotsFired, 7);
}

TEST_F(Hunt, ASeasonGoesOnWhereItWasLeftAndKeepsToItsBagLimit)
{
    SHunterInfo& hunter = StartProgram();
    hunter.StartVirtualSeason();
    hunter.m_Season.m_SeasonStats.m_aiBagLimits[0] = 1;
    BeginSeasonDay(hunter, 0);
    // Counted before the shot, for comparison with the next day and with the next year.
    const int herd = CountDeer();
    ShootDeer();
    // Walks away from the starting point, so that coming back to the camp can be told from
    // starting over.
    Hold(SDL_SCANCODE_S, 1000);
    game.Press(SDL_SCANCODE_ESCAPE);
    const SVector camp = Player().m_vPosition;
    game.Console("exit");

    ASSERT_TRUE(game.Restart());
    // The hunter from before the restart no longer exists, so the reference is taken anew.
    SHunterInfo& again = *Hub().GetCurrentHunter();
    const SVSStats& stats = again.m_Season.m_SeasonStats;
    EXPECT_THAT(
        (std::array{stats.m_iHunts, stats.m_iYearStarted, stats.m_aiBagLimits[0], stats.m_aiSpeciesTrophies[0]}),
        testing::Each(1));
    ASSERT_EQ(again.GetTrophyCount(), 1);
    EXPECT_EQ(again.GetTrophy(0)->GetInt("Illegal"), 0);
    // In the units of the statistics screen: a deer is a yearling at least, and a kill is as far as the
    // trophy's shot in metres.
    EXPECT_GE((stats.m_fBucksAge + stats.m_fDoeAge) / (stats.m_iBucks + stats.m_iDoes), 12) << "months";
    EXPECT_NEAR(again.m_HuntStats.m_fLongestHuntShotKill, again.GetTrophy(0)->GetFloat("ShotDistance"), 0.01f);
    const int timeHunted = again.m_Season.m_iTimeHunted;
    EXPECT_GT(timeHunted, 0);

    BeginSeasonDay(again, 1);
    // The deer shot on the first day stays missing on the second, and the player stands where the
    // first day ended.
    EXPECT_EQ(CountDeer(), herd - 1);
    EXPECT_LT(Player().m_vPosition.Distance(camp), 0.1f);
    // The limit is one, and the first day's deer has used it up, so this kill brings the notice
    // instead of a trophy within the limit.
    ShootDeer();
    EXPECT_THAT(Shown("notice0"), HasSubstr("bag is full"));
    game.Console("exit");
    EXPECT_GT(again.m_Season.m_iTimeHunted, timeHunted);

    again.EndVirtualYear();
    // A new year brings the whole herd back and empties the bag.
    BeginSeasonDay(again, 0);
    EXPECT_EQ(CountDeer(), herd);
    // The limit is read from the season itself, as the new year need not keep the 1 that was set
    // above. The reference shows the present values.
    EXPECT_EQ(Shown("bag"), "Bag: 0 of " + std::to_string(stats.m_aiBagLimits[0]));
}

TEST_F(Hunt, ATournamentIsOverWithAFullBagAndEndsByItself)
{
    SHunterInfo& hunter = StartProgram();
    // With a limit of one, the first deer fills the bag and decides the tournament.
    hunter.m_iCoOpBagLimit = 1;
    hunter.m_iNumberOfBots = 3;
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Tournament));
    ShootDeer();
    EXPECT_EQ(Library().GetState(), SGameState::Over);
    EXPECT_EQ(Shown("title"), "Ann has filled the bag.");
    EXPECT_EQ(Shown("name2"), "Boone");
    game.SavePng("hunt_over");

    // The player does nothing more, and the hunt must leave its screen by itself. The bound is 400
    // passes of 100 ms, 40 seconds, so a tournament that does not end fails the test and does not
    // hang it.
    for (int pass = 0; pass < 400 && game.ScreenNumber() == SScreenId::Hunt; ++pass) {
        platform::Sleep(100);
        game.Step();
    }
    EXPECT_EQ(game.ScreenNumber(), SScreenId::TrophyRoom);
    EXPECT_EQ(hunter.m_HuntStats.m_iOfflineTournaments, 1);
}

TEST_F(Hunt, ATournamentHasAsManyRivalsAsWereChosen)
{
    SHunterInfo& hunter = StartProgram();
    for (int rivals = 1; rivals <= 8; ++rivals) {
        hunter.m_iNumberOfBots = rivals;
        ASSERT_NO_FATAL_FAILURE(OpenHunt(SGameType::Tournament));
        std::vector<std::string> standings;
        // The rows are filled from the top without gaps, so the first empty name ends the table.
        for (int row = 0; !Shown("name" + std::to_string(row)).empty(); ++row)
            standings.push_back(Shown("name" + std::to_string(row)));
        // The player has a row as well: 8 rivals make 9 rows.
        EXPECT_EQ(std::ssize(standings), rivals + 1) << testing::PrintToString(standings);
        EXPECT_THAT(standings, testing::Contains("Ann"));
        if (rivals == 8) {
            game.Press(SDL_SCANCODE_ESCAPE);
            game.SavePng("hunt_standings");
        }
        game.Console("exit");
    }
}

// The heads-up's values are written when they change, and again when the entry no longer holds them.
TEST_F(Hunt, TheHeadsUpWritesOnlyTheValuesThatChanged)
{
    // Stands in for the game's own strings. It counts the writes through the three forms of Set
    // and passes them on, so the heads-up works as before.
    struct CountedStrings : SDataCollection {
        int Set(std::string_view name, std::string_view value, int tag) override
        {
            ++writes;
            return SDataCollection::Set(name, value, tag);
        }
        int Set(std::string_view name, float number) override { return ++writes, SDataCollection::Set(name, number); }
        int Set(std::string_view name, int number) override { return ++writes, SDataCollection::Set(name, number); }
        int writes = 0;
    };
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
    // A reference to the pointer that the game itself holds, so that assigning to it below changes
    // the strings under the running program.
    std::unique_ptr<SDataCollection>& strings = Hub().GetGameItems().m_pStrings;
    const std::string loaded = Shown("loaded");
    auto counted = std::make_unique<CountedStrings>();
    // Starts from what the heads-up has already written. An empty collection would make it write
    // everything again.
    counted->CopyFrom(*strings);
    // Two values are made wrong and one entry is taken out behind the heads-up's back. Its own
    // values have not changed, so it can repair them only by looking at what the entries hold.
    counted->SetValue(counted->FindName("bag"), "Bag: 9");
    counted->SetValue(counted->FindName("loaded"), 9);
    const int standings = counted->FindName("name0");
    counted->RemoveAt(standings);
    // Taken before the move, which leaves the owning pointer empty. The object itself lives on in
    // the game.
    CountedStrings& watched = *counted;
    strings = std::move(counted);

    game.Step();
    EXPECT_EQ(Shown("bag"), "Bag: 0");
    EXPECT_EQ(Shown("loaded"), loaded);
    EXPECT_FALSE(Shown("name0").empty());
    // The repairs just made do not count toward the limit below.
    watched.writes = 0;
    constexpr int kPasses = 20;
    for (int pass = 0; pass < kPasses; ++pass)
        game.Step();
    // The clock and the time left change now and then; the sixty others stay.
    EXPECT_LT(watched.writes, kPasses * 3);
}

// Aiming is not held: it lasts until the key is pressed again, as the key tables and the hunt's legend say.
TEST_F(Hunt, AimingLastsUntilTheKeyIsPressedAgainAsEveryKeyTableSays)
{
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
    // The first click starts aiming, and it must still be on half a second later. The second click
    // ends it.
    for (const char* aiming : {"1", "0"}) {
        Click(Button::Right);
        game.Wait(500);
        EXPECT_EQ(Shown("inScope"), aiming);
    }

    for (const char* document : {"README.md", "docs/sample-game.md"}) {
        std::ifstream file(SourceFile(document));
        std::string row;
        while (std::getline(file, row) && !row.starts_with("| right button or Space |")) {}
        EXPECT_THAT(row, HasSubstr("press again")) << document;
    }
    // The text on the line of the aiming key's name.
    const std::string legend = game.folder.Read("Scripts/HeadsUp.lay");
    std::smatch key, text;
    // Takes the height at which the legend prints the key's name, its second number. The next
    // search puts that number into its own pattern to find the text printed on the same line.
    ASSERT_TRUE(std::regex_search(legend, key, std::regex(R"(rstring\(\$key_weapon, \d+, (\d+)\))")));
    ASSERT_TRUE(
        std::regex_search(legend, text, std::regex(R"re(string\("([^"]*)", \d+, )re" + key[1].str() + R"(\))")));
    EXPECT_THAT(text[1].str(), HasSubstr("again"));
}

TEST_F(Hunt, ADamagedAreaIsRefusedAndTheWindowCanBeClosedInMidHunt)
{
    SHunterInfo& hunter = StartProgram();
    // The file is there but is no area, so the hunt must fail while loading and say so in a
    // dialog, with a reason.
    game.folder.Write("Maps/Maple_Hollow.zon", "not a zone");
    game.Open(SScreenId::Hunt);
    EXPECT_THAT(game.DialogText(), testing::StartsWith("(Session_Init_Single)\n"));
    EXPECT_THAT(game.DialogText(), testing::Not(HasSubstr("Unknown error")));
    game.Answer(kDialogOk);
    // The failed hunt must leave nothing half begun, or the next one, in another area, could not
    // start.
    EXPECT_EQ(Library().GetState(), SGameState::Idle);

    hunter.SetMapFile("Spruce_Ridge.zon");
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
    // Looking through the scope slows the mouse. The program is closed in that state, and after a
    // new start the sensitivity must be the player's own.
    Click(Button::Right);
    game.Wait(300);
    EXPECT_EQ(game.Stop(), 0);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(Hub().GetConfig().bindings->inp_msensitivity, 20) << "the scope's slow mouse was saved";
}

// A window that the desktop cuts smaller than the chosen resolution still takes the player's pictures.
TEST_F(Hunt, APictureIsTakenInAWindowSmallerThanTheResolution)
{
    StartProgram();
    Hub().ExecuteLine("set sys_fullscreen 0");
    // The inner quotes keep the two numbers together as one value.
    Hub().ExecuteLine("set gfx_res \"1600 1200\"");
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
    // A condition of the test: in a window as wide as the resolution, the picture would be taken
    // without any cutting.
    ASSERT_LT(Hub().GetGraphics().GetSize().width, 1600);
    game.Press(SDL_SCANCODE_P);
    game.Step(2);
    EXPECT_TRUE(game.folder.Has("Home/ScreenShots/ScreenShot01.bmp"));
}

} // namespace
