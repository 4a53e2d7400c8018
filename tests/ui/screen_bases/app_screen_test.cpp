/*
 * Drives an application screen through load, create, enter, update, draw and leave, and checks
 * what each stage leaves behind in its buttons, sounds, tooltips, fonts and display size. The
 * fixture holds a catalogue window as the content and a screen that loads it by group name. Time
 * moves only when a test advances the clock, so slides can be stopped at an exact millisecond.
 * Updates and drawn frames are separate steps, because a slide reports its end, and loops and
 * voices begin, only once a frame has been drawn.
 */
#include "ui/screen_bases/app_screen.h"

#include "platform/window/desktop.h"
#include "tests/support/screen_fixture.h"
#include "ui/controls/button_text_list.h"
#include "ui/controls/text_ctrl.h"
#include "ui/screen_bases/menu_buttons.h"

namespace {

// The overridden getters hand out whatever a test has put into the public fields, so one class can
// play several different screens. The fields are views, which is enough here because the tests
// assign string literals.
class MenuScreen : public SAppScreen {
public:
    using SAppScreen::m_bVoiceNoRepeat;

    std::string_view GetScreenGroup() const override { return "Menu"; }
    std::string_view GetAmbientSound() const override { return ambient; }
    std::string_view GetMusic() const override { return music; }
    VoiceList GetVoiceList() const override { return voices; }
    // Stores the current state instead of just true, so the end of a slide in sets the flag back
    // to false.
    void OnSlideDone() override { slidOut = HasSlidOut(); }
    int OnNotify(int id, int code) override
    {
        if (code == kNotifyClick && IsMenuButton(id))
            clicks.push_back(id);
        return 0;
    }

    std::string_view ambient, music;
    std::vector<std::string_view> voices;
    std::vector<int> clicks;
    bool slidOut = false;
};

class AppScreen : public HostedWindowTest {
protected:
    AppScreen()
    {
        // Each button starts at its own resting place: 1000 at a top of 131, 1010 at 170 and 2010
        // at 415. The slide tests count from these tops.
        for (const int id : {1000, 1010, 1020, 2010})
            content.CreateChild<SButton>(GetMenuButtonRect(id, 25, GetMenuButtonSlideStart(id)), id);
        SetRoot(screen);
    }

    // Loading comes first because the later steps work on the loaded content. ASSERT_TRUE leaves
    // only this helper when it fails; the calling test goes on.
    void Open(MenuScreen& opened)
    {
        ASSERT_TRUE(opened.LoadScreen());
        opened.CreateScreen(SRect::At({}, kScreenSize), nullptr);
        opened.OnEnter();
    }
    // Updates before it draws, as a running frame would. With no argument the clock stands still,
    // which gives a slide a frame without moving it further.
    void Pass(uint32_t milliseconds = 0)
    {
        m_Clock.Advance(milliseconds);
        screen.OnUpdate();
        DrawFrame();
    }
    void FinishSlide()
    {
        // The first pass brings the buttons to their end, the second lets an update see them there
        // and draws that, and the third lets the screen report the slide as done.
        Pass(300);
        Pass();
        Pass();
    }
    int TopOf(int id) const { return screen.FindControl(id)->GetRect().top; }
    std::string TipOf(int id) const { return screen.GetToolTipControl()->GetTip(screen.FindControl(id)); }

    // The one that plays, which is then stopped.
    std::string_view TakePlaying(std::initializer_list<std::string_view> references)
    {
        // The order of the references decides which is returned when several play. Stopping the
        // sound means that the next call finds only what was started since. When none plays, the
        // result is an empty view.
        for (const std::string_view reference : references)
            if (IsPlaying(reference) && BufferOf(reference).Stop())
                return reference;
        return {};
    }

    SScreen& content = AddCatalogWindow<SScreen>(SResourceKind::Screen, "Menu", "Main", {0, 0, 640, 480});
    MenuScreen screen;
};

TEST_F(AppScreen, ButtonsSlideOutIn300MillisecondsDisabledMeanwhileAndWorkAgainAfterwards)
{
    AddCatalogSounds({"Interface:ms-interface-down", "Interface:ms-interface-up", "Interface:ms-mouseclick01"});
    Open(screen);
    screen.FindControl(1020)->Enable(false);

    screen.SlideOut(SSlideMode::MenuButtons);
    // The up sound is asked about first, so getting the down sound also proves that the up sound
    // is not playing.
    EXPECT_EQ(TakePlaying({"Interface:ms-interface-up", "Interface:ms-interface-down"}), "Interface:ms-interface-down");
    Pass(150);
    // Button 1000 travels from 131 to 480, which is 349 pixels. After 150 of 300 milliseconds it
    // has done half of that, rounded down to 174. Button 2010 moves by the same 174 from 415, so
    // the column keeps its spacing.
    EXPECT_EQ(TopOf(1000), 131 + 174);
    EXPECT_EQ(screen.FindControl(2010)->GetRect(), SRect::At({25, 415 + 174}, {58, 36}));
    Click(*screen.FindControl(1000));
    EXPECT_TRUE(screen.clicks.empty());

    Pass(150);
    EXPECT_EQ(TopOf(1000), 480);
    // Updates alone must not end the slide, however many there are: the buttons stand at their
    // end, but OnSlideDone has to wait for the next drawn frame.
    screen.OnUpdate();
    screen.OnUpdate();
    EXPECT_FALSE(screen.slidOut) << "the end has not been drawn yet";
    DrawFrame();
    screen.OnUpdate();
    EXPECT_TRUE(screen.slidOut);

    screen.SlideIn(SSlideMode::MenuButtons);
    EXPECT_TRUE(IsPlaying("Interface:ms-interface-up"));
    FinishSlide();
    EXPECT_FALSE(screen.slidOut);
    EXPECT_EQ(TopOf(1010), 170);
    // Button 1020 was disabled before the slide and has to stay so afterwards. That is why its
    // click is missing from the expected list.
    for (const int id : {1000, 1020, 2010})
        Click(*screen.FindControl(id));
    EXPECT_EQ(screen.clicks, (std::vector{1000, 2010}));
    EXPECT_TRUE(IsPlaying("Interface:ms-mouseclick01"));
}

TEST_F(AppScreen, AnInterruptedSlideStillGivesTheButtonsBack)
{
    Open(screen);
    screen.SlideOut(SSlideMode::MenuButtons);
    Pass(100);
    // The buttons are already disabled when this second slide begins. They must still come back
    // enabled, so the state from before the first slide is the one that counts.
    screen.SlideIn(SSlideMode::MenuButtons);
    FinishSlide();
    EXPECT_TRUE(screen.FindControl(1000)->IsEnabled());

    screen.SlideOut(SSlideMode::MenuButtons);
    // Cancelling puts the buttons back at their resting place at once, yet the slide still counts
    // as one that went out and is reported after the usual frames.
    screen.CancelSlide(false);
    Pass();
    Pass();
    EXPECT_TRUE(screen.slidOut);
    EXPECT_EQ(TopOf(1000), 131);
    EXPECT_TRUE(screen.FindControl(1000)->IsEnabled());

    screen.SlideIn(SSlideMode::MenuButtons);
    // Leaving in the middle of a slide has to enable the buttons too, since no later update would
    // do it.
    screen.OnLeave();
    EXPECT_TRUE(screen.FindControl(1000)->IsEnabled());
}

TEST_F(AppScreen, WorksWithoutContentOrSessionContainer)
{
    // A screen with neither items nor content must survive every stage. With nothing to move, its
    // slide is over after one update.
    m_Host.items = nullptr;
    SAppScreen bare;
    EXPECT_FALSE(bare.LoadScreen());
    bare.CreateScreen(SRect::At({}, kScreenSize), nullptr);
    bare.OnEnter();
    bare.SlideOut(SSlideMode::ListMenu);
    bare.OnUpdate();
    bare.Draw(&m_Target);
    EXPECT_TRUE(bare.HasSlidOut());
    bare.OnLeave();
}

TEST_F(AppScreen, LoopsStartAtTheFirstFrameAndPlayOnIntoAScreenThatSharesThem)
{
    AddCatalogSounds({"Ambient:birds", "Music:menu", "Music:trophies", "Interface:ms-mouseclick01"});
    MenuScreen next;
    // Both screens name the same ambient loop but different music, so the change of screens should
    // keep the first and replace the second.
    screen.ambient = next.ambient = "Ambient:birds";
    screen.music = "Music:menu";
    next.music = "Music:trophies";
    Open(screen);
    EXPECT_FALSE(IsPlaying("Music:menu"));
    DrawFrame();
    EXPECT_TRUE(IsPlaying("Music:menu"));

    // Moves the play position on. A position above zero after the change then shows that the
    // ambient loop was not started afresh.
    m_Output.Render(2000);
    screen.OnLeave();
    Open(next);
    next.Draw(&m_Target);
    uint32_t position = 0;
    EXPECT_TRUE(IsPlaying("Ambient:birds") && BufferOf("Ambient:birds").GetCurrentPosition(position));
    EXPECT_GT(position, 0u);
    EXPECT_FALSE(IsPlaying("Music:menu"));
    EXPECT_TRUE(IsPlaying("Music:trophies"));

    next.StopMusic();
    EXPECT_FALSE(IsPlaying("Music:trophies"));
    // Drawing starts the loops that are not playing, so music stopped by hand returns with the
    // next frame.
    next.Draw(&m_Target);
    EXPECT_TRUE(IsPlaying("Music:trophies"));
    // With the music setting at zero, StartMusic does not merely decline to start: it also
    // silences the music that plays.
    m_Config.sound.snd_music = 0;
    next.StartMusic();
    EXPECT_FALSE(IsPlaying("Music:trophies"));

    next.ReleaseUnsharedSounds();
    EXPECT_FALSE(BufferOf("Ambient:birds").IsLoaded());
    EXPECT_TRUE(BufferOf("Interface:ms-mouseclick01").IsLoaded());
}

TEST_F(AppScreen, TheEntryVoiceAvoidsRepeatsAndEndsWithTheVisit)
{
    AddCatalogSounds({"Voice:a", "Voice:b"});
    screen.voices = {"Voice:a", "Voice:b"};
    screen.m_bVoiceNoRepeat = true;
    Open(screen);
    // One whole visit, returning what was heard. The shown-before flag is set after OnEnter and
    // before the frame, because the voice is chosen when the frame is drawn. The voice must be
    // silent again once the screen is left.
    const auto visit = [&](bool shownBefore = false) {
        screen.OnEnter();
        screen.SetShownBefore(shownBefore);
        DrawFrame();
        const std::string_view heard = IsPlaying("Voice:a") ? "a" : IsPlaying("Voice:b") ? "b" : "";
        screen.OnLeave();
        EXPECT_FALSE(IsPlaying("Voice:a") || IsPlaying("Voice:b"));
        return heard;
    };

    const std::string_view first = visit();
    // With two voices and no repeats the visits must alternate: i = 0 hears the other voice, i = 1
    // the first again, and so on.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(visit() == first, i % 2 == 1);
    // A single voice has no alternative, so it repeats in spite of the flag.
    screen.voices = {"Voice:a"};
    EXPECT_EQ(visit(), "a");
    EXPECT_EQ(visit(), "a");
    EXPECT_EQ(visit(true), "");
    m_Config.system.sys_activatesound = 0;
    EXPECT_EQ(visit(), "");
}

TEST_F(AppScreen, VoiceGroupsFollowTheGenderAndAlternate)
{
    const std::initializer_list<std::string_view> all = {"Voice:m1", "Voice:m2", "Voice:f"};
    AddCatalogSounds(all);
    // The part before the underscore names the group and the part after it the gender, both
    // regardless of case. The first two lines therefore fill one group.
    screen.AddVoice("Hello_male", "Voice:m1");
    screen.AddVoice("hello_MALE", "Voice:m2");
    screen.AddVoice("Hello_female", "Voice:f");
    Open(screen);
    const auto say = [&](bool male) {
        // The gender is a static member shared by all screens, so it is set again for each call.
        SAppScreen::s_bMaleHunter = male;
        screen.PlayVoice("hello", true);
        return TakePlaying(all);
    };

    const std::string_view first = say(true);
    // Two calls must use both male voices in either order, and the third call comes round to the
    // first again.
    EXPECT_EQ(std::set({first, say(true)}), (std::set<std::string_view>{"Voice:m1", "Voice:m2"}));
    EXPECT_EQ(say(true), first);
    EXPECT_EQ(say(false), "Voice:f");
    screen.OnLeave();
    EXPECT_EQ(say(false), "");
}

TEST_F(AppScreen, ToolTipsComeFromTheLibraryByGroup)
{
    SObjectDef& tips = *m_Objects.AddTail(std::make_unique<SObjectDef>());
    tips.SetName("ToolTips");
    // A key is the screen's group, then the optional tooltip group, then the control's id. The key
    // itself is case-sensitive, so menu1020 gives button 1020 no tip, and an id without a control
    // is passed over.
    tips.Set("Menu1000", "hunter");
    tips.Set("MenuSeason1010", "season");
    tips.Set("menu1020", "another case");
    tips.Set("Menu77", "made later");
    tips.Set("Menu4", "no such control");
    SButton& pattern = AddCatalogWindow<SButton>(SResourceKind::Button, "Common", "ButtonList", {});
    pattern.AddResourceKey(AddCatalogImage("Common", "face", Solid('R', {9, 5})).GetKey());

    screen.AddToolTipGroup("Season");
    Open(screen);
    EXPECT_EQ(TipOf(1000), "hunter");
    EXPECT_EQ(TipOf(1010) + TipOf(1020), "");
    // Selecting a group ignores case and adds its tips to those of the screen's own group, which
    // stay.
    screen.SelectToolTipGroup("SEASON");
    EXPECT_EQ(TipOf(1000) + TipOf(1010), "hunterseason");

    const SButtonTextList* made = screen.CreateListButton(77, 300, 200, 10, 2, 93, 15);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetResourceCount(), 1);
    // Button 77 was made after the tips had been handed out, so the group has to be shown again to
    // reach it.
    screen.ShowToolTipGroup("Menu");
    EXPECT_EQ(TipOf(77), "made later");
    DrawFrame();
    // The new button takes its size from the 9 by 5 image of the pattern button, which gives 45
    // pixels.
    EXPECT_EQ(made->GetRect(), SRect::At({300, 200}, {9, 5}));
    EXPECT_EQ(CountPixels('R', made->GetRect()), 45);

    screen.SlideOut(SSlideMode::MenuButtons);
    EXPECT_EQ(TipOf(1000) + TipOf(1010) + TipOf(77), "");
    m_Config.system.sys_tooltips = 0;
    screen.OnEnter();
    EXPECT_EQ(TipOf(1000), "");
}

TEST_F(AppScreen, TheContentsFontsGetTheirSurfacesAndTheScreensOwnAreGivenBack)
{
    AddCatalogFont("Font", "GlobalFont1", 'G');
    content.CreateChild<STextCtrl>({300, 10, 400, 30}, 5, 0, "x")
        .AddResourceKey(AddCatalogFont("Font", "small", 'R').GetKey());
    {
        // The inner scope destroys the screen while the content lives on. One of the two fonts
        // leaves the host, and the content is detached with its four buttons and the text control
        // intact.
        MenuScreen other;
        Open(other);
        other.Draw(&m_Target);
        EXPECT_GT(CountPixels('R'), 0);
        EXPECT_EQ(m_Host.fonts.size(), 2u);
    }
    EXPECT_EQ(m_Host.fonts.size(), 1u);
    EXPECT_EQ(content.GetParent(), nullptr);
    EXPECT_EQ(content.GetChildren().size(), 5u);
}

TEST_F(AppScreen, FitsTheDisplayToTheResolutionAndRestartsItOnlyForAChange)
{
    Open(screen);
    const SSize huge{9000, 9000};
    // The wanted size counts only without software drawing and without a dedicated server;
    // otherwise the standard size is used. A window is also held to the work area, whereas full
    // screen takes even 9000 by 9000.
    const struct {
        SSize wanted;
        int software, dedicated, fullScreen;
        SSize expected;
    } cases[] = {
        {{800, 600}, 0, 0, 0, {800, 600}},
        {{800, 600}, 1, 0, 0, kScreenSize},
        {{800, 600}, 0, 1, 0, kScreenSize},
        {huge, 0, 0, 0, platform::WorkArea().GetSize()},
        {huge, 0, 0, 1, huge},
    };
    for (const auto& c : cases) {
        m_Config.graphics.gfx_res = c.wanted;
        m_Config.graphics.gfx_software = c.software;
        m_Config.system.sys_fullscreen = c.fullScreen;
        m_Host.properties["ServerDedicated"] = c.dedicated;
        m_Host.displayRestarts = 0;
        screen.FitToDisplay();
        EXPECT_EQ(m_Host.displaySize, c.expected);
        EXPECT_EQ(content.GetRect(), SRect::At({}, c.expected));

        screen.RestoreSize640x480();
        EXPECT_EQ(screen.GetRect(), SRect::At({}, kScreenSize));
        // Two restarts are one for fitting and one for going back. When the fitted size is already
        // the standard one, neither call restarts the display.
        EXPECT_EQ(m_Host.displayRestarts, c.expected == kScreenSize ? 0 : 2);
    }
}

} // namespace
