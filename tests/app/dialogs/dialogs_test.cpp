/*
 * Runs the program's dialogs with simulated input and checks their results, their pictures and the
 * state they leave behind. Since a modal dialog does not return until it ends, the tests drive it
 * from inside its own loop: the window tests queue steps that run one per idle call, and the about
 * box is driven by a timer. Other tests queue the input beforehand. Afterwards they check that
 * focus, screen contents and quit requests are back where they belong.
 */
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/chat_dialog.h"
#include "app/dialogs/command_dialog.h"
#include "app/dialogs/progress_dialog.h"
#include "app/dialogs/transparant_dialog.h"
#include "platform/gpu/present.h"
#include "platform/window/message_queue.h"
#include "tests/support/screen_fixture.h"
#include "ui/controls/button.h"
#include "ui/windows/image_atlas.h"

#include <deque>

namespace {

class ModalDialog : public HostedWindowTest {
protected:
    ModalDialog()
    {
        m_Target.SelectSFont(m_pFont);
        m_Host.onIdle = [this] {
            // A dialog that outstays its script is ended, so that its test fails and does not hang.
            if (steps.empty())
                return platform::Messages().PostQuit();
            // The step is removed after it has run, because the function being executed lives in
            // the queue. A step must therefore not replace the queue itself.
            steps.front()();
            steps.pop_front();
        };
    }

    // One for each idle call.
    std::deque<std::function<void()>> steps;
};

class TransparantDialog : public ModalDialog {
protected:
    // Green with a clear corner, and an OK button that is red and half clear.
    TransparantDialog()
    {
        AddCatalogSounds({"Interface:ms-mouseclick01"});
        // The first pixel of the green picture is swapped for the clear one, which makes the top
        // left corner show what lies beneath.
        content.AddResourceKey(AddCatalogImage("Generic", "box", "m" + Solid('G', {301, 151}).substr(1)).GetKey());
        content.CreateChild<SButton>({10, 10, 12, 11}, kDialogOk)
            .AddResourceKey(AddCatalogImage("Generic", "ok", "Rm").GetKey());
        content.CreateChild<SEditBox>({10, 50, 200, 70}, kEditId);
    }

    static constexpr int kEditId = 110;
    // The initializer runs before the constructor's body, so the body can already add pictures and
    // controls to this window.
    SDialog& content = AddCatalogWindow<SDialog>(SResourceKind::Dialog, "Generic", "Password", {0, 0, 301, 151});
};

TEST_F(TransparantDialog, IsCentredAndKeyedAndCanBeShownAgain)
{
    for (int showing = 1; showing <= 2; ++showing) {
        m_Host.onRender = [&] {
            // While the screen below is drawn, the dialog must not be among its children.
            EXPECT_TRUE(m_Screen.GetChildren().empty());
            DrawFrame();
        };
        steps = {[&] {
                     // The box starts at 170, 165, where its clear corner shows the background.
                     // The button at 10, 10 inside it is thus at 180, 175: one red pixel, then a
                     // clear one with the green of the box.
                     EXPECT_EQ(Shown({169, 164, 172, 167}), "...|..G|.GG");
                     EXPECT_EQ(Shown({180, 175, 182, 176}), "RG");
                     EXPECT_TRUE(m_Screen.IsModal());
                     host_events::Click({180, 175});
                 },
                 [] {}};

        STransparantDialog dialog("Generic", "Password");
        dialog.SetParent(&m_Screen);
        EXPECT_EQ(dialog.DoModal(&m_Target), kDialogOk);
        EXPECT_TRUE(IsPlaying("Interface:ms-mouseclick01"));
        EXPECT_FALSE(dialog.GetParent() || m_Screen.IsModal());
        // The dialog must put the shared image atlas back to the surface it had before.
        EXPECT_EQ(ImageAtlas().GetSurface(), m_pAtlas.get());
        // The counter runs on through both rounds, so it equals the round if each showing redraws
        // the screen once.
        EXPECT_EQ(m_Host.screenRedraws, showing);
    }
}

TEST_F(TransparantDialog, TakesTypingAndThenGivesTheKeysBack)
{
    steps = {[] { host_events::Type("42"); }, [] { host_events::Tap(SDL_SCANCODE_RETURN); }, [] {}};
    STransparantDialog dialog("Generic", "Password");
    dialog.SetParent(&m_Screen);
    dialog.FindControl(kEditId)->SetFocus();
    EXPECT_EQ(dialog.DoModal(&m_Target), kDialogOk);
    EXPECT_EQ(dialog.GetControlText(kEditId), "42");

    // The recorded keys hold just this A, so neither the digits nor Return leaked to the screen
    // during the dialog.
    Tap(SDL_SCANCODE_A);
    EXPECT_EQ(m_Screen.keys, std::vector{static_cast<platform::Key>('A')});
}

TEST_F(TransparantDialog, AQuitRequestCancelsItAndIsNotLost)
{
    // No steps are queued, so the first idle call posts the quit request. The dialog takes it as a
    // cancel and has to leave it in the queue for the program's own loop.
    STransparantDialog dialog("Generic", "Password");
    EXPECT_EQ(dialog.DoModal(&m_Target), kDialogCancel);
    EXPECT_EQ(platform::Messages().Take(), platform::Message{platform::MessageId::Quit});
}

TEST_F(TransparantDialog, OneThatTheCatalogLacksIsCancelledAtOnce)
{
    STransparantDialog dialog("Generic", "Missing");
    dialog.SetControlText(100, "text");
    EXPECT_EQ(dialog.DoModal(&m_Target), kDialogCancel);
    // An idle call would have left a quit request here, so an empty queue shows that the loop
    // never got that far.
    EXPECT_FALSE(platform::Messages().Peek());
}

// The rows that are not empty.
std::vector<std::string> GetPrintedRows(SEditDialog& dialog)
{
    std::vector<std::string> rows;
    for (int row = 0; row < dialog.GetOutput().GetCount(); ++row)
        rows.push_back(dialog.GetOutput().GetString(row));
    std::erase(rows, "");
    return rows;
}

TEST_F(ModalDialog, TheConsoleRunsAndEchoesLinesUntilItsKey)
{
    m_Host.onLine = [](std::string_view line) { return line == "help" ? "some long answer" : ""; };
    const auto enter = [](const char* line) {
        return [line] {
            host_events::Type(line);
            host_events::Tap(SDL_SCANCODE_RETURN);
        };
    };
    // The blank line is neither run nor echoed, and the text still unsent when F8 closes the
    // console is dropped.
    steps = {enter("quiet"), enter(" "), enter("help"),
             [] {
                 host_events::Type("unsent");
                 host_events::Tap(SDL_SCANCODE_F8);
             },
             [] {}};
    // As between two frames.
    SSurfaceDC frame(m_pFrame.get());
    m_Host.frameDC = &frame;

    SCommandDialog console;
    console.SetParent(&m_Screen);
    // At a width of 80 the answer does not fit on one row, hence the two rows expected below.
    console.SetRect({0, 0, 80, 100});
    EXPECT_EQ(console.DoModal(&m_Target), kDialogOk);
    EXPECT_EQ(m_Host.lines, (std::vector<std::string>{"quiet", "help"}));
    EXPECT_EQ(GetPrintedRows(console), (std::vector<std::string>{">quiet ", ">help ", "some long ", "answer "}));

    steps = {[&] { console.Close(); }};
    EXPECT_EQ(console.DoModal(&m_Target), kDialogOk);
    EXPECT_EQ(m_Host.mousePositionsSent, 1);
}

TEST_F(ModalDialog, TheChatBoxPrintsLinesAfterTheSpeakersName)
{
    SChatDialog chat;
    chat.SetParent(&m_Screen);
    // Preparing the box without a modal loop lets the test type into it directly.
    chat.Prepare(&m_Target);
    chat.SetRect({0, 0, 200, 100});
    chat.SetPlayerName("Bob");
    Type("hello");
    Tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(GetPrintedRows(chat), std::vector<std::string>{"Bob> hello "});
    // Chat text must not reach the host as a command line.
    EXPECT_TRUE(m_Host.lines.empty());
}

class SystemDialog : public testing::Test {
protected:
    SystemDialog()
    {
        // Input left by an earlier test could end a dialog too soon. The splash provides the
        // picture that the dialogs draw over and must restore.
        host_events::Reset();
        platform::Surface splash({640, 480});
        splash.Fill(kSplash);
        platform::Present(splash);
    }

    static uint32_t ShownAt(SPoint point)
    {
        return platform::LastPresentedPicture()->ColorAt(point) & platform::kColorBits;
    }

    static constexpr uint32_t kSplash = 0x336699;
};

TEST_F(SystemDialog, TheProgressBarFillsOverTheSplashWhichThenComesBack)
{
    // Both points lie on the bar, on either side of its middle, so 50 percent must colour the left
    // one and leave the right one empty.
    const SPoint barLeft{200, 254};
    const SPoint barRight{440, 254};
    {
        SProgress progress;
        const uint32_t empty = ShownAt(barLeft);
        EXPECT_NE(empty, kSplash);
        EXPECT_EQ(ShownAt({5, 5}), kSplash);
        progress.SetProgress(50);
        EXPECT_NE(ShownAt(barLeft), empty);
        EXPECT_EQ(ShownAt(barRight), empty);
    }
    EXPECT_EQ(ShownAt(barLeft), kSplash);
}

TEST_F(SystemDialog, TheAboutBoxEndsByItsButtonAKeyOrAQuitRequest)
{
    int timerCalls = 0;
    // This click misses the button and is handled first. If it ended the box, the timer would not
    // get its first call, and the count would stay 0.
    host_events::Click({5, 5});
    platform::Messages().SetTimer(1, 5, [&] {
        if (++timerCalls == 1)
            host_events::Click({440, 250});
        else if (timerCalls > 50)
            platform::Messages().PostQuit();
    });
    CAboutDlg().DoModal();
    // The callback refers to a local counter and would go on clicking in the next two boxes, so it
    // has to stop here.
    platform::Messages().KillTimer(1);
    EXPECT_GE(timerCalls, 1) << "a click elsewhere ended it";
    EXPECT_LE(timerCalls, 50);
    EXPECT_EQ(ShownAt({320, 240}), kSplash);

    host_events::Tap(SDL_SCANCODE_ESCAPE);
    CAboutDlg().DoModal();
    // What remains of the key tap is dispatched now, so that the last box can end just by the quit
    // request.
    host_events::DispatchAll();

    platform::Messages().PostQuit();
    CAboutDlg().DoModal();
    EXPECT_EQ(platform::Messages().Take(), platform::Message{platform::MessageId::Quit});
}

} // namespace
