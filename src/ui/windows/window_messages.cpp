// Routing messages to the right window, and the handlers that pass them up the tree.
#include "ui/windows/window.h"

using platform::HighWord;
using platform::LowWord;
using platform::MessageId;

namespace {

// Keys carry no point to hit-test, so they go to the focus. Without a focus, or with a hidden one,
// this gives null and HandleMessage drops the key.
SWindow* FindKeyTarget()
{
    SWindow* focus = WindowFramework().focus;
    return focus && focus->IsVisible() ? focus : nullptr;
}

} // namespace

// Unpacks the message and calls the matching handler: on the focus for keys, on the hit window for
// buttons, with the capture window first for the left one. What a handler returns is not passed
// on; the result is 0 in every case.
int SWindow::HandleMessage(const platform::Message& message)
{
    // A hidden window drops everything here, timers and its children's notifications included.
    if (!m_bVisible)
        return 0;

    SWindowFramework& framework = WindowFramework();
    const auto [id, wParam, lParam] = message;
    const auto flags = static_cast<uint32_t>(wParam);
    const SPoint point = platform::UnpackPoint(lParam);
    // Moves and the wheel go straight to the capture window. Without one they start at this
    // window, and OnMouseMove does its own hit test.
    SWindow& mouseTarget = framework.capture ? *framework.capture : *this;

    switch (id) {
    case MessageId::Activate: OnActivate(LowWord(wParam), HighWord(wParam) != 0); break;
    case MessageId::NextDialogControl:
        // A non-zero low word means that wParam holds the window to focus. Otherwise wParam is
        // only the direction flag.
        if (LowWord(lParam) != 0)
            NextFocus(false, reinterpret_cast<SWindow*>(wParam));
        else
            NextFocus(wParam != 0, nullptr);
        break;
    case MessageId::Notify: OnNotify(static_cast<int>(wParam), static_cast<int>(lParam)); break;
    case MessageId::Timer: OnTimer(static_cast<int>(wParam)); break;

    case MessageId::KeyDown:
        if (SWindow* window = FindKeyTarget())
            window->OnKeyDown(static_cast<platform::Key>(wParam), LowWord(lParam), HighWord(lParam));
        break;
    case MessageId::Char:
        if (SWindow* window = FindKeyTarget())
            window->OnChar(static_cast<int>(wParam), LowWord(lParam), HighWord(lParam));
        break;

    case MessageId::NonClientMouseMove: mouseTarget.OnNcMouseMove(static_cast<int>(wParam), point); break;
    case MessageId::MouseMove:
        // Stored before the handler runs, so that a handler reading lastMouse finds the current
        // point.
        framework.lastMouse = point;
        mouseTarget.OnMouseMove(flags, point);
        break;
    case MessageId::MouseWheel: mouseTarget.OnMouseWheel(LowWord(wParam), platform::WheelTurn(wParam), point); break;

    case MessageId::LButtonDown:
        if (SWindow* window = TakePressTarget(point))
            window->OnLButtonDown(flags, point);
        break;
    case MessageId::LButtonDoubleClick:
        if (SWindow* window = TakePressTarget(point))
            window->OnLButtonDblClk(flags, point);
        break;
    case MessageId::LButtonUp:
        // The capture window comes first, so it gets the release even when the pointer has left
        // it. Unlike a press, a release does not move the focus.
        if (SWindow* window = framework.capture ? framework.capture : HitTest(point))
            window->OnLButtonUp(flags, point);
        break;
    case MessageId::RButtonDown:
        // The right button goes by the hit test alone: it neither follows the capture nor moves
        // the focus.
        if (SWindow* window = HitTest(point))
            window->OnRButtonDown(flags, point);
        break;
    case MessageId::RButtonUp:
        if (SWindow* window = HitTest(point))
            window->OnRButtonUp(flags, point);
        break;
    default: break;
    }
    return 0;
}

// The capture window, or else the window that is hit, which also gets the focus.
SWindow* SWindow::TakePressTarget(SPoint point)
{
    SWindowFramework& framework = WindowFramework();
    if (framework.capture)
        return framework.capture;
    SWindow* hit = HitTest(point);
    // A press that hits nothing leaves the focus where it was.
    if (hit)
        framework.focus = hit;
    return hit;
}

// Goes through the parent's HandleMessage and not directly to OnNotify, so a hidden parent drops
// the notification.
void SWindow::NotifyParent(int code)
{
    if (m_pParent)
        m_pParent->HandleMessage({MessageId::Notify, m_iId, code});
}

// Passes the notification up with the id of the window that sent it, until an override handles it
// or the root returns 0.
int SWindow::OnNotify(int id, int code)
{
    return m_pParent ? m_pParent->OnNotify(id, code) : 0;
}

void SWindow::OnMouseMove(uint32_t flags, SPoint point)
{
    if (SWindow* hit = HitTest(point))
        hit->OnMouseEnter();
    // Read after the hit test, because OnMouseEnter may just have changed it. When nothing is hit,
    // the former hot window still gets the move. The comparison with this ends the recursion once
    // the hot window itself is handling the move.
    if (SWindow* hot = WindowFramework().hot; hot && hot != this)
        hot->OnMouseMove(flags, point);
}

void SWindow::OnMouseEnter()
{
    WindowFramework().hot = this;
}

void SWindow::OnLButtonDown(uint32_t flags, SPoint point)
{
    if (IsEnabled() && m_pParent)
        m_pParent->OnLButtonDown(flags, point);
    // Set even when the window is disabled or has no parent; only the passing up depends on those.
    WindowFramework().leftButtonDown = true;
}

void SWindow::OnLButtonDblClk(uint32_t flags, SPoint point)
{
    if (IsEnabled() && m_pParent)
        m_pParent->OnLButtonDblClk(flags, point);
}

void SWindow::OnRButtonDown(uint32_t flags, SPoint point)
{
    if (IsEnabled() && m_pParent)
        m_pParent->OnRButtonDown(flags, point);
}

// The parent handles the release before it is told of the click. With these base handlers in a
// chain A, B, C from root to leaf, a release on C reaches A first, then B's click is sent to A,
// and C's click to B last.
void SWindow::OnLButtonUp(uint32_t flags, SPoint point)
{
    if (IsEnabled() && m_pParent) {
        m_pParent->OnLButtonUp(flags, point);
        NotifyParent(kNotifyClick);
    }
    WindowFramework().leftButtonDown = false;
}

void SWindow::OnRButtonUp(uint32_t flags, SPoint point)
{
    if (IsEnabled() && m_pParent) {
        m_pParent->OnRButtonUp(flags, point);
        NotifyParent(kNotifyRightClick);
    }
}

// The wheel, like timers, passes through disabled windows; keys and buttons stop at them.
void SWindow::OnMouseWheel(uint32_t flags, int delta, SPoint point)
{
    if (m_pParent)
        m_pParent->OnMouseWheel(flags, delta, point);
}

void SWindow::OnKeyDown(platform::Key key, int repeatCount, uint32_t keyData)
{
    if (IsEnabled() && m_pParent)
        m_pParent->OnKeyDown(key, repeatCount, keyData);
}

void SWindow::OnChar(int character, int repeatCount, uint32_t keyData)
{
    if (IsEnabled() && m_pParent)
        m_pParent->OnChar(character, repeatCount, keyData);
}

void SWindow::OnTimer(int timerId)
{
    if (m_pParent)
        m_pParent->OnTimer(timerId);
}
