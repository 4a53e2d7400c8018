/*
 * Drains SDL's event queue and turns the events into the program's own messages. Handle shows each
 * event to the listeners, then Translate passes it to the handler for its kind. The handlers keep
 * the state of keys, buttons, cursor and focus up to date and build the messages from it, so state
 * is changed before the message that reports it. Exclusive mouse mode holds back new mouse
 * messages but not the tracking of buttons.
 */
#include "platform/window/event_pump.h"

#include "platform/system/code_page.h"
#include "platform/window/key_codes.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

// This bit marks an extended key within a scan code. KeyData takes it out and sets
// kKeyDataExtended instead, so 0x9D is sent as 0x1D with the flag.
constexpr uint8_t kExtendedScanCode = 0x80;

constexpr struct ButtonMessages {
    Uint8 button;
    int flag;
    MessageId down;
    MessageId up;
    MessageId doubleClick;
} kButtons[] = {
    {SDL_BUTTON_LEFT, kMouseFlagLeft, MessageId::LButtonDown, MessageId::LButtonUp, MessageId::LButtonDoubleClick},
    {SDL_BUTTON_RIGHT, kMouseFlagRight, MessageId::RButtonDown, MessageId::RButtonUp, MessageId::RButtonDoubleClick},
    {SDL_BUTTON_MIDDLE, kMouseFlagMiddle, MessageId::MButtonDown, MessageId::MButtonUp, MessageId::MButtonDoubleClick},
};

Point ToPicture(Point windowPoint)
{
    // Without a main window the point is passed on unscaled.
    return Window::Main() ? Window::Main()->ToPicture(windowPoint) : windowPoint;
}

intptr_t KeyData(const SDL_KeyboardEvent& event, uint8_t scanCode, bool altDown)
{
    // The low bits hold a repeat count, which is always 1 here, since each SDL event makes its own
    // message.
    uint32_t data = 1 | (scanCode & ~kExtendedScanCode) << kKeyDataScanCodeShift;
    if (scanCode & kExtendedScanCode)
        data |= kKeyDataExtended;
    if (altDown)
        data |= kKeyDataAltDown;
    if (event.repeat)
        data |= kKeyDataWasDown;
    // A key being released was down before, so both flags are set.
    if (event.type == SDL_KEYUP)
        data |= kKeyDataWasDown | kKeyDataReleased;
    return data;
}

// SDL's text events leave out the control characters. Zero for a key that makes none.
int ControlCharacter(Key key, bool controlDown)
{
    if (key == Key::Backspace || key == Key::Tab || key == Key::Return || key == Key::Escape)
        return static_cast<int>(key);
    // Control with a letter gives its place in the alphabet: C is 67 - 65 + 1 = 3.
    if (controlDown && key >= KeyOf('A') && key <= KeyOf('Z'))
        return static_cast<int>(key) - 'A' + 1;
    return 0;
}

} // namespace

EventListener::EventListener()
{
    EventPump::Get().m_listeners.push_back(this);
}

EventListener::~EventListener()
{
    // The pump holds plain pointers, so a listener has to leave the list before it is gone.
    std::erase(EventPump::Get().m_listeners, this);
}

EventPump& EventPump::Get()
{
    static EventPump pump;
    return pump;
}

void EventPump::Pump()
{
    // Until SDL's events have been started there is nothing to poll.
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return;
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void EventPump::Handle(const SDL_Event& event)
{
    // Listeners run before Translate, so Keys, Buttons and Cursor still give the state before this
    // event. OnEvent must not create or destroy a listener, because that changes the list during
    // this loop.
    for (EventListener* listener : m_listeners)
        listener->OnEvent(event);
    Translate(event);
}

void EventPump::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key); break;
    case SDL_TEXTINPUT: OnText(event.text.text); break;
    case SDL_MOUSEMOTION: OnMotion({event.motion.x, event.motion.y}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
    case SDL_MOUSEWHEEL: OnWheel(event.wheel); break;
    case SDL_WINDOWEVENT: OnWindow(event.window); break;
    case SDL_QUIT: Messages().PostQuit(); break;
    default: break;
    }
}

void EventPump::OnKey(const SDL_KeyboardEvent& event)
{
    const bool down = event.type == SDL_KEYDOWN;
    const uint8_t scanCode = ToScanCode(event.keysym.scancode);
    // Code 0 is not recorded, so keys without a scan code cannot appear to be held.
    if (scanCode != 0)
        m_keys[scanCode] = down;

    const Key key = ToKey(event.keysym);
    // Read after the update above, so pressing Alt already counts as Alt being down.
    const bool altDown = m_keys[ToScanCode(SDL_SCANCODE_LALT)] || m_keys[ToScanCode(SDL_SCANCODE_RALT)];
    // Control together with Alt makes ordinary key messages. Alt is named separately because at
    // its own release altDown is already false.
    const bool system = (altDown && !IsControlDown()) || key == Key::Alt || key == Key::F10;
    const MessageId id =
        system ? (down ? MessageId::SysKeyDown : MessageId::SysKeyUp) : (down ? MessageId::KeyDown : MessageId::KeyUp);
    const intptr_t data = KeyData(event, scanCode, altDown);
    Messages().Post({id, static_cast<intptr_t>(key), data});

    // The character follows its key message, and only on a press; a held key repeats it.
    const int character = down && !altDown ? ControlCharacter(key, IsControlDown()) : 0;
    if (character != 0)
        Messages().Post({MessageId::Char, character, data});
}

void EventPump::OnText(const char* utf8)
{
    // The right Alt key types on many layouts; the left one never does.
    if (m_keys[ToScanCode(SDL_SCANCODE_LALT)])
        return;
    // Taken as unsigned, so that accented characters above 0x7F do not become negative values.
    for (const unsigned char character : FromUtf8(utf8))
        Messages().Post({MessageId::Char, character, 1});
}

void EventPump::OnMotion(Point windowPoint)
{
    if (m_bMouseExclusive)
        return;
    m_cursor = ToPicture(windowPoint);
    m_bCursorOver = true;
    Messages().Notify({MessageId::SetCursor});
    Messages().Post({MessageId::MouseMove, MouseFlags(), PackPoint(m_cursor)});
}

void EventPump::OnButton(const SDL_MouseButtonEvent& event)
{
    const auto row = std::ranges::find(kButtons, event.button, &ButtonMessages::button);
    if (row == std::end(kButtons))
        return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // A press is announced only outside exclusive mode, a release only if its press was. A button
    // pressed before the mode began therefore still gets its release, and one pressed during it
    // makes no stray release afterwards.
    const bool announce = down ? !m_bMouseExclusive : (m_iAnnouncedButtons & row->flag) != 0;
    // The true state is kept even when nothing is announced. It changes before MouseFlags is
    // called, so a press includes its own button and a release does not.
    m_iButtons = down ? m_iButtons | row->flag : m_iButtons & ~row->flag;
    if (!announce)
        return;

    m_iAnnouncedButtons = down ? m_iAnnouncedButtons | row->flag : m_iAnnouncedButtons & ~row->flag;
    // In exclusive mode the release is reported at the last known cursor position.
    if (!m_bMouseExclusive)
        m_cursor = ToPicture({event.x, event.y});
    // Even click counts are double clicks: four quick presses give down, double, down, double.
    const bool secondClick = event.clicks > 0 && event.clicks % 2 == 0;
    const MessageId id = !down ? row->up : secondClick ? row->doubleClick : row->down;
    Messages().Post({id, MouseFlags(), PackPoint(m_cursor)});
}

void EventPump::OnWheel(const SDL_MouseWheelEvent& event)
{
    // Purely sideways scrolling has y = 0 and makes no message.
    if (!m_bMouseExclusive && event.y != 0)
        Messages().Post({MessageId::MouseWheel, PackWords(MouseFlags(), event.y * kWheelNotch), PackPoint(m_cursor)});
}

void EventPump::OnWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: Messages().Post({MessageId::Paint}); break;
    case SDL_WINDOWEVENT_MOVED: Messages().Notify({MessageId::Move, 0, PackPoint({event.data1, event.data2})}); break;
    case SDL_WINDOWEVENT_ENTER: m_bCursorOver = true; break;
    case SDL_WINDOWEVENT_LEAVE: m_bCursorOver = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: OnFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: OnFocus(false); break;
    case SDL_WINDOWEVENT_CLOSE:
        // With no main window to refuse it, the close request goes through.
        if (!Window::Main() || Window::Main()->IsCloseEnabled())
            Messages().Notify({MessageId::Close});
        break;
    default: break;
    }
}

void EventPump::OnFocus(bool focused)
{
    // A repeated report must not send the activation messages twice.
    if (focused == m_bFocused)
        return;
    m_bFocused = focused;
    if (!focused) {
        // Releases made while another program has the focus may not arrive here, so held keys and
        // buttons are forgotten now. m_iAnnouncedButtons stays, so a release that does arrive
        // still becomes a message.
        m_keys.reset();
        m_iButtons = 0;
        Messages().ReleaseKeys();
    }
    Messages().Notify({MessageId::ActivateApp, focused});
    Messages().Notify({MessageId::Activate, focused});
    Messages().Notify({focused ? MessageId::SetFocus : MessageId::KillFocus});
}

void EventPump::SetMouseExclusive(bool exclusive)
{
    if (exclusive == m_bMouseExclusive)
        return;
    m_bMouseExclusive = exclusive;
    SDL_SetRelativeMouseMode(exclusive ? SDL_TRUE : SDL_FALSE);
    // m_cursor stood still during exclusive mode, so the pointer is put back where the program
    // last knew it. Without focus it is left alone, as the user is working elsewhere.
    if (!exclusive && m_bFocused)
        WarpCursor();
}

void EventPump::MoveCursor(Point by)
{
    const Window* window = Window::Main();
    if (!window || !m_bFocused || m_bMouseExclusive || by == Point{})
        return;
    const Size size = window->PictureSize();
    // The cursor stays inside the picture: at x = 630 in a width of 640, a move by 20 ends at 639.
    // clamp needs a picture of at least one pixel each way.
    m_cursor = {std::clamp(m_cursor.x + by.x, 0, size.width - 1), std::clamp(m_cursor.y + by.y, 0, size.height - 1)};
    m_bCursorOver = true;
    // Not every host lets a program move the pointer, so neither the message nor the cursor waits for it.
    Messages().Post({MessageId::MouseMove, MouseFlags(), PackPoint(m_cursor)});
    WarpCursor();
}

void EventPump::WarpCursor() const
{
    if (const Window* window = Window::Main()) {
        // m_cursor is in picture coordinates, while SDL expects window coordinates.
        const Point point = window->ToWindow(m_cursor);
        SDL_WarpMouseInWindow(window->Native(), point.x, point.y);
    }
}

int EventPump::MouseFlags() const
{
    const bool shiftDown = m_keys[ToScanCode(SDL_SCANCODE_LSHIFT)] || m_keys[ToScanCode(SDL_SCANCODE_RSHIFT)];
    // The button bits are already kMouseFlag values, so the modifier flags can simply be added to
    // them.
    return m_iButtons | (shiftDown ? kMouseFlagShift : 0) | (IsControlDown() ? kMouseFlagControl : 0);
}

bool EventPump::IsControlDown() const
{
    return m_keys[ToScanCode(SDL_SCANCODE_LCTRL)] || m_keys[ToScanCode(SDL_SCANCODE_RCTRL)];
}

} // namespace platform
