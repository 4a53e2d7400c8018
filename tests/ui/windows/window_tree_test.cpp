/*
 * Exercises the window tree with simulated mouse and key events: placing, hit testing, searching,
 * notifying, focus and destruction. The screen owns a panel, which owns an item, and events enter
 * at the root and travel along that chain. Focus, hot window and capture are shared through
 * WindowFramework, so destroying a window has to clear them there too. Handlers may alter the tree
 * while it is being walked.
 */
#include "tests/support/window_fixture.h"

#include "platform/window/message_queue.h"

using host_events::Button;
using platform::MessageId;

namespace {

// Runs whatever the test gives it when it is drawn or hears a press.
class MeddlingWindow : public SWindow {
public:
    void DrawOverlay(SDC&) override { meddle(); }
    void OnLButtonDown(uint32_t, SPoint) override { meddle(); }

    std::function<void()> meddle = [] {};
};

} // namespace

// A panel on the screen, with an item in it.
class WindowTree : public WindowTest {
protected:
    // The declaration order matters, because the item is created inside the panel. The tree owns
    // both windows, so these references dangle once the panel is removed.
    SWindow& m_Panel = m_Screen.CreateChild<SWindow>({100, 100, 300, 200}, 10);
    SWindow& m_Item = m_Panel.CreateChild<SWindow>({10, 10, 50, 30}, 11);
};

TEST_F(WindowTree, RectanglesAreAbsoluteAndMoveWithTheParent)
{
    EXPECT_EQ(m_Item.GetRect(), (SRect{110, 110, 150, 130}));
    m_Panel.SetRect({0, 50, 10, 60});
    // The offset of 10, 10 and the item's size are kept, even though the panel is now smaller than
    // the item.
    EXPECT_EQ(m_Item.GetRect(), (SRect{10, 60, 50, 80}));
}

TEST_F(WindowTree, TheLastVisibleChildIsHitFirst)
{
    SWindow& cover = m_Screen.CreateChild<SWindow>({120, 0, 130, 480}, 12, kStyleDisabled);
    // Being disabled does not hide a window from hit testing.
    EXPECT_EQ(m_Screen.HitTest({125, 115}), &cover);
    EXPECT_EQ(m_Screen.HitTest({149, 129}), &m_Item);
    // Right and bottom edges are exclusive: the item spans x 110 to 150, so 149 hits it and 150
    // falls through to the panel.
    EXPECT_EQ(m_Screen.HitTest({150, 129}), &m_Panel);
    m_Panel.BringToFront();
    EXPECT_EQ(m_Screen.HitTest({125, 115}), &m_Item);
    m_Panel.SetVisible(false);
    EXPECT_EQ(m_Screen.HitTest({115, 115}), &m_Screen);
}

TEST_F(WindowTree, ADirectChildIsFoundBeforeAnEarlierGrandchild)
{
    EXPECT_EQ(m_Screen.FindChildById(11), &m_Item);
    SWindow& direct = m_Screen.CreateChild<SWindow>({}, 11);
    EXPECT_EQ(m_Screen.FindChildById(11), &direct);
    // The search covers descendants and leaves out the window itself.
    EXPECT_EQ(m_Panel.FindChildById(10), nullptr);
}

TEST_F(WindowTree, SortingPutsTheTallestFirstAndKeepsEquals)
{
    SWindow parent;
    int id = 0;
    for (const int height : {-5, 10, 0, 30, 10})
        parent.CreateChild<SWindow>({0, 0, 1, height}, id++);
    parent.SortChildren();
    std::vector<int> order;
    parent.ForEachChild([&](SWindow& child) { order.push_back(child.GetId()); });
    // The height of -5 counts as 5, so id 0 comes before id 2, whose height is 0. Ids 1 and 4 are
    // both 10 high and stay in the order of their creation.
    EXPECT_EQ(order, (std::vector{3, 1, 4, 0, 2}));
}

TEST_F(WindowTree, EachLevelReportsAClickTheOutermostFirst)
{
    Press({115, 115});
    EXPECT_TRUE(WindowFramework().leftButtonDown);
    EXPECT_TRUE(m_Item.HasFocus(true));
    // With true, the window itself must hold the focus; without it, a focused descendant is
    // enough.
    EXPECT_TRUE(m_Screen.HasFocus() && !m_Screen.HasFocus(true));
    Release({116, 117});
    EXPECT_FALSE(WindowFramework().leftButtonDown);
    EXPECT_EQ(WindowFramework().lastMouse, (SPoint{116, 117}));
    EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{10, kNotifyClick}, {11, kNotifyClick}}));

    m_Item.Enable(false);
    Click(m_Item);
    // A disabled item silences its parent's notification as well.
    EXPECT_EQ(m_Screen.TakeNotifications(), Notifications{});
}

TEST_F(WindowTree, OnlyTheLeftButtonObeysTheCaptureAndMovesTheFocus)
{
    WindowFramework().capture = &m_Item;
    // The point lies outside the panel, yet the captured item receives the click.
    Click({5, 5});
    EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{10, kNotifyClick}, {11, kNotifyClick}}));
    Click({250, 150}, Button::Right);
    EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{10, kNotifyRightClick}}));
    EXPECT_EQ(WindowFramework().focus, nullptr);
}

TEST_F(WindowTree, KeysClimbFromAVisibleFocusWindow)
{
    Tap(SDL_SCANCODE_F1);
    m_Item.SetFocus();
    Tap(SDL_SCANCODE_F2);
    m_Item.SetVisible(false);
    Tap(SDL_SCANCODE_F3);
    // F1 finds no focus window and F3 a hidden one, so both are dropped. F2 climbs from the item
    // through the panel to the screen, which records it.
    EXPECT_EQ(m_Screen.keys, std::vector{platform::Key::F2});
}

TEST_F(WindowTree, TheHotWindowStaysUntilAnotherIsEntered)
{
    SetRoot(m_Panel);
    MoveTo({115, 115});
    // With the panel as root this point hits no window, so the item stays hot.
    MoveTo({5, 5});
    EXPECT_TRUE(m_Item.IsHot());
    MoveTo({250, 150});
    EXPECT_TRUE(m_Panel.IsHot());
}

TEST_F(WindowTree, ADestroyedWindowLeavesTheTreeAndHandsOnItsRoles)
{
    SWindowFramework& framework = WindowFramework();
    framework.focus = framework.hot = framework.capture = &m_Item;
    SWindow borrowed;
    // The item is the parent here without owning the window, so its destruction must reset this
    // pointer.
    borrowed.SetParent(&m_Item);
    auto passing = std::make_unique<SWindow>();
    passing->SetParent(&m_Panel);
    passing->SetFocus();
    // The dying window holds the focus, which passes to its parent.
    passing.reset();
    EXPECT_EQ(framework.focus, &m_Panel);

    const SWindowRef item(&m_Item);
    // Destroys the panel and the item with it; neither reference may be used after this.
    m_Screen.RemoveChild(m_Panel);
    EXPECT_EQ(item.Get(), nullptr);
    EXPECT_EQ(borrowed.GetParent(), nullptr);
    for (const SWindow* role : {framework.focus, framework.hot, framework.capture})
        EXPECT_EQ(role, nullptr);
}

TEST_F(WindowTree, WalksSurviveHandlersThatRearrangeTheTree)
{
    auto& first = m_Screen.CreateChild<MeddlingWindow>({}, 1);
    auto& doomed = m_Screen.CreateChild<MeddlingWindow>({}, 2);
    auto& last = m_Screen.CreateChild<MeddlingWindow>({}, 3);
    std::string drawn;
    first.meddle = [&] {
        drawn += "first ";
        // The walk has yet to reach this window, so it must notice the removal and not call into
        // freed memory.
        m_Screen.RemoveChild(doomed);
        first.BringToFront();
        // Enough new children to make a growing list move its storage, which would invalidate
        // plain iterators held by the walk.
        for (int i = 0; i < 100; ++i)
            m_Screen.CreateChild<SWindow>({}, 0);
    };
    doomed.meddle = [&] { drawn += "doomed "; };
    last.meddle = [&] { drawn += "last"; };
    DrawFrame();
    // Moving the first window to the end does not get it drawn twice.
    EXPECT_EQ(drawn, "first last");
}

TEST_F(WindowTree, TheFocusMovesAmongTheScreensOwnTabStops)
{
    SWindow& a = m_Screen.CreateChild<SWindow>({}, 1, kStyleTabStop);
    SWindow& b = m_Screen.CreateChild<SWindow>({}, 2, kStyleTabStop);
    SWindow& c = m_Screen.CreateChild<SWindow>({}, 3, kStyleTabStop);
    const struct {
        SWindow* from;
        intptr_t wParam, lParam;
        SWindow* to;
    } cases[] = {
        {&a, 1, 0, &b}, {&c, 1, 0, &a},           {&b, 0, 0, &a},
        {&a, 0, 0, &c}, {&m_Item, 1, 0, &m_Item}, {&m_Item, reinterpret_cast<intptr_t>(&b), 1, &b},
    };
    // With lParam 0, wParam 1 steps forward and 0 steps back, wrapping round at both ends. With
    // lParam 1, wParam is the window to focus. The item is not among the screen's own tab stops,
    // so stepping from it changes nothing.
    for (const auto& step : cases) {
        step.from->SetFocus();
        m_Screen.HandleMessage({MessageId::NextDialogControl, step.wParam, step.lParam});
        EXPECT_EQ(WindowFramework().focus, step.to) << "case " << &step - cases;
    }
}
