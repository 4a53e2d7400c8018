/*
 * Steers the running game through injected keys and mouse moves, and checks its state as it goes.
 * StartProgram comes first, since OpenHunt needs a started game with a hunter and a map; SetOut
 * builds on OpenHunt. ShootDeer takes the deer's position from the hunt's world, but turns and
 * fires by mouse like a player.
 */
#include "tests/play/hunting_test.h"

#include "hunter/choices/hunt_settings.h"
#include "hunter/choices/map_list.h"

using host_events::Button;

SHunterInfo& HuntingTest::StartProgram()
{
    EXPECT_TRUE(game.Start());
    SHunterInfo& hunter = game.MakeHunter();
    hunter.SetMapFile("Maple_Hollow.zon");
    Hub().GetMapList().SetCurrentMap(Hub().GetMapList().GetCurrentMapIndex());
    Hub().GetHuntSettings().SetTimeOfDay(1);
    return hunter;
}

void HuntingTest::OpenHunt(SGameType type)
{
    Hub().SetGameType(type);
    game.Open(SScreenId::Hunt);
    ASSERT_TRUE(game.StepUntil([] { return Library().GetState() == SGameState::Running; })) << game.DialogText();
    game.Step(2);
}

void HuntingTest::SetOut(SGameType type)
{
    // A failed ASSERT only leaves OpenHunt, so without this check Return would be pressed with no
    // hunt running.
    ASSERT_NO_FATAL_FAILURE(OpenHunt(type));
    game.Press(SDL_SCANCODE_RETURN);
    game.Wait(500);
}

void HuntingTest::EndHunt()
{
    constexpr SPoint kEndButton{510, 385};
    if (Library().GetState() == SGameState::Running)
        game.Press(SDL_SCANCODE_ESCAPE);
    game.ClickAt(kEndButton);
    EXPECT_EQ(Library().GetState(), SGameState::Idle);
}

void HuntingTest::Hold(SDL_Scancode key, uint32_t milliseconds)
{
    host_events::KeyDown(key);
    game.Wait(milliseconds);
    host_events::KeyUp(key);
    game.Step();
}

// Less than a count's worth each time, so that it closes in whatever the mouse's speed.
void HuntingTest::AimAt(const SVector& point)
{
    for (int pass = 0; pass < 12; ++pass) {
        SVector eye, view;
        Player().GetPlacement(eye, view);
        SVector miss = (point - eye).GetAngles() - view;
        miss.NormalizeAngles();
        // Takes the short way round: a yaw miss of 350 degrees becomes -10, which is 80 counts
        // unscoped and 450 in the scope.
        miss.WrapAngles180();
        const float countsPerDegree = Shown("inScope") == "1" ? 45 : 8;
        host_events::MoveBy({FloatToInt(miss.y * countsPerDegree), FloatToInt(-miss.x * countsPerDegree)});
        game.Step();
    }
}

void HuntingTest::Click(Button button)
{
    host_events::ButtonDown(button);
    game.Step();
    host_events::ButtonUp(button);
    game.Step();
}

void HuntingTest::ShootDeer()
{
    const SActor* deer = FindNearest("Deer");
    ASSERT_TRUE(deer);
    const auto chest = [deer] { return deer->m_vPosition + SVector{0, 0.8f * deer->m_fScale, 0}; };
    AimAt(chest());
    Click(Button::Right);
    game.Wait(300);
    // The deer may have walked on meanwhile, so chest() reads its position again.
    AimAt(chest());
    Click(Button::Left);
    Click(Button::Right);
}
