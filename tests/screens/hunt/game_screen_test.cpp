/*
 * Runs the hunt screen against a game library that the test controls. The library object records
 * the calls it gets, and its state, refusals, errors and properties are set from here, while
 * callbacks reaches into the program the way the library would. Settings such as the game type and
 * the resolution go in before the hunt is entered; after that the tests step, click or type, and
 * compare the recorded calls, the picture, the next screen or the saved hunter file. Handlers put
 * into library.onSessionCommand let the library change its state, throw or report results in the
 * middle of a command.
 */
#include "actors/scene/actor_world.h"
#include "actors/scene/view_model.h"
#include "app/graphics/graphics.h"
#include "app/library/game_library.h"
#include "core/values/object_def.h"
#include "display/fonts/font.h"
#include "hunter/records/hunter_info.h"
#include "hunter/records/hunter_list.h"
#include "input/input_object.h"
#include "models/instance/model_handle.h"
#include "platform/files/file.h"
#include "tests/screens/hunt/hunt_fixture.h"
#include "world/renderer/parser.h"
#include "world/session/renderer_context.h"

#include <optional>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

namespace {

using enum SLayoutRequest;

class GameScreen : public HuntTest {
protected:
    // They get the indices 0 to 3.
    static void NameActions()
    {
        // The index is the first number of a recorded DoCommand: 0 is use, 1 look, 2 drag and 3
        // buttons. The order of this list therefore fixes what the tests below expect.
        const std::pair<const char*, int> actions[] = {{"use", 4}, {"look", 5}, {"drag", 7}, {"buttons", 8}};
        for (const auto& [name, value] : actions)
            Items().m_pActions->Set(name, value);
    }

    // The cursor and a text in the global font, on a plain ground.
    static std::vector<uint32_t> DrawFontAndCursor()
    {
        SGraphics& display = Hub().GetGraphics();
        display.GetBackSurface()->Clear();
        display.CreateBackDC()->TextOut(30, 2, "a b c");
        display.DrawCursor(false);
        std::vector<uint32_t> colours;
        // Reads the top left 100 by 30 pixels row by row: pixel 130 is (30, 1). The mask drops the
        // bits that are not colour, so two results can be compared as they are. The cursor is part
        // of the result only while the mouse is in that corner.
        for (int pixel = 0; pixel < 100 * 30; ++pixel)
            colours.push_back(display.GetBackSurface()->GetPixels()->ColorAt({pixel % 100, pixel / 100}) &
                              platform::kColorBits);
        return colours;
    }
};

TEST_F(GameScreen, AHuntAt800x600IsEnteredDrawnAndLeft)
{
    game.Step();
    const std::vector<uint32_t> fontAndCursor = DrawFontAndCursor();
    // More than 20 colours show that text and cursor really were drawn. Two blank pictures would
    // be equal too, and the comparisons below would prove nothing.
    ASSERT_GT(std::set(fontAndCursor.begin(), fontAndCursor.end()).size(), 20u);

    Hub().GetConfig().graphics.gfx_res = {800, 600};
    NameActions();
    UseRealArea();
    Enter();
    // At 800 by 600, xr is 800 and yb is 600. The blue bar then fills y 560 to 600, the overlay's
    // red box spans x 780 to 800, and the button begins at (720, 570). The two colour checks and
    // the click at (730, 578) use points inside these, so they must move along with the layout.
    Show(ShowGame, 1, R"(renderframe(0, 0, xr, yb -40, 60) rect(0, yb -40, xr, yb, 0, 0, 255)
        string("Heads up", 20, yb -30, "Font:Master") imgtile("Interface:Screen rez bkgrnd", xr -128, 0, xr, 64)
        makefontbutton(b, "Font:Master", 0) textbutton(b, "Leave", xr -80, yb -30,"exit"))");
    Show(ShowOverlay, 2, "rect(xr -20, 100, xr, 120, 255, 0, 0) cstring(\"An overlay\", xc, 20)");
    game.Step(3);
    game.SavePng("hunt_800x600");
    EXPECT_EQ(game.Picture().Bounds(), (SRect{0, 0, 800, 600}));
    EXPECT_GT(Hub().GetRendererContext().GetFrameStatistics().opaqueTriangles, 100);
    EXPECT_EQ(ColourAt({400, 590}), kBlue);
    EXPECT_EQ(ColourAt({790, 110}), kRed);
    EXPECT_GT(library.postRenders, 0);
    // The display has changed its size since the first picture, and the global font and the cursor
    // must have survived that.
    EXPECT_EQ(DrawFontAndCursor(), fontAndCursor);

    game.Press(SDL_SCANCODE_F8);
    game.Type("list cmds");
    game.Press(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(game.Dialog());
    game.SavePng("hunt_console");
    game.Press(SDL_SCANCODE_F8);

    EXPECT_THAT(library.calls, IsEmpty()) << "keys typed into the console reached the game";

    // Both lie outside the 640 x 480 of the menus.
    game.ClickAt({700, 500}, host_events::Button::Right);
    EXPECT_THAT(library.calls,
                ElementsAre(MatchesRegex(R"(DoCommand 1 2 500\.00,[0-9.]+,500\.00, 3[0-9.]+,[23][0-9.]+)")));
    game.ClickAt({730, 578});
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    EXPECT_THAT(library.calls, testing::IsSupersetOf({"SessionCommand 5 0", "ReleaseMultiplayer"}));

    // The mouse was last at the Leave button. It has to be back in the corner that
    // DrawFontAndCursor reads, or the cursor would be missing from the comparison below.
    host_events::MoveTo({2, 2});
    game.Step();
    EXPECT_EQ(game.Picture().Bounds(), (SRect{0, 0, 640, 480}));
    EXPECT_THAT(AttachedLayouts(), IsEmpty());
    EXPECT_EQ(DrawFontAndCursor(), fontAndCursor);
    EXPECT_THAT(game.systemBoxes.texts, IsEmpty());
}

TEST_F(GameScreen, TheLibraryGetsItsSettingsAndIsTickedWhileItStarts)
{
    Hub().GetConfig().system.sys_timescale = 12;
    // The start succeeds but leaves the library in Starting. There each step gives it one tick,
    // and a refused tick must not end the hunt. The first three steps make three ticks, and the
    // three steps after the change to Running add none.
    library.onSessionCommand = [&](SSessionCommand command, int) {
        if (command == SSessionCommand::StartSingle)
            library.state = SGameState::Starting;
    };
    library.refused = {SSessionCommand::Tick};
    Items().m_pHuntWorld->m_tCalendar = platform::FromLocalTime({.year = 2003, .month = 11, .day = 7, .hour = 12});
    Enter();
    // The month comes first, and a day below ten gets no leading zero.
    EXPECT_EQ(library.Property("Date"), "11/7/2003");
    EXPECT_EQ(library.Property("GameTimeSpeed"), "12");
    game.Step(3);
    library.state = SGameState::Running;
    game.Step(3);
    EXPECT_EQ(library.Count("SessionCommand 4 0"), 3);
}

TEST_F(GameScreen, ARefusedStartShowsItsStepAndGoesBack)
{
    Hub().GetConfig().graphics.gfx_res = {800, 600};
    const struct {
        SGameType type;
        SSessionCommand command;
        const char* error;
        const char* text;
        SScreenId next;
    } cases[] = {
        {SGameType::OnlineHost, SSessionCommand::StartHost, "", "(Session_Init_Host)\nUnknown error occured.",
         SScreenId::MultiMain},
        {SGameType::OnlineGuest, SSessionCommand::StartJoin, "Full", "(Session_Init_Join)\nFull", SScreenId::MultiMain},
        {SGameType::Daily, SSessionCommand::StartSingle, "No map", "(Session_Init_Single)\nNo map",
         SScreenId::HuntSettings},
    };
    for (const auto& c : cases) {
        // Going through another screen first makes every turn enter the hunt afresh.
        game.Open(SScreenId::Credits);
        Hub().SetGameType(c.type);
        library.refused = {c.command, SSessionCommand::RenderPass};
        // An empty error must still give the player a reason: the first case expects the general
        // text under the name of the step that failed.
        library.lastError = c.error;
        game.Open(SScreenId::Hunt);
        EXPECT_EQ(game.DialogText(), c.text);

        // The cursor moves from (50, 50) to (150, 50) while the box is open, with steps in between
        // so that both places are drawn. The pixel at (52, 65), close to the first place, must be
        // black once the cursor has gone.
        host_events::MoveTo({50, 50});
        game.Step(2);
        host_events::MoveTo({150, 50});
        game.Step(2);
        game.SavePng("hunt_refused");
        EXPECT_EQ(ColourAt({52, 65}), 0u) << "the cursor leaves a trail";
        game.Answer(kDialogOk);
        EXPECT_EQ(game.ScreenNumber(), c.next);
        // The hunt was to run at 800 by 600, so a refused start must also bring back the size of
        // the menus.
        EXPECT_EQ(Screen().GetRect(), (SRect{0, 0, 640, 480}));
    }
}

TEST_F(GameScreen, TheNextScreenDependsOnTheHuntAndItsTrophies)
{
    const struct {
        SGameType type;
        bool trophy;
        bool deer;
        SScreenId next;
    } cases[] = {
        {SGameType::Daily, false, false, SScreenId::MainMenu},
        {SGameType::Daily, true, true, SScreenId::MainMenu},
        {SGameType::Season, true, false, SScreenId::TrophyRoom},
        {SGameType::Season, false, false, SScreenId::SeasonCalendar},
    };
    for (const auto& c : cases) {
        Hub().SetGameType(c.type);
        Enter();
        Hub().GetCurrentHunter()->m_bLimitsSet = true; // or the calendar would first ask for them
        Hub().GetCurrentHunter()->m_bNewTrophy = c.trophy;
        Hub().GetCurrentHunter()->m_bPlaysAsDeer = c.deer;
        Screen().EndGame();
        // The screen changes in the course of a step and is checked after it.
        game.Step();
        EXPECT_EQ(game.ScreenNumber(), c.next);
    }
}

TEST_F(GameScreen, AStartThatThrowsIsARefusalThatNamesTheLibrary)
{
    // An exception out of the library has to end up as the same kind of refusal as a failed start.
    // Its text stands where the library's last error would, with the library and the called
    // function named before it, and the program goes on running.
    library.onSessionCommand = [](SSessionCommand command, int) {
        if (command == SSessionCommand::StartSingle)
            throw std::runtime_error("No map");
    };
    game.Open(SScreenId::Hunt);
    EXPECT_EQ(game.DialogText(),
              "(Session_Init_Single)\nThe game library VRK3Game.dll failed in SessionCommand:\nNo map");
    game.Answer(kDialogOk);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::HuntSettings);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_THAT(game.systemBoxes.texts, IsEmpty());
}

TEST_F(GameScreen, ASeasonIsSavedOnceAndTakenUpAgain)
{
    Hub().SetGameType(SGameType::Season);
    Enter();
    library.world = "autumn";
    library.properties["TimeHunted"] = "77";
    // The library is Over only once it has been told to end. The first exit therefore saves and
    // sends the command but stays on the hunt screen, and the second one leaves.
    library.onSessionCommand = [&](SSessionCommand command, int) {
        if (command == SSessionCommand::End)
            library.state = SGameState::Over;
    };
    // Removed so that its return can only come from the exit that follows.
    game.folder.Remove("Home/hunter.cfg");
    game.Console("exit");
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Hunt);
    EXPECT_TRUE(game.folder.Has("Home/hunter.cfg"));
    game.Console("exit");
    EXPECT_NE(game.ScreenNumber(), SScreenId::Hunt);
    // Two exits were typed, but the world is saved once and the session is told to end once.
    EXPECT_EQ(library.Count("SaveWorld"), 1);
    EXPECT_EQ(library.Count("SessionCommand 6 0"), 1);

    // With the library emptied, the world and the hunted time can only come back from what the
    // first hunt saved.
    library.world.clear();
    library.properties.clear();
    Hub().SetGameType(SGameType::Season);
    Enter();
    EXPECT_EQ(library.world, "autumn");
    EXPECT_EQ(library.Property("TimeHunted"), "77");
}

TEST_F(GameScreen, EveryHuntIsSavedWithWhatItsEndBrings)
{
    for (const SGameType type : {SGameType::Daily, SGameType::Tournament}) {
        Hub().SetGameType(type);
        Enter();
        // The results arrive while the End command is still running, so the hunter must be saved
        // after it, or the file would lack them. The object lives only until this handler returns,
        // and the program has to take what it needs during the callback.
        library.onSessionCommand = [&](SSessionCommand command, int) {
            SClientConnect results;
            results.m_Values.Set("NextIdentUnique", 41);
            if (command == SSessionCommand::End)
                callbacks.storeHuntResults(&results);
        };
        game.folder.Remove("Home/hunter.cfg");
        game.Console("exit");
        ASSERT_TRUE(game.folder.Has("Home/hunter.cfg")) << static_cast<int>(type);
        EXPECT_EQ(Hub().LoadHunterFile(true)->GetAt(0)->m_iNextIdentUnique, 41);
    }
}

TEST_F(GameScreen, OnlyAnEndedHuntIsLeftWhateverTheLibrarysState)
{
    Enter();
    // The first value has no name of its own. None of these states may close the screen by itself;
    // that takes the exit below.
    for (const SGameState state : {SGameState{-1}, SGameState::Idle, SGameState::Running}) {
        library.state = state;
        game.Step(3);
        EXPECT_EQ(game.ScreenNumber(), SScreenId::Hunt) << static_cast<int>(state);
    }
    game.Console("exit");
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
}

TEST_F(GameScreen, ExitLeavesASessionOnlyInTheStatesThatAllowIt)
{
    const struct {
        SGameState state;
        bool leaves;
    } cases[] = {
        {SGameState::Idle, true},          {SGameState::SetUpFirst, false}, {SGameState::SetUpEarly, true},
        {SGameState::CursorHidden, false}, {SGameState::SetUpLate, true},   {SGameState::Starting, true},
        {SGameState::SetUpLast, false},    {SGameState{8}, false},          {SGameState::PastRunning, true},
        {SGameState{10}, false},           {SGameState{12}, false},
    };
    for (const auto& c : cases) {
        Enter();
        library.state = c.state;
        // Entering the hunt makes calls of its own, which must not count towards those of the
        // exit. The state is set after Enter for a similar reason: it is the exit that is to meet
        // it.
        library.calls.clear();
        game.Console("exit");
        EXPECT_EQ(library.Count("SessionCommand 6 0"), c.leaves ? 1 : 0) << static_cast<int>(c.state);
        EXPECT_EQ(library.Count("SessionCommand 5 0"), 0) << static_cast<int>(c.state);
    }
}

// A box in mid-hunt would stop the hunt: a trophy that cannot be saved at once waits for the end of the
// hunt, which tells of the failure, with the mouse free, and leaves the trophy for the next save.
TEST_F(GameScreen, ATrophyThatCannotBeSavedInMidHuntIsToldOfAtTheEnd)
{
    Enter();
    game.folder.Remove("Home/hunter.cfg");
    // The optional lets the full disk end in the middle of the test: reset makes room again while
    // the message box is still open.
    std::optional<platform::ScopedFullDisk> fullDisk(std::in_place, 0);
    SOwningObjectDefList trophies;
    trophies.AddTail(std::make_unique<SObjectDef>())->SetName("Buck");
    game.Do([&] { callbacks.addTrophies(&trophies); });
    EXPECT_EQ(game.DialogText(), "");
    // The callback gave no message, so the dirty flag is the sign that the trophy still waits to
    // be written.
    EXPECT_TRUE(Hub().GetHunterList()->IsDirty());

    // The mouse must be held before the exit, or the check that it is free during the box would
    // pass without anything having freed it.
    Hub().GetInput().Acquire(false);
    game.Console("exit");
    EXPECT_EQ(game.DialogText(), "Failed to create hunter file!\n");
    EXPECT_FALSE(Hub().GetInput().HoldsPointer()) << "the box is answered with the mouse";
    fullDisk.reset();
    game.Answer(kDialogOk);
    // Answering the box does not try again, although there is room by now. The trophy is still in
    // the list, and the next save writes it.
    EXPECT_FALSE(game.folder.Has("Home/hunter.cfg"));
    EXPECT_TRUE(Hub().SaveHunterFile());
    EXPECT_EQ(Hub().LoadHunterFile(true)->GetAt(0)->GetTrophyCount(), 1);
}

TEST_F(GameScreen, ARefusedEndLeavesTheHuntRunningWithAFreeMouse)
{
    Enter();
    // The mouse is taken first, so that the check at the end shows it being given up. The refusal
    // keeps the hunt on the screen but does not take the mouse back.
    Hub().GetInput().Acquire(false);
    library.refused = {SSessionCommand::End};
    game.Console("exit");
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Hunt);
    EXPECT_FALSE(Hub().GetInput().HoldsPointer());
}

TEST_F(GameScreen, ADedicatedServerEndsWithItsHuntOrItsRefusal)
{
    library.properties["ServerDedicated"] = "1";
    Enter();
    Show(ShowEndOverlay, 1, "");
    game.Step(10);
    EXPECT_THAT(library.calls, Contains("SessionCommand 5 0"));
    EXPECT_FALSE(game.IsRunning());

    ASSERT_TRUE(game.Restart());
    // For a dedicated server there is no menu to go back to. A refused start closes the program
    // with an exit code other than zero, and the reason appears in a system box instead of a
    // dialog.
    library.refused = {SSessionCommand::StartSingle};
    game.Open(SScreenId::Hunt);
    EXPECT_FALSE(game.IsRunning());
    EXPECT_NE(game.Stop(), 0);
    EXPECT_THAT(game.systemBoxes.texts, ElementsAre(StartsWith("(Session_Init_Single)")));
}

TEST_F(GameScreen, ZoomingSlowsTheMouseOnlyForAsLongAsItLasts)
{
    // A reference, so the checks in the loop read the live setting. After Restart the input object
    // is asked for anew.
    uint8_t& sensitivity = Hub().GetInput().GetSettings().inp_msensitivity;
    Enter();
    for (const uint8_t chosen : {40, 90}) {
        sensitivity = chosen;
        callbacks.setViewModel(1, -1, nullptr);
        // The second zoom must not divide again: 40 becomes 10 and stays there. Whole numbers lose
        // the rest, as 90 / 4 is 22, so zooming out has to bring back the remembered value; 22
        // times 4 would give 88.
        callbacks.setViewModel(1, -1, nullptr);
        EXPECT_EQ(sensitivity, chosen / 4);
        callbacks.setViewModel(0, -1, nullptr);
        EXPECT_EQ(sensitivity, chosen);
    }
    // Stopping while zoomed may not save the slowed value: after the restart the setting is 90 and
    // not 22.
    callbacks.setViewModel(1, -1, nullptr);
    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(Hub().GetInput().GetSettings().inp_msensitivity, 90);
}

TEST_F(GameScreen, TheViewModelIsTheListedOne)
{
    UseRealArea();
    Enter();
    // setViewModel takes an index into this list as its second argument, so 3 finds this entry,
    // while 99 has none and is refused.
    Items().m_pSoundNames->SetAt(3, {}, "Model_Animal:Deer:WTDoe01");
    const float rectangle[4] = {};
    EXPECT_TRUE(callbacks.setViewModel(2, 3, rectangle));
    const QFMHandle* model = Screen().GetViewModel()->GetModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetActiveGroup(), model->FindGroup("Normal"));
    EXPECT_EQ(model->GetUnitScale(), 16.0f);

    EXPECT_FALSE(callbacks.setViewModel(2, 99, nullptr));
    Show(ShowGame, 1, "renderframe(0, 0, xr, yb)");
    game.Console("exit");
    // Leaving the hunt must clear both the model and the mode, since the view model belongs to the
    // hunt that set it.
    EXPECT_FALSE(Screen().GetViewModel() || Screen().GetViewMode());
}

TEST_F(GameScreen, TheLibraryCanTakeTheMouse)
{
    NameActions();
    Enter();
    callbacks.setMouseMode(kMouseClicksToGame);
    SDataCollection& variables = *Items().m_pClientInfo->m_pVariables;
    Screen().OnLButtonDown(0, {100, 200});
    Screen().OnRButtonDown(0, {100, 200});
    Screen().OnMouseMove(0, {126, 224});
    EXPECT_EQ((SPoint{variables.GetInt(kClientMouseX), variables.GetInt(kClientMouseY)}), (SPoint{100, 200}));

    // The position was stored by the clicks, and the move to (126, 224) did not change it. The -1
    // serves as a mark: moves and releases from here on must leave it standing.
    variables.SetValue(kClientMouseX, -1);
    Screen().OnMouseMove(0, {126, 224});
    Screen().OnLButtonUp(0, {126, 224});
    Screen().OnMouseMove(0, {300, 300});
    Screen().OnRButtonUp(0, {300, 300});
    EXPECT_EQ(variables.GetInt(kClientMouseX), -1);
    // The last number is the sum of the buttons still held, 2 for the left and 8 for the right: 2,
    // then 10 with both down, 8 after the left is released, and 0 at the end. The moves in between
    // add no commands.
    EXPECT_THAT(library.calls, ElementsAre("DoCommand 2 2 100,200,2", "DoCommand 2 2 100,200,10",
                                           "DoCommand 2 2 126,224,8", "DoCommand 2 2 300,300,0"));

    Hub().GetInput().Acquire(false);
    game.Step(2);
    // This press goes through the host's events and not straight to the screen. The button stays
    // down for four steps but is reported once, as the value 8 for the action with index 3.
    host_events::ButtonDown(host_events::Button::Right);
    game.Step(4);
    EXPECT_EQ(library.Count("DoCommand 3 2 8"), 1);
}

TEST_F(GameScreen, ClicksChooseTheStartOnTheMapAndMissTheHud)
{
    NameActions();
    UseRealArea();
    Enter();
    SGraphics::SaveSurfaceBitmap(Hub().GetGraphics().GetBackSurface(), {0, 0, 256, 256}, Hub().GetBasePath(), "map");
    Show(ShowGame, 1, R"(renderframe(0, 0, xr, yb) makebutton(map, "map01.bmp", "map01.bmp") button(map, 100, 50))");
    game.Step(2);
    // The map's corner is at (100, 50) and a pixel stands for 8 units, with z counted from the
    // bottom: (164, 178) is 64 across and 128 down, so x is 512 and z is 2048 - 1024 = 1024. The
    // other two points lie near the edges and are held within 102.4 to 1945.6; (350, 56) would
    // otherwise give 2000 for both.
    for (const SPoint point : {SPoint{164, 178}, {100, 305}, {350, 56}})
        game.ClickAt(point);
    EXPECT_THAT(library.calls, ElementsAre("SetStartPosition 512 0 1024", "SetStartPosition 102.4 0 102.4",
                                           "SetStartPosition 1945.6 0 1945.6"));

    library.calls.clear();
    Items().m_pClientInfo->m_pVariables->SetValue(kClientHud, 1);
    // With the HUD on, y 379 belongs to it and the click is dropped, while y 378 is the last row
    // that still reaches the game. Both points have x 500, to the right of the map, so they cannot
    // set a start position.
    game.ClickAt({500, 379});
    EXPECT_THAT(library.calls, IsEmpty());
    game.ClickAt({500, 378});
    EXPECT_THAT(library.calls, ElementsAre(StartsWith("DoCommand 0 ")));
}

} // namespace
