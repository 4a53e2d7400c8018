/*
 * Starts the program with one hunter and lets a test play the library's part: enter a hunt, show
 * layouts through the library's callbacks and read colours off the picture. The handler that
 * UseRealArea installs runs on a session command, so it has to be in place before Enter opens the
 * hunt screen.
 */
#include "tests/screens/hunt/hunt_fixture.h"

#include "actors/scene/actor_world.h"
#include "ui/layout/layout.h"
#include "ui/screen_bases/render_callbacks.h"
#include "world/renderer/parser.h"

namespace {

void LoadArea(const SGameCallbacks& callbacks, SGameItems& items)
{
    items.m_tGameTime = platform::FromLocalTime({.year = 2010, .month = 10, .day = 15, .hour = 12});
    items.m_pHuntWorld->m_tCalendar = items.m_tGameTime;
    SEngineSettings* settings = nullptr;
    callbacks.getEngineSettings(&settings);
    items.m_pRenderer->SetDateRangeCallback(WeighDateRange);
    ASSERT_TRUE(items.m_pRenderer->StartSession(SSessionType::Hunt, settings));

    SActorWorld& world = *items.m_pHuntWorld;
    world.Init(items.m_pRenderer.get(), items.m_pSound.get(), {}, 8);
    SActor* camera = world.CreateActor(false);
    // The camera stands 3 above the height the world gives at (500, 500).
    camera->m_vPosition = {500.0f, static_cast<float>(world.SecondHeight(500.0, 500.0)) + 3.0f, 500.0f};
    world.SetCamera(camera);
}

} // namespace

void HuntTest::SetUp()
{
    ASSERT_TRUE(game.Start());
    game.MakeHunter();
    // At 640 by 480 the middle is (320, 240); the pointer is parked in a corner, away from it.
    Hub().GetConfig().graphics.gfx_res = {640, 480};
    host_events::MoveTo({2, 2});
}

void HuntTest::Enter()
{
    game.Open(SScreenId::Hunt);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::Hunt);
    library.calls.clear();
}

void HuntTest::UseRealArea()
{
    library.onSessionCommand = [this](SSessionCommand command, int) {
        if (command == SSessionCommand::StartSingle)
            LoadArea(callbacks, Items());
    };
}

void HuntTest::Show(SLayoutRequest request, int id, std::string_view script)
{
    Items().m_pClientInfo->m_pLayoutScripts->SetAt(id, {}, script);
    ASSERT_TRUE(callbacks.showLayout(request, id));
}

std::vector<SWindow*> HuntTest::AttachedLayouts() const
{
    std::vector<SWindow*> layouts = Screen().GetContentWindow()->GetChildren();
    // Children of other kinds are dropped, so a test can compare the result with layouts alone.
    std::erase_if(layouts, [](const SWindow* child) { return !child->IsKindOf(SLayout::kClassRecord); });
    return layouts;
}

uint32_t HuntTest::ColourAt(SPoint point) const
{
    // The mask drops alpha, so the result compares directly with kRed, kGreen and kBlue.
    return game.Picture().ColorAt(point) & platform::kColorBits;
}
