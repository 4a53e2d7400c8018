/*
 * Drives the running game to its main menu and checks which hunter is resumed, where Next and Exit
 * lead, and how the hunter's figure is assembled, animated and drawn. The tests act by clicks,
 * injected host events and direct edits of the hunter or the settings, then read back captions,
 * screen numbers, actors and GPU counters. Where a test edits the body or the racks, it opens the
 * screen again or refreshes the figure so that the edit is taken up. The random generator is
 * shared with the game, so the tests of the idle pose reseed it to force a known roll.
 */
#include "input/input_object.h"
#include "platform/gpu/diagnostics.h"
#include "platform/surface/surface.h"
#include "platform/system/random.h"
#include "screens/menus/choice_menus.h"
#include "screens/menus/hunter_figure.h"
#include "tests/screens/menus/menu_test.h"
#include "tests/support/update_site.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace {

using Main = SMainMenuScreen;

class MainMenuScreen : public MenuTest {
protected:
    // Renaming the body is followed by a new opening of the menu, which takes the hunter up
    // afresh. "Buck" and "Stag" need AddDeerBodies first.
    void Wear(std::string_view body)
    {
        Hunter().m_Body.SetName(body);
        game.Open(SScreenId::MainMenu);
    }
    static const SActor& Figure() { return *MainMenu().GetFigure(); }
    // For a person, child 0 is the upper body; for a deer, child 1 is the right rack.
    static const SActor& Child(int index) { return *Figure().GetChildren()->at(index); }
    static bool Plays(const SActor& actor, std::string_view animation)
    {
        // Both halves count: a model that has stopped on the named animation does not play it.
        const QFMHandle& model = *actor.GetModel();
        return model.IsAnimationPlaying() && model.GetCurrentAnimation() == model.FindAnimation(animation);
    }
};

TEST_F(MainMenuScreen, ResumesTheHunterOfExactlyTheLastNameOrElseTheNewest)
{
    ASSERT_TRUE(game.Start());
    game.MakeHunter("Ann");
    game.MakeHunter("Bob");
    // The comparison minds case: "ann" does not find "Ann", so the newest hunter, "Bob", is taken,
    // as it is for an empty name.
    for (const auto& [last, current] : {std::pair{"Ann", "Ann"}, {"ann", "Bob"}, {"", "Bob"}}) {
        game.Open(SScreenId::MainMenu);
        Hub().GetConfig().system.sys_lasthunter = last;
        game.Open(SScreenId::MainMenu);
        EXPECT_EQ(Hunter().m_strName, current) << last;
    }
}

TEST_F(MainMenuScreen, SkillAndKindOfHuntChangeOnlyWithOkAndOutlastExit)
{
    StartAtMainMenu();
    Hunter().m_Bio.m_strNotes = "Up at dawn";
    game.Click(Main::kSkillLevel);
    ChooseRow(2);
    game.Click(Main::kSkillLevel);
    EXPECT_EQ(SelectedEntry(), 2);
    game.SavePng("skill-menu");
    // Row 1 is marked, but the list is left by another button than OK. Row 2 must stand, which the
    // skill in the summary confirms after the restart.
    ClickRow(1);
    game.Click(kListMenuButton3);

    // A kind of hunt set from outside the menu must still be shown as marked when the list opens,
    // here as entry 3.
    Hub().SetGameType(SGameType::OnlineGuest);
    game.Click(Main::kTypeOfHunt);
    EXPECT_EQ(SelectedEntry(), 3);
    game.SavePng("hunt-type-menu");
    ChooseRow(1);
    game.SavePng("main-menu");
    game.Click(Main::kExit);
    EXPECT_FALSE(game.IsRunning());

    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(TextOf(Main::kSummary), "\nAnn\nUp at dawn\n\nAvid Hunter\nTournament Hunt");
}

TEST_F(MainMenuScreen, NextLeadsOnByTheKindOfHuntAndTheBody)
{
    // The deer's row overrides the kind of hunt: "Buck" goes to MultiMain even for a daily hunt,
    // while "Stag" is treated as a person. A running season skips the settings and goes to the
    // calendar. The expected inventory set is 1 in the season rows and 0 in the others.
    const struct {
        SGameType type;
        const char* body;
        bool seasonRunning;
        SScreenId next;
        int set;
    } cases[] = {
        {SGameType::Daily, "Woodsman", false, SScreenId::Equipment, 0},
        {SGameType::Season, "Woodsman", false, SScreenId::HuntSettings, 1},
        {SGameType::OnlineGuest, "Woodsman", false, SScreenId::Equipment, 0},
        {SGameType::Tournament, "Woodsman", false, SScreenId::CoOp, 0},
        {SGameType::Daily, "Buck", false, SScreenId::MultiMain, 0},
        {SGameType::Daily, "Stag", false, SScreenId::Equipment, 0},
        {SGameType::Season, "Woodsman", true, SScreenId::SeasonCalendar, 1},
    };
    // Written before the start, so that the file is in place for whatever reads the folder.
    AddDeerBodies();
    StartAtMainMenu();
    for (const auto& c : cases) {
        // The pointer difference is the row's index, so a failure with "Buck" is reported as 4.
        SCOPED_TRACE(&c - cases);
        Hub().SetGameType(c.type);
        Hunter().m_bSeasonRunning = c.seasonRunning;
        Wear(c.body);
        game.Click(Main::kNext);
        EXPECT_EQ(game.ScreenNumber(), c.next);
        EXPECT_EQ(Hunter().GetInventorySet(), c.set);
        EXPECT_EQ(Hunter().m_bPlaysAsDeer, c.next == SScreenId::MultiMain);
    }
}

TEST_F(MainMenuScreen, OnlyHereCanTheWindowBeClosed)
{
    StartAtMainMenu();
    // With a list open over the menu the close button must do nothing; after OK the same press
    // ends the game. Each press is followed by Settle, so that the game has handled it before the
    // check.
    game.Click(Main::kSkillLevel);
    host_events::PressCloseButton();
    game.Settle();
    ASSERT_TRUE(game.IsRunning());
    game.Click(kListMenuOk);
    host_events::PressCloseButton();
    game.Settle();
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(MainMenuScreen, NotesSixSlotKeysAndFallsBackOnTheMouse)
{
    StartAtMainMenu();
    SInputObjSettings& bindings = Hub().GetInput().GetSettings();
    // Emptying the bindings first makes the ones added below the only ones that can be found.
    bindings.SetCommandCount(0);
    const auto hold = SInputObjCommand::Type::Hold;
    bindings.AddCommand("fire", "", hold, kNoInput, 0);
    // This slot has no key, only mouse button 1, so the name noted for it must be the button's.
    bindings.AddCommand("slotkey0", "", hold, kNoInput, 1);
    // Nine slots are bound in all, 0 to 8, but the last name noted is "5", that of slotkey5: six
    // are kept and the rest ignored.
    for (int slot = 1; slot < 9; ++slot)
        bindings.AddCommand(FormatText("slotkey%d", slot), "", hold,
                            SInputObjSettings::KeyCodeFromBindName(std::to_string(slot)));
    game.Open(SScreenId::MainMenu);
    EXPECT_EQ(Hunter().m_astrSlotKeys.front(), SInputObjSettings::GetMouseButtonDisplayName(1).c_str());
    EXPECT_EQ(Hunter().m_astrSlotKeys.back(), "5");
}

TEST_F(MainMenuScreen, ExitStartsAPendingUpdateInItsOwnFolderUnlessItHasChanged)
{
    const CertificateAuthority authority(game.folder.HostPath("authority"));
    // The tampered round comes first: a "started" left behind by the good round would otherwise
    // hide whether the changed script ran.
    for (const bool tampered : {true, false}) {
        // The script makes its file in whatever folder it runs in, so finding it in the game's
        // folder shows both that it ran and where.
        game.folder.Write("patch.run", "#!/bin/sh\ntouch started\nexit\n");
        authority.Sign(game.folder.HostPath("patch.run"), "Quillfen");
        StartAtMainMenu();
        MainMenu().SetPendingUpdate(game.folder.Path("patch.run"), {authority.AnchorPath(), "Quillfen"});
        // The first line takes ten bytes with its line break, so the space lands at the start of
        // the second. The script would still work; only its bytes differ from what was signed.
        if (tampered)
            game.folder.Write("patch.run", game.folder.Read("patch.run").insert(10, " "));
        game.Click(Main::kExit);
        game.Stop();
        // Blocks until the started script has ended, so that the check does not race with it. When
        // no child process was started it returns at once.
        wait(nullptr);
        EXPECT_EQ(game.folder.Has("started"), !tampered);
    }
}

TEST_F(MainMenuScreen, TheFigureChangesBetweenPersonAndDeer)
{
    AddDeerBodies();
    StartAtMainMenu();
    Wear("Buck");
    EXPECT_TRUE(Plays(Figure(), "chew"));
    EXPECT_FLOAT_EQ(Figure().m_fScale, 0.7f);
    // The hunter has no racks of his own yet, so the body's DefaultRackRight is used. Once his own
    // are set below, they take precedence.
    EXPECT_EQ(Child(1).m_sModelName, "Model_Animal:Racks:Right4");
    EXPECT_TRUE(TextOf(Main::kSummary).starts_with("\nAnn 0 pts\n"));

    Hunter().m_strLeftRack = "Model_Animal:Racks:Left6";
    Hunter().m_strRightRack = "Model_Animal:Racks:Right6";
    game.Do([] { MainMenu().RefreshHunterModel(); });
    EXPECT_EQ(Child(1).m_sModelName, "Model_Animal:Racks:Right6");
    EXPECT_TRUE(Child(1).Has(SActorFlag::Visible));

    SObjectDef person;
    person.Set("LowerBody", "Woodsman\\lower.fmf");
    person.Set("UpperBody", "Woodsman\\upper.fmf");
    EXPECT_TRUE(AssembleHunterModel(MainMenu().GetFigure(), &person, nullptr));
    // The result tells whether models were loaded, not whether the figure is usable: it is false
    // both for a repeat with the same parts and for the missing file below.
    EXPECT_FALSE(AssembleHunterModel(MainMenu().GetFigure(), &person, nullptr)) << "nothing is loaded again";
    EXPECT_FLOAT_EQ(Figure().m_fScale, 1.0f);
    // The rack is hidden, not removed, so the figure keeps its two children.
    EXPECT_FALSE(Child(1).Has(SActorFlag::Visible));

    person.Set("LowerBody", "missing.fmf");
    EXPECT_FALSE(AssembleHunterModel(MainMenu().GetFigure(), &person, nullptr));
    EXPECT_EQ(Figure().GetChildren()->size(), 2u);
}

// What the creation screen has read ahead must be what the figure then loads, or the start waits for nothing.
TEST_F(MainMenuScreen, TheModelsReadAheadAreThoseThatTheFigureLoads)
{
    StartAtMainMenu();
    SObjectDef person, deer, cropped;
    // Both bodies name the same two files, so the species alone decides: two paths for the person,
    // one for the deer.
    for (SObjectDef* body : {&person, &deer}) {
        body->Set("LowerBody", "Woodsman\\lower.fmf");
        body->Set("UpperBody", "Woodsman\\upper.fmf");
    }
    deer.Set("Species", "Whitetail Deer");
    cropped.Set("LowerBody", R"(fhunter1\fhunter_lower.fmf)");
    cropped.Set("UpperBody", R"(fhunter1\fhunter_upper.fmf)");

    // Assembling comes first, because the expected paths are read from the figure itself.
    AssembleHunterModel(MainMenu().GetFigure(), &person, nullptr);
    EXPECT_EQ(GetAssembledModelPaths(person),
              (std::vector<std::string>{Figure().m_sModelName.c_str(), Child(0).m_sModelName.c_str()}));
    AssembleHunterModel(MainMenu().GetFigure(), &deer, nullptr);
    EXPECT_EQ(GetAssembledModelPaths(deer), std::vector<std::string>{Figure().m_sModelName.c_str()});
    // The upper body named as fhunter_upper.fmf is replaced by its cropped variant in the list.
    EXPECT_THAT(GetAssembledModelPaths(cropped)[1], testing::EndsWith(R"(\fhunter1\fhunter_cropped_upper.fmf)"));
}

TEST_F(MainMenuScreen, TheHunterNowAndThenIdlesAndThenStandsAgain)
{
    // These rolls sit on the borders: 87 is the last without an idle, 88 and 90 both give idle1,
    // and 91 begins idle2.
    for (const auto& [roll, idle] : {std::pair{87, ""}, {88, "idle1"}, {90, "idle1"}, {91, "idle2"}, {99, "idle4"}})
        EXPECT_EQ(GetIdleAnimation(roll), idle) << roll;

    uint32_t seed = 0;
    // Looks for a seed whose first roll is 99, the one that gives idle4.
    do
        platform::SeedRandom(++seed);
    while (platform::Random() % 100 != 99);
    StartAtMainMenu();
    ASSERT_TRUE(game.StepUntil([&] {
        // Seeding before every step makes the first roll of each step 99, however many numbers the
        // step before has used.
        platform::SeedRandom(seed);
        return Plays(Figure(), "idle4");
    }));
    EXPECT_TRUE(Plays(Child(0), "idle4"));
    platform::SeedRandom(1);
    // The limit turns a figure that never stands again into a failure instead of an endless loop.
    for (int frame = 0; frame < 10'000 && !Plays(Figure(), "stand"); ++frame)
        UpdateHunterIdlePose(MainMenu().GetFigure(), false);
    EXPECT_TRUE(Plays(Figure(), "stand") && Plays(Child(0), "stand"));
}

// The figure is drawn again only when its picture would change: by a step of its animation, or when the
// player turns it. Between those a frame costs no 3D work, and a moving cursor no read-back.
TEST_F(MainMenuScreen, AtRestTheFigureIsDrawnAsOftenAsItMoves)
{
    StartAtMainMenu();
    game.Wait(500);
    constexpr int kPasses = 60;
    int drawn = 0;
    std::vector<std::vector<uint32_t>> pictures;
    for (int pass = 0; pass < kPasses; ++pass) {
        platform::ResetGpuCounters();
        host_events::MoveTo({400 + pass % 7, 300});
        game.Step();
        const platform::GpuCounters counters = platform::GetGpuCounters();
        // Counts passes that drew anything, not the draws themselves.
        drawn += counters.draws > 0;
        if (counters.draws == 0) {
            EXPECT_EQ(counters.readBacks, 0u) << pass;
        }
        const platform::Surface& shown = game.Picture();
        std::vector<uint32_t> figure;
        // Samples every fourth pixel of the area around the figure, 40 by 90 points, which is
        // enough to notice a movement.
        for (int y = 60; y < 420; y += 4)
            for (int x = 220; x < 380; x += 4)
                figure.push_back(shown.ColorAt({x, y}));
        // Only a change from the picture before adds an entry, so the size tells how often the
        // figure was seen to move.
        if (pictures.empty() || pictures.back() != figure)
            pictures.push_back(std::move(figure));
    }
    EXPECT_LT(drawn, kPasses / 2);
    // Standing, the hunter's sway needs a new picture some seven times a second.
    EXPECT_GE(static_cast<int>(pictures.size()), 5) << "the figure still moves";
    game.SavePng("main-menu-at-rest");

    platform::ResetGpuCounters();
    host_events::MoveTo({300, 200});
    host_events::ButtonDown();
    host_events::MoveTo({340, 200});
    game.Step();
    EXPECT_GT(platform::GetGpuCounters().draws, 0u) << "a turn is drawn at once";
    host_events::ButtonUp();
    game.Step();
}

// "stand" does not loop: on its last key frame there is nothing to blend into, and the figure stands still.
TEST_F(MainMenuScreen, OnTheLastKeyFrameOfItsStandTheFigureIsNotDrawnAgain)
{
    uint32_t seed = 0;
    // The opposite search from the idle test: a first roll below 88 starts no idle, so the stand
    // can run to its end.
    do
        platform::SeedRandom(++seed);
    while (platform::Random() % 100 >= 88);
    StartAtMainMenu();
    const QFMHandle& model = *Figure().GetModel();
    // Positions count from 0, so the last of 30 frames is 29.
    const auto onLastFrame = [&] {
        return Plays(Figure(), "stand") &&
               model.GetFramePosition(kCurrentAnimation) + 1 == model.GetAnimationFrameCount(kCurrentAnimation);
    };
    ASSERT_TRUE(game.StepUntil([&] {
        platform::SeedRandom(seed); // no idle now and then
        return onLastFrame();
    }));
    int passes = 0;
    int drawn = 0;
    for (; passes < 200; ++passes) {
        platform::ResetGpuCounters();
        game.Step();
        // Leaves before counting, so the pass in which the stand begins again is not added to
        // drawn, and its counters remain for the last check.
        if (!onLastFrame())
            break;
        drawn += platform::GetGpuCounters().draws > 0;
    }
    // Without enough passes on the last frame, a count of zero draws would prove nothing.
    EXPECT_GT(passes, 10);
    EXPECT_EQ(drawn, 0);
    EXPECT_GT(platform::GetGpuCounters().draws, 0u) << "the stand begins again, and is drawn";
}

} // namespace
