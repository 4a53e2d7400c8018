/*
 * Runs scripts that create buttons, sliders, edit lines, fields and lists, then operates them with
 * mouse and keyboard. The results are the command lines the host receives, the notifications on
 * the screen and the pixels drawn. A script's conditions are evaluated when a frame is drawn, so a
 * changed string needs a DrawFrame before its effect can be clicked. The later tests are about
 * lifetime: which controls and catalog references survive a new script, and how a command may
 * replace or end the layout it came from.
 */
#include "tests/ui/layout/layout_fixture.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/font_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_ctrl.h"

namespace {

using host_events::Button;

// A button of this kind is 20 x 10 pixels, red at rest and green while pressed or checked.
const std::string kButton = "makebutton(b, Art:red, Art:green) ";
// The first argument is the condition that opens the line, here string 0.
const std::string kChatLine = "edit(str 0, 0, 0, 200, 20, say, Chat:, Font:yellow)";

class ControlItems : public LayoutTest {
protected:
    template <class Control = SWindow>
    Control* Find(int id) const
    {
        return m_pLayout->FindChild<Control>(id);
    }
    size_t CountButtons() const { return m_pLayout->GetResourceList4().size(); }
    bool GameHasKeyboard() { return m_Input.GetKeyboard().IsEnabled(); }
    // The item must be in the catalog, because the result of FindItem is used without a check.
    int References(SResourceKind kind, std::string_view group, std::string_view name) const
    {
        return m_Catalog.FindItem(kind, group, name)->GetRefCount();
    }

    // Gives the condition for a single frame, like a key that is tapped. The line has to stay open
    // after the string is back at 0, until Enter or Escape closes it.
    void OpenLine()
    {
        SetString(0, "1");
        DrawFrame();
        SetString(0, "0");
    }
};

TEST_F(ControlItems, EachButtonRunsItsOwnLineOnce)
{
    m_pLayout->SetIdBase(2000);
    // The first button has its own number, 4, and the next ones count on from it: with the base of
    // 2000 their ids are 2004, 2005 and 2006. The quotes keep the comma inside the second command.
    Show(kButton + "button:4(b, 10, 10, fire) button(b, 40, 10,\"say a, b\") button(b, 70, 10)");
    EXPECT_EQ(CountPixels('R'), 3 * 200);
    EXPECT_EQ(m_Host.screenRedraws, 1);
    EXPECT_EQ(Find(2006)->GetRect(), (SRect{70, 10, 90, 20}));

    Press({15, 15});
    // The green image is seen just when a frame is drawn between press and release.
    DrawFrame();
    EXPECT_EQ(BoundsOf('G'), (SRect{10, 10, 30, 20}));
    Release({15, 15});
    Click({45, 15});
    Click({75, 15});
    Click({15, 15}, Button::Right);
    // The third button has no command and adds no line. The right click runs the first button's
    // command with a prefix and, as the count below shows, does not report a click.
    EXPECT_EQ(TakeLines(), (Lines{"fire", "say a, b", "removeactiveitem fire"}));
    EXPECT_EQ(std::ranges::count(m_Screen.TakeNotifications(), std::pair(2004, kNotifyClick)), 1);
}

TEST_F(ControlItems, AButtonsStateFollowsItsVariables)
{
    Show(kButton + "checkbutton:1(b, 0, 0, go, tip, str 0, str 1, str 2)");
    EXPECT_TRUE(Find(1)->HasClickSound());
    // With all three variables set the button is silent, shows its green image and ignores the
    // click.
    for (const int index : {0, 1, 2})
        SetString(index, "1");
    DrawFrame();
    Click({5, 5});
    EXPECT_FALSE(Find(1)->HasClickSound());
    EXPECT_EQ(ColourAt({5, 5}), 'G');
    EXPECT_EQ(TakeLines(), Lines{});
}

TEST_F(ControlItems, ButtonsThatAppearLaterWorkAndThoseThatAreHiddenDoNot)
{
    // The group is 19 pixels wide and the button in it 20, so "outside" does not fit and its click
    // gives no line in either round.
    Show(kButton + "button(b, 0, 0, first) if(str 0) button:1(b, 30, 0, late) button(b, 60, 0, later) endif "
                   "depth(1) button(b, 90, 0, deep) enddepth group(120, 0, 139, 10) button(b, 0, 0, outside)");
    const auto clickAll = [this] {
        // The frame evaluates the condition again, which shows or hides the two buttons inside it
        // before they are clicked.
        DrawFrame();
        for (const int x : {5, 35, 65, 95, 125})
            Click({x, 5});
        return TakeLines();
    };
    SetString(0, "1");
    EXPECT_EQ(clickAll(), (Lines{"first", "late", "later", "deep"}));
    SetString(0, "0");
    // The button at depth 1 goes on working at level 0.
    m_pLayout->SetLevel(0);
    EXPECT_EQ(clickAll(), (Lines{"first", "deep"}));
}

TEST_F(ControlItems, AButtonWhoseNameChangesLeavesNoGhost)
{
    SetString(0, "b");
    SetString(1, "one");
    Show(kButton + "makebutton(c, Art:quad, Art:quad) buttonr(str 0, 0, 0, str 1)");
    SetString(0, "c");
    SetString(1, "two");
    DrawFrame();
    // The old button, 20 x 10 pixels, covers both points, while the new one answers at just one of
    // them. One left behind would therefore add a second line.
    Click({15, 5});
    Click({1, 1});
    EXPECT_EQ(TakeLines(), Lines{"two"});
}

TEST_F(ControlItems, TheLastRadioButtonStartsCheckedAndGroupsStayApart)
{
    // Without numbers of their own the buttons get the ids 1, 2 and 3. The first is alone in group
    // 1, the others share group 2.
    Show(kButton + "radiobutton(b, 1, 0, 0) radiobutton(b, 2, 20, 0) textradiobutton(b, One, 2, 40, 0)");
    const auto checks = [this] {
        return std::vector{Find<SButton>(1)->IsChecked(), Find<SButton>(2)->IsChecked(), Find<SButton>(3)->IsChecked()};
    };
    EXPECT_EQ(checks(), (std::vector{false, false, true}));
    Click({5, 5});
    Click({25, 5});
    // The click on button 2 clears button 3 in the same group and leaves button 1 checked.
    EXPECT_EQ(checks(), (std::vector{true, true, false}));
}

TEST_F(ControlItems, CaptionsAreDrawnInTheMadeFonts)
{
    AddCatalogFont("Font", "blue", 'B');
    AddCatalogImage("Art", "wide", Solid('R', {60, 20}));
    Show("makebuttonwithfont(w, 1, 2, 0, Art:wide, Font:yellow, 0, Art:wide, Font:blue, 0) textbutton(w, ab, 0, 0)");
    EXPECT_EQ(BoundsOf('Y').left, 4 + 2 + 1);
    Press({5, 5});
    DrawFrame();
    // The pressed state has a font of its own, so the yellow caption has to be gone and not just
    // covered in part.
    EXPECT_EQ(CountPixels('Y'), 0);
    EXPECT_GT(CountPixels('B'), 0);
    Release({5, 5});

    // The name now stands for a button of another class.
    Show("makefontbutton(w, Font:blue, 0, Font:yellow, 0) textbutton(w, abc, 100, 50, go)");
    EXPECT_EQ(BoundsOf('B'), Ink({100, 50}, 3));
    // The earlier button is not kept beside the new one, although both scripts use the same name.
    EXPECT_EQ(CountButtons(), 1u);
    Click({117, 55});
    EXPECT_EQ(TakeLines(), Lines{"go"});
}

TEST_F(ControlItems, ACatalogButtonIsCopiedAndShowsItsToolTip)
{
    auto pattern = std::make_unique<SButton>();
    pattern->AddResourceName("green.bmp");
    m_Catalog.AddItem(std::make_unique<SCatalogItem>(SResourceKind::Button, "Hud", "", "ok"))
        .SetResourceObject(std::move(pattern));
    Show("button(Hud:ok, 50, 50, go, tip)");
    EXPECT_EQ(BoundsOf('G'), (SRect{50, 50, 70, 60}));
    // The layout shows a copy and holds no reference to the catalog's own button.
    EXPECT_EQ(References(SResourceKind::Button, "Hud", "ok"), 0);

    MoveTo({55, 55});
    // The frame before the clock moves lets the button notice the mouse; the tip appears after the
    // pointer has rested for 501 milliseconds.
    DrawFrame();
    m_Clock.Advance(501);
    DrawFrame();
    EXPECT_GT(CountPixels('W'), 0);
    // The tip goes with its button.
    Show("");
    EXPECT_EQ(CountPixels('W'), 0);
}

TEST_F(ControlItems, ASliderRunsItsLineWithThePosition)
{
    Show("makeslider(s, Art:quad, Art:green) slider:1(s, 10, 10, 110, 20, volume, 0, 100, 7, 80)");
    EXPECT_EQ(Find<SSlider>(1)->GetPos(), 80);
    EXPECT_EQ(Find<SSlider>(1)->GetSetting(), 7);
    EXPECT_EQ(BoundsOf('G').left, 10);
    Press({90, 15});
    // The line runs on release, once, with the position under the pointer: 45 - 10 = 35 on a track
    // of 100 pixels for 0 to 100.
    Release({45, 15});
    Click({45, 15}, Button::Right);
    EXPECT_EQ(TakeLines(), Lines{"volume 35"});
}

TEST_F(ControlItems, AnEditLineRunsOnceAPressAndGivesTheKeyboardBack)
{
    Show(kChatLine);
    EXPECT_EQ(CountPixels('Y'), 0);
    OpenLine();
    EXPECT_FALSE(GameHasKeyboard());
    Type("hello");
    DrawFrame();
    // Prompt and text have five letters each. The ink of ten glyphs is a little narrower than ten
    // full cells, hence the comparison with nine.
    EXPECT_GT(BoundsOf('Y').Width(), 9 * kGlyphSize.width); // the prompt and the text
    Tap(SDL_SCANCODE_RETURN);
    DrawFrame();
    EXPECT_EQ(TakeLines(), Lines{"say hello"});
    EXPECT_EQ(CountPixels('Y'), 0);
    EXPECT_TRUE(GameHasKeyboard());

    OpenLine();
    // The line opens empty, without the text that was sent before.
    EXPECT_EQ(Find(1)->GetText(), "");
    Type("oops");
    Tap(SDL_SCANCODE_ESCAPE);
    DrawFrame();
    // Escape drops the typed text and sends a line of its own instead.
    EXPECT_EQ(TakeLines(), Lines{"+exit"});
    EXPECT_EQ(CountPixels('Y'), 0);
    EXPECT_TRUE(GameHasKeyboard());
}

TEST_F(ControlItems, ALineThatStaysOpenIgnoresAHeldEnter)
{
    Show("edit(1, 0, 0, 200, 20, say,\"\", Font:yellow, 0, 0)");
    Type("hi");
    // The first key event is a fresh press, the others are repeats of a held key. This line does
    // not close on Enter, so without the distinction it would be sent again.
    for (const bool repeat : {false, true, true})
        host_events::KeyDown(SDL_SCANCODE_RETURN, repeat);
    Type("x");
    EXPECT_EQ(TakeLines(), Lines{"say hi"});
    DrawFrame();
    EXPECT_FALSE(GameHasKeyboard());
    // The line is still open and holds the keyboard; destroying the layout has to hand it back to
    // the game.
    m_pLayout.reset();
    EXPECT_TRUE(GameHasKeyboard());
}

TEST_F(ControlItems, FieldsAndListsArePlacedAndRunNothing)
{
    // The list control ends at 481, one pixel below the screen, and is therefore hidden.
    Show("editfield:1(0, 0, 99, 20, 1) textfield:2(0, 30, 100, 50, 2, Font:yellow) listbox:3(0, 60, 99, 80) "
         "listctrl:4(0, 90, 99, 481)");
    Find<STextCtrl>(2)->SetText("ab");
    Click({5, 5});
    Type("text");
    Tap(SDL_SCANCODE_RETURN);
    DrawFrame();
    EXPECT_EQ(Find<SEditBox>(1)->GetText(), "text");
    // The text is aligned to the right edge: two glyphs of 6 pixels end at 100 and so start at 88.
    EXPECT_EQ(BoundsOf('Y'), Ink({88, 30}, 2));
    EXPECT_EQ(Find<SListBox>(3)->GetRect(), (SRect{0, 60, 99, 80}));
    EXPECT_FALSE(Find<SListCtrl>(4)->IsVisible());
    EXPECT_EQ(TakeLines(), Lines{});
}

TEST_F(ControlItems, ANewScriptTakesBackWhatItNamesAndDropsTheRest)
{
    const std::string script = kButton + "button:1(b, 0, 0) button:2(b, 30, 0) string(a, 0, 50, Font:yellow) "
                                         "makesprite(s, 0, 0, 0, 0, 0, Art:quad)";
    Show(script);
    // These references do not keep a window alive: they turn null when it is destroyed, which
    // tells a reused window from a new one.
    const SWindowRef first = Find(1);
    const SWindowRef second = Find(2);
    Show(script);
    EXPECT_EQ(Find(1), first.Get());
    EXPECT_EQ(Find(2), second.Get());
    // Showing the script again must not add a second reference to the font.
    EXPECT_EQ(References(SResourceKind::Font, "Font", "yellow"), 1);
    EXPECT_EQ(m_Host.resources.size(), 1u);

    Show("makebutton(b, Art:green, Art:green) button:1(b, 0, 0)");
    // The button with the same id is the same window with other images; what the new script leaves
    // out is destroyed and its references are given back.
    EXPECT_EQ(Find(1), first.Get());
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(References(SResourceKind::Font, "Font", "yellow"), 0);
    EXPECT_EQ(References(SResourceKind::Image, "Art", "red"), 0);
    EXPECT_TRUE(m_Host.resources.empty());

    // Nothing names its image any more, so the button goes too.
    Show("if(str 0 == 0) button(b, 0, 0)");
    SetString(0, "1");
    DrawFrame();
    EXPECT_EQ(CountButtons(), 0u);
}

TEST_F(ControlItems, ACommandMayReplaceOrEndItsOwnLayout)
{
    Show(kButton + "button(b, 0, 0, replace)");
    const SWindowRef button = Find(1);
    const SWindowRef layout = m_pLayout.get();
    // Each command also runs a frame, as one that opens a dialog would.
    m_Host.onLine = [&](std::string_view line) {
        if (line == "replace")
            m_pLayout->SetScript("makebutton(c, Art:red, Art:red) button(c, 0, 0, close)");
        else
            SLayout::DeleteLater(std::move(m_pLayout));
        DrawFrame();
        SLayout::DeletePending();
        EXPECT_TRUE(line == "replace" ? button.Get() : layout.Get()) << line;
        return SString();
    };
    // The first click replaces the script, and the old button is gone after the next frame. The
    // second click hits the new button, which hands the layout over for deletion and leaves
    // m_pLayout null.
    Click({5, 5});
    DrawFrame();
    EXPECT_EQ(button.Get(), nullptr);

    Click({5, 5});
    EXPECT_EQ(TakeLines(), (Lines{"replace", "close"}));
    EXPECT_TRUE(m_Screen.HasFocus(true));
    // Outside the command nothing holds the layout any longer, so this call does destroy it, and
    // its image references go with it.
    SLayout::DeletePending();
    EXPECT_EQ(layout.Get(), nullptr);
    EXPECT_EQ(References(SResourceKind::Image, "Art", "red"), 0);
}

TEST_F(ControlItems, ALayoutLetsTheMouseThroughUnlessItsSetIsBorrowed)
{
    SWindow& under = m_Screen.CreateChild<SWindow>({0, 0, 50, 50}, 9);
    // The layout now lies above the plain window, so a hit on that window proves that the layout
    // let the point through.
    m_pLayout->BringToFront();
    Show(kButton + "button:1(b, 0, 0)");
    SAppLayout other;
    other.SetRect(m_Screen.GetRect());
    other.SetParent(&m_Screen);
    EXPECT_EQ(m_pLayout->HitTest({5, 5}), Find(1));
    EXPECT_EQ(m_Screen.HitTest({40, 40}), &under);
    EXPECT_EQ(m_Screen.HitTest({60, 60}), &m_Screen);

    // A layout that borrows another's resource set takes the mouse even where it has no control.
    other.SetResourceSet(m_pLayout->GetResourceSet());
    EXPECT_EQ(m_Screen.HitTest({60, 60}), &other);
}

} // namespace
