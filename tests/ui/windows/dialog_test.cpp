/*
 * Runs modal dialogs on a real message queue and checks how they end, what they block and which
 * image atlas they draw from. A modal call blocks, so a test posts its input beforehand or from
 * the idle callback, which runs while the loop has nothing else to do. That callback also ends a
 * dialog that would otherwise never return. Dialogs can run inside one another, and each has to
 * put back the atlas, the parent and the focus it changed.
 */
#include "ui/windows/dialog.h"

#include "platform/window/message_queue.h"
#include "tests/support/window_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit_box.h"
#include "ui/windows/image_atlas.h"

#include <optional>

using host_events::Button;

namespace {

// Runs the loop for a dialog that lies inside it.
class FramingDialog : public SDialog {
public:
    using SDialog::RunModalLoop;
};

} // namespace

// A dialog with the buttons 1 and 2 over the screen. It gives up when nothing has ended it in time.
class Dialog : public WindowTest {
protected:
    static constexpr int kGaveUp = 99;
    // Screen positions: less the dialog's corner at 100, 100 they become 10, 10 in the first
    // button and 60, 10 in the second.
    static constexpr SPoint kOnOk{110, 110};
    static constexpr SPoint kOnCancel{160, 110};

    Dialog()
    {
        m_Dialog.Create(0, {100, 100, 300, 200}, &m_Screen, 50);
        m_Dialog.CreateChild<SButton>({0, 0, 40, 20}, kDialogOk);
        m_Dialog.CreateChild<SButton>({50, 0, 90, 20}, kDialogCancel);
        // The test's function runs before the count goes up, so it sees 0 in the first pass. Every
        // tenth pass gives up, which means that a dialog nobody ends runs the function exactly ten
        // times.
        m_Dialog.SetIdleCallback([this](SDialog* dialog, int32_t) {
            m_WhileRunning();
            if (++m_iIdleCalls % 10 == 0)
                dialog->EndDialog(kGaveUp);
        });
    }

    SDialog m_Dialog;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> m_WhileRunning = [] {};
    int m_iIdleCalls = 0;
};

TEST_F(Dialog, EndsWithWhatTheUserDid)
{
    const struct {
        std::function<void()> act;
        int result;
    } cases[] = {
        {[] { host_events::Tap(SDL_SCANCODE_RETURN); }, kDialogOk},
        {[] { host_events::Tap(SDL_SCANCODE_ESCAPE); }, kDialogCancel},
        {[] { host_events::Click(kOnOk); }, kDialogOk},
        {[] { host_events::Click(kOnCancel); }, kDialogCancel},
        {[] { host_events::Click(kOnOk, Button::Right); }, kGaveUp},
        {[] { host_events::Tap(SDL_SCANCODE_A); }, kGaveUp},
    };
    for (const auto& c : cases) {
        // Gives each case its full ten passes again.
        m_iIdleCalls = 0;
        // The screen has the focus when the dialog opens. The keys must go to the dialog all the
        // same, which the last check of the test confirms.
        m_Screen.SetFocus();
        c.act();
        EXPECT_EQ(m_Dialog.DoModal(&m_Target), c.result) << "case " << &c - cases;
        EXPECT_EQ(WindowFramework().focus, nullptr);
    }
    EXPECT_TRUE(m_Screen.keys.empty());
}

TEST_F(Dialog, AQuitCancelsItAndIsPostedAgain)
{
    host_events::PressCloseButton();
    // The loop uses up the quit message, so it has to post another for the loop outside, which
    // would otherwise go on running.
    EXPECT_EQ(m_Dialog.DoModal(&m_Target), kDialogCancel);
    const auto next = platform::Messages().Take();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id, platform::MessageId::Quit);
}

TEST_F(Dialog, BlocksItsParentAndIdlesOnceInTwoMilliseconds)
{
    m_Screen.CreateChild<SButton>({0, 0, 40, 20}, 7);
    std::vector<uint32_t> ticks;
    m_WhileRunning = [&] {
        EXPECT_TRUE(m_Screen.IsModal());
        ticks.push_back(platform::Ticks());
    };
    // Hits the screen's own button, which must stay silent because the dialog has made the screen
    // modal.
    host_events::Click({5, 5});
    m_Dialog.DoModal(&m_Target);
    EXPECT_FALSE(m_Screen.IsModal());
    EXPECT_EQ(m_Screen.TakeNotifications(), Notifications{});
    // The ten passes have nine gaps of two milliseconds between them, 18 in all.
    EXPECT_EQ(ticks.back() - ticks.front(), 2 * (ticks.size() - 1));
}

TEST_F(Dialog, EachWindowDrawsFromItsOwnAtlasAlsoUnderASecondDialog)
{
    m_Screen.CreateChild<SButton>({}, 7).AddResource(MakeImage("RmR"), true);
    PackImages();
    const auto ownAtlas = m_Target.CreateOffscreenDC(50, 50);
    const auto background = m_Target.CreateOffscreenDC(50, 50);
    m_Dialog.FindChildById(kDialogOk)->AddResource(MakeImage("GmG"));
    m_Dialog.AddResource(MakeImage("YYYYm"));
    m_Dialog.SetSurface(ownAtlas.get());
    m_Dialog.SetBackgroundTarget(background.get());
    // Only the drawing moves: the dialog at y = 100 appears at y = 1, while its rectangle stays as
    // it was.
    m_Dialog.SetDrawOffset({0, -99});

    SDialog second;
    second.SetParent(&m_Screen);
    m_WhileRunning = [&] {
        // Posted before the inner call, so the second dialog takes the key and the first one goes
        // on running.
        host_events::Tap(SDL_SCANCODE_RETURN);
        second.DoModal(&m_Target);
        EXPECT_EQ(Shown({0, 0, 3, 1}), "R.R");
        // The button's G.G lies over the dialog's YYYY. The dialog shows through the transparent
        // middle and beyond the button, and the fifth pixel is transparent in the dialog as well.
        EXPECT_EQ(Shown({100, 1, 105, 2}), "GYGY.");
    };
    m_Dialog.DoModal(&m_Target);
    EXPECT_EQ(m_Dialog.GetRect(), (SRect{100, 100, 300, 200}));
    EXPECT_EQ(ImageAtlas().GetSurface(), m_pAtlas.get());

    // Destroying a dialog must restore the atlas only if it has changed it.
    std::make_unique<SDialog>().reset();
    EXPECT_EQ(ImageAtlas().GetSurface(), m_pAtlas.get()) << "a dialog that never ran took it away";
}

TEST_F(Dialog, AFramingDialogEndsWithItsContent)
{
    FramingDialog frame;
    m_Dialog.SetParent(&frame);
    host_events::Tap(SDL_SCANCODE_RETURN);
    // The key ends the content, and the loop of the frame around it has to return the content's
    // result.
    EXPECT_EQ(frame.RunModalLoop(&m_Target, &m_Dialog), kDialogOk);
    platform::Messages().PostQuit();
    EXPECT_EQ(frame.RunModalLoop(&m_Target, &m_Dialog), kDialogCancel);
    EXPECT_FALSE(frame.IsKindOf(SScreen::kClassRecord));
}

TEST_F(Dialog, EnterAndEscapeEndItWhateverHasTheFocus)
{
    m_Dialog.CreateChild<SButton>({100, 0, 140, 20}, 3, kStyleDisabled);
    m_Dialog.CreateChild<SEditBox>({0, 30, 90, 50}, 4, kEditReadOnly);
    m_Dialog.CreateChild<SComboBox>({100, 30, 190, 50}, 5, kComboDropDown);
    m_Dialog.CreateChild<SEditBox>({0, 60, 90, 80}, 6);
    // No control has the id 0; that round gives the focus to the screen underneath instead.
    for (const int id : {3, 4, 5, 6, 0}) {
        for (const auto& [key, result] :
             {std::pair{SDL_SCANCODE_RETURN, kDialogOk}, {SDL_SCANCODE_ESCAPE, kDialogCancel}}) {
            m_iIdleCalls = 0;
            // The id and the key are captured by value, because the stored function outlives the
            // loop variables.
            m_WhileRunning = [&, id, key] {
                // Acts in the first pass only, so a key that is not taken leads to giving up and
                // not to another try.
                if (m_iIdleCalls > 0)
                    return;
                if (SWindow* control = m_Dialog.FindChildById(id))
                    host_events::Click(control->GetRect().Center());
                else
                    m_Screen.SetFocus(); // as a screen underneath may do while the game runs
                host_events::Tap(key);
            };
            EXPECT_EQ(m_Dialog.DoModal(&m_Target), result) << "control " << id;
        }
    }
    EXPECT_TRUE(m_Screen.keys.empty());
}

TEST_F(Dialog, AnImageThatTheScreenSharesShowsRightOnBothAtlasesAlsoWhenOneIsRepacked)
{
    SResource* shared = MakeImage("RmR");
    SWindow& panel = m_Screen.CreateChild<SWindow>({}, 8);
    panel.CreateChild<SButton>({}, 7).AddResource(shared, true);
    m_Dialog.FindChildById(kDialogOk)->AddResource(MakeImage("GGGG"));
    // The same image now belongs to the screen's atlas and to the dialog's own, and must be found
    // in the right one for each window.
    m_Dialog.FindChildById(kDialogCancel)->AddResource(shared);
    SetRoot(panel);
    PackImages();
    const auto ownAtlas = m_Target.CreateOffscreenDC(50, 50);
    m_Dialog.SetSurface(ownAtlas.get());

    std::vector<std::string> shown;
    m_WhileRunning = [&] {
        shown.push_back(Shown({0, 0, 3, 1}) + " " + Shown({100, 100, 104, 101}) + " " + Shown({150, 100, 153, 101}));
        // Repacks the screen's atlas while the dialog runs. The nine passes after it must show the
        // same pixels as the first.
        if (m_iIdleCalls == 0)
            PackImages(); // as when the screen underneath is made current again
    };
    m_Dialog.DoModal(&m_Target);
    EXPECT_EQ(shown, std::vector<std::string>(10, "R.R GGGG R.R"));
}

TEST_F(Dialog, ALoopInsideThatRunsTheSameContentEndsOnlyItself)
{
    FramingDialog outer;
    outer.SetParent(&m_Screen);
    m_Dialog.SetParent(&outer);
    const auto atlas = m_Target.CreateOffscreenDC(50, 50);
    m_Dialog.SetSurface(atlas.get());

    std::optional<int> innerResult;
    int passes = 0;
    outer.SetIdleCallback([&](SDialog* dialog, int32_t) {
        if (++passes > 20)
            dialog->EndDialog(kGaveUp);
        // Starts the inner loop once only. Later passes just wait for Escape to end the outer
        // loop.
        if (innerResult)
            return;
        // The second borrows the content, moves it and gives it up again.
        FramingDialog second;
        // The inner loop changes the parent, surface and rectangle of content that the outer loop
        // is still using. All three have to be back afterwards, and the content must not keep
        // pointing to the second dialog, which dies with this callback.
        m_Dialog.SetParent(&second);
        m_Dialog.SetSurface(nullptr);
        m_Dialog.SetRect({0, 0, 10, 10});
        host_events::Tap(SDL_SCANCODE_RETURN);
        innerResult = second.RunModalLoop(&m_Target, &m_Dialog);
        m_Screen.SetFocus();
        host_events::Tap(SDL_SCANCODE_ESCAPE);
    });
    // Return has ended the shared content for the inner loop. If that result leaked out, the outer
    // loop would return OK here instead of the Cancel from Escape.
    EXPECT_EQ(outer.RunModalLoop(&m_Target, &m_Dialog), kDialogCancel);
    EXPECT_EQ(innerResult, kDialogOk);
    EXPECT_EQ(m_Dialog.GetParent(), &outer);
    EXPECT_EQ(m_Dialog.GetSurface(), atlas.get());
    EXPECT_EQ(m_Dialog.GetRect(), (SRect{100, 100, 300, 200}));
}
