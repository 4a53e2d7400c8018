/*
 * Runs a screen that shows a model in its own small world, with a real renderer and without a
 * window. The test screen supplies the view settings and the camera position. Entering replaces
 * the running session by a model view, updates turn the model and place the camera, and leaving
 * clears the camera and the model pointer. The model therefore has to be created anew after every
 * entry.
 */
#include "ui/screen_bases/view_screen.h"

#include "actors/session/game_items.h"
#include "core/settings/config_data.h"
#include "core/values/object_def.h"
#include "tests/support/test_ui_host.h"
#include "tests/support/test_world.h"
#include "ui/screen_bases/render_callbacks.h"

#include <gtest/gtest.h>

namespace {

class ModelScreen : public S3DViewScreen {
public:
    S3DViewSettings& GetViewSettings() override { return view; }
    void UpdateCamera(SActor& camera) override
    {
        ++cameraUpdates;
        camera.m_fEyeHeight = 0.0f;
        camera.m_vPosition = {0.0f, 0.5f, -3.0f};
        camera.MarkMoved();
    }
    // Leaves the screen from inside its own update, as a switch to another screen would. The rest
    // of that update must not touch the world that has just gone.
    void OnSlideDone() override
    {
        if (HasSlidOut())
            OnLeave();
    }

    S3DViewSettings view{.viewRect = {100, 20, 300, 220}, .clearColor = 0x0000FF};
    int cameraUpdates = 0;
};

class ViewScreen : public testing::Test {
protected:
    ViewScreen()
    {
        area.renderer.reset();
        items.m_pRenderer = area.MakeRenderer();
        items.m_sBasePath = items.m_sHunterPath = area.folder.Path();
        host.items = &items;
        host.config = &config;
        host.catalog = &area.catalog;
    }

    SParser& Renderer() { return *items.m_pRenderer; }
    // The returned actor belongs to the screen's world, so the reference is good only until the
    // screen is left.
    SActor& Enter()
    {
        screen.OnEnter();
        SActor& model = *screen.GetWorld().CreateActor();
        model.SetModelName(TestWorld::kCrateFile);
        return *(screen.view.model = &model);
    }
    uint32_t DrawnAt(SPoint pixel)
    {
        screen.OnUpdate();
        // Spreads the viewport over the whole host between two updates, as other drawing might.
        // The picture then also covers an update that finds the viewport changed since the last
        // one.
        Renderer().SetViewport(host.viewport, host.viewport);
        screen.OnUpdate();
        Renderer().BeginFrame();
        Renderer().RenderFrame();
        Renderer().EndFrame();
        return area.ColorAt(pixel);
    }

    TestWorld area;
    CConfigData config;
    SGameItems items;
    TestUiHost host;
    // Declared last and so destroyed first, while the host, the items and the world it refers to
    // still exist.
    ModelScreen screen;
};

TEST_F(ViewScreen, EndsAHuntShowsItsModelAndLeavesTheSessionToTheNextScreen)
{
    area.zone.Save(area.settings.mapPath);
    ASSERT_TRUE(Renderer().StartSession(SSessionType::Hunt, &area.settings));
    Enter();
    EXPECT_EQ(Renderer().GetSessionType(), SSessionType::ModelView);
    EXPECT_EQ(screen.GetWorld().GetActor(0)->m_sName, "Camera");
    EXPECT_TRUE(host.worldPass);
    EXPECT_EQ(DrawnAt({105, 25}), 0x0000FFu);
    EXPECT_NE(DrawnAt({200, 120}), 0x0000FFu);

    // Loaded while the first model view runs and used after the second has begun. The handle must
    // outlast the session it came from.
    const std::unique_ptr<QFMHandle> ofThisSession = Renderer().LoadModel(area.folder.Path() + "Models\\Crate.qfm");
    screen.OnLeave();
    EXPECT_FALSE(host.worldPass || screen.GetCamera() || screen.view.model);
    // A different colour tells the new picture from the old one. No model is created after this
    // entry, so the centre must show the bare background.
    screen.view.clearColor = 0x00FF00;
    screen.OnEnter();
    EXPECT_EQ(DrawnAt({200, 120}), 0x00FF00u);
    EXPECT_GE(ofThisSession->FindGroup("box"), 0);
}

TEST_F(ViewScreen, AnUpdateStopsWhenItsSlideHasSwitchedScreens)
{
    Enter();
    // The cancelled slide is reported after an update and a frame, so it is the second update that
    // leaves the screen and must stop there. The camera has been updated just once in all.
    screen.CancelSlide(false);
    screen.OnUpdate();
    screen.Draw(nullptr);
    screen.OnUpdate();
    EXPECT_EQ(screen.GetCamera(), nullptr);
    EXPECT_EQ(screen.cameraUpdates, 1);
}

TEST_F(ViewScreen, OutlivesItsRenderer)
{
    Enter();
    items.ReleaseRenderer();
    // The renderer is exchanged while the screen is still entered. Leaving must then not rely on
    // the old one.
    items.m_pRenderer = area.MakeRenderer();
    screen.OnLeave();
    Enter();
    EXPECT_NE(DrawnAt({200, 120}), 0x0000FFu);
    // The screen is still entered here, so its destructor runs without a renderer.
    items.ReleaseRenderer();
}

TEST_F(ViewScreen, ALeftDragTurnsTheModelWithinItsLimits)
{
    SActor& model = Enter();
    // Yaw may go 45 to either side of 180, from 135 to 225. Pitch stops at 50 and at 310, which
    // stands for -50.
    screen.view.yawCentre = 180, screen.view.yawRange = 45, screen.view.pitchCentre = 10, screen.view.pitchRange = 40;
    model.m_vOrientation = {0, 180, 0};
    screen.OnLButtonDown(0, {200, 120});
    // Each pixel from the point of the press turns the model by 0.7 degrees: 10 right and 20 up
    // give a yaw of 173 and a pitch of 14. A move to a negative x is ignored, or its level height
    // would have brought the pitch back to 0. Returning to the start restores both angles.
    const struct {
        SPoint to;
        float pitch, yaw;
    } moves[] = {
        {{210, 100}, 14, 173}, {{400, 0}, 50, 135}, {{50, 300}, 310, 225}, {{-5, 120}, 310, 225}, {{200, 120}, 0, 180},
    };
    for (const auto& move : moves) {
        screen.OnMouseMove(0, move.to);
        EXPECT_NEAR(model.m_vOrientation.x, move.pitch, 0.01f);
        EXPECT_NEAR(model.m_vOrientation.y, move.yaw, 0.01f);
    }
    screen.OnLButtonUp(0, {});

    // A modal screen has another window in front of it, so a drag must not turn the model.
    screen.SetModal(true);
    screen.OnLButtonDown(0, {200, 120});
    screen.OnMouseMove(0, {220, 120});
    EXPECT_NEAR(model.m_vOrientation.y, 180, 0.01f);
}

TEST_F(ViewScreen, AZoomDragPausesTheRotationAndALeftPressEndsIt)
{
    const SActor& model = Enter();
    screen.view.autoRotateCount = 5;
    const auto yawAfterUpdate = [&] {
        screen.OnUpdate();
        return model.m_vOrientation.y;
    };
    EXPECT_EQ(yawAfterUpdate(), 1.0f);

    screen.OnRButtonDown(0, {200, 120});
    // Dragging down widens the view by a quarter of a degree per pixel: 40 pixels lead from 60 to
    // 70. The next move would go far beyond 90 and is held there.
    screen.OnMouseMove(0, {200, 160});
    EXPECT_EQ(screen.GetFov(), 70.0f);
    screen.OnMouseMove(0, {200, 470});
    EXPECT_EQ(screen.GetFov(), 90.0f);
    EXPECT_EQ(yawAfterUpdate(), 1.0f);
    screen.OnRButtonUp(0, {});
    EXPECT_EQ(yawAfterUpdate(), 2.0f);

    // This press lies outside the view rectangle and still ends the rotation for good, unlike the
    // zoom drag, which only pauses it.
    screen.OnLButtonDown(0, {5, 5});
    screen.OnLButtonUp(0, {5, 5});
    EXPECT_EQ(yawAfterUpdate(), 2.0f);
    screen.OnLButtonDblClk(0, {5, 5});
    EXPECT_EQ(screen.GetFov(), 60.0f);
}

TEST_F(ViewScreen, ADefinitionDressesTheModelAndWhatItCarries)
{
    SActor& model = Enter();
    SActor& carried = *screen.GetWorld().CreateActor();
    carried.SetModelName(TestWorld::kCrateFile);
    model.AttachChild(&carried);
    const int box = model.GetModel()->FindGroup("box");

    SObjectDef skin;
    // The directory is put before the file name, and the other key names the model group that gets
    // the texture.
    skin.Set("directory", "Skins");
    skin.Set("box", "Camo.stx");
    screen.LoadModelTextures(&skin);
    // The file does not exist yet. A missing texture must leave the group as it was, and a later
    // attempt must find the file.
    EXPECT_FALSE(model.GetModel()->IsTextureOverridden(box));

    const std::string camo = area.WriteTexture("Skins\\Camo.stx", authoring::Picture(8, 8, authoring::Rgba{0, 99, 0}));
    screen.LoadModelTextures(&skin);
    EXPECT_EQ(model.GetModel()->GetGroupSkin(box), Renderer().LoadTexture(camo));
    // The skin also has to reach the attached actor, which has a model of its own.
    EXPECT_TRUE(carried.GetModel()->IsTextureOverridden(box));

    skin.Set("box", TestWorld::kGrass);
    screen.LoadModelTextures(&skin);
    EXPECT_EQ(model.GetModel()->GetGroupSkin(box), Renderer().LoadTexture(TestWorld::kGrass));
}

// A range whose first day is greater than its last runs over the end of the year. For 300 to 50,
// days 301 and 10 count but 300 and 50 do not, whereas an ordinary range includes both its ends.
TEST(DateRange, OneOverTheYearsEndLeavesOutItsEndDays)
{
    const struct {
        int first, last, day;
        float weight;
    } cases[] = {{300, 50, 10, 1}, {300, 50, 301, 1}, {300, 50, 50, 0}, {300, 50, 300, 0},
                 {50, 300, 50, 1}, {50, 300, 300, 1}, {50, 300, 49, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(WeighDateRange(c.first, c.last, c.day, 0, 0), c.weight) << c.first << " " << c.day;
}

} // namespace
