// The program on a library written from docs/game-library.md alone: what it promises is enough for a hunt.
#include "actors/scene/actor_world.h"
#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "app/library/game_dll.h"
#include "hunter/choices/hunt_settings.h"
#include "hunter/records/hunter_info.h"
#include "platform/surface/surface.h"
#include "tests/support/running_game.h"
#include "world/renderer/parser.h"

#include <gtest/gtest.h>

#include <set>

namespace {

SActorWorld& World()
{
    return *Hub().GetGameItems().m_pHuntWorld;
}

// The pixels of the lower half that differ: the deer stands below the horizon, and the clouds drift above it.
int CountChangedBelowHorizon(const platform::Surface& before, const platform::Surface& after)
{
    int changed = 0;
    for (int y = before.Height() / 2; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x)
            changed += before.ColorAt({x, y}) != after.ColorAt({x, y});
    }
    return changed;
}

TEST(SmallLibrary, PlacesThePlayerWalksShowsAWanderingDeerAndEnds)
{
    RunningGame game(GameLibrary::Small);
    ASSERT_TRUE(game.Start());
    const SHunterInfo& hunter = game.MakeHunter();
    Hub().GetHuntSettings().SetTimeOfDay(1); // the morning
    game.Open(SScreenId::Hunt);
    ASSERT_TRUE(game.StepUntil([] { return Hub().GetGameLibrary().GetState() == SGameState::Running; }));
    game.Wait(500);
    game.SavePng("small_library_hunt");

    SActor& player = *Hub().GetGameItems().m_pClientInfo->m_pHunter;
    SActor* deer = World().GetActor(World().FindActorByName(-1, "Deer"));
    ASSERT_TRUE(deer);
    EXPECT_TRUE(deer->GetModel());
    EXPECT_FLOAT_EQ(player.m_vPosition.y, World().GroundHeightAt(player.m_vPosition));
    EXPECT_GT(player.m_vPosition.y, 0) << "the area's middle lies above its lowest ground";

    // The renderer's camera is at the player's eye, above the ground.
    SVector camera;
    Hub().GetRenderer()->GetCameraPosition(camera.x, camera.y, camera.z);
    camera /= kRendererUnitsPerZoneUnit;
    EXPECT_NEAR(camera.x, player.m_vPosition.x, 0.01f);
    EXPECT_NEAR(camera.y, player.m_vPosition.y + player.m_fEyeHeight, 0.01f);
    EXPECT_GT(camera.y, World().GroundHeightAt(camera) + 1);

    // The deer is in the picture: hiding it changes what is drawn where it stands.
    auto withDeer = std::make_unique<platform::Surface>(game.Picture().GetSize());
    withDeer->Blit(game.Picture(), SPoint{});
    deer->SetFlag(SActorFlag::Visible, false);
    game.Step();
    EXPECT_GT(CountChangedBelowHorizon(*withDeer, game.Picture()), 300);
    deer->SetFlag(SActorFlag::Visible, true);

    const SVector deerFrom = deer->m_vPosition;
    const SVector playerFrom = player.m_vPosition;
    host_events::KeyDown(SDL_SCANCODE_W);
    game.Wait(1000);
    host_events::KeyUp(SDL_SCANCODE_W);
    game.Step();
    EXPECT_NEAR(player.m_vPosition.z - playerFrom.z, 3, 0.5f) << "northward, at a walk";
    EXPECT_FLOAT_EQ(player.m_vPosition.y, World().GroundHeightAt(player.m_vPosition));
    EXPECT_GT(deer->m_vPosition.Distance(deerFrom), 0.5f);
    EXPECT_FLOAT_EQ(deer->m_vPosition.y, World().GroundHeightAt(deer->m_vPosition));

    game.Console("exit");
    EXPECT_EQ(Hub().GetGameLibrary().GetState(), SGameState::Idle);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    EXPECT_EQ(World().GetActorCount(), 0);
    EXPECT_EQ(hunter.m_HuntStats.m_iHunts, 1);
}

// The colours of the picture's lowest quarter, all ground in the first step: a textured ground has many,
// one lit by its vertices alone a few shades.
int CountGroundColours(const platform::Surface& picture)
{
    std::set<uint32_t> colours;
    for (int y = picture.Height() * 3 / 4; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x)
            colours.insert(picture.ColorAt({x, y}));
    }
    return static_cast<int>(colours.size());
}

TEST(SmallLibrary, GroundIsTexturedWithoutADateRangeCallbackOfItsOwn)
{
    RunningGame game(GameLibrary::Small);
    ASSERT_TRUE(game.Start());
    game.MakeHunter();
    Hub().GetHuntSettings().SetTimeOfDay(1); // the morning
    // As if no menu with a 3D view had run before: this library sets no date-range callback.
    Hub().GetRenderer()->SetDateRangeCallback(nullptr);
    game.Open(SScreenId::Hunt);
    ASSERT_TRUE(game.StepUntil([] { return Hub().GetGameLibrary().GetState() == SGameState::Running; }));
    game.Wait(500);
    game.SavePng("small_library_textured_ground");
    EXPECT_GT(CountGroundColours(game.Picture()), 200);
}

} // namespace
