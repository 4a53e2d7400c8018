// An actor world on a real renderer, as the hunt has one.
#pragma once

#include "actors/scene/actor_world.h"
#include "tests/support/test_world.h"
#include "tests/support/vector_match.h"

#include <gtest/gtest.h>

// The renderer knows a linked object only as a void pointer. The cast holds because the world
// links SActor objects.
inline ActorDesc* DescribeActor(void* object, uint8_t)
{
    return static_cast<SActor*>(object)->PrepareRender();
}

inline int CountLinks(SParser& renderer)
{
    std::vector<ActorDesc*> found;
    // Cell indices are bytes, so a reach of 255 from cell 0, 0 takes in the whole grid.
    return renderer.GetObjectsInCells(0, 0, 255, found, false);
}

class SceneTest : public testing::Test {
protected:
    static constexpr float kGround = TestWorld::kGroundLevel;

    // Called by the test and not by SetUp here, so that a test can change the area first. The
    // renderer must exist before the world is given its pointer.
    void Start()
    {
        ASSERT_TRUE(area.StartHunt());
        area.renderer->SetActorDescCallback(DescribeActor);
        world.Init(area.renderer.get(), nullptr, area.folder.Path(), 32);
    }

    SActor* Add(const SVector& position, std::string_view model = {})
    {
        SActor* actor = world.CreateActor(false);
        actor->SetModelName(model);
        world.InsertActor(actor, &position);
        return actor;
    }

    // A green pole whose marker "Seat" starts 3 up and 2 ahead, and swings round by 90 degrees a second.
    std::string WriteRoundabout()
    {
        area.WriteTexture("Pole.stx", authoring::Picture(4, 4, [](int, int) { return authoring::Rgba{0, 200, 0}; }));
        authoring::ModelBuilder model;
        const int arm = model.AddJoint(authoring::kRootJoint, {});
        model.AddMarker("Normal");
        model.AddMarker("Seat", {0, 3, 2}, arm);
        model.AddGroup("pole", authoring::kSolidGroup, authoring::Box({-0.1f, 0, -0.1f}, {0.1f, 1, 0.1f}),
                       "file;Pole.stx");
        // The cycle has 4 frames and lasts 4 seconds, so frame 1 is a quarter turn. Only the arm's
        // joint turns, which moves the seat and leaves the pole still.
        model.AddCycle("swing", 4, 4.0f,
                       [arm](authoring::Pose& pose, float phase) { pose[arm].angles.y = 360 * phase; });
        return area.WriteModel("Roundabout.qfm", model);
    }

    // The world holds a plain pointer to the area's renderer, so it is declared later and
    // destroyed earlier.
    TestWorld area;
    SActorWorld world;
};
