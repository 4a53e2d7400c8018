// The one place where SDL's events are taken. Each goes to the input devices that listen, and to the
// message queue as the messages that it stands for. For the platform layer only.
#pragma once

#include "platform/window/message.h"

#include <bitset>
#include <vector>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_MouseWheelEvent;
struct SDL_WindowEvent;

namespace platform {

// By scan code.
using KeysDown = std::bitset<256>;

// Sees every event for as long as it lives.
class EventListener {
public:
    EventListener();
    virtual ~EventListener();
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    virtual void OnEvent(const SDL_Event& event) = 0;
};

class EventPump {
public:
    static EventPump& Get();

    void Pump();
    // One event taken elsewhere, by a modal loop of the host's own.
    void Handle(const SDL_Event& event);

    // True until the host says otherwise: without a display or a window manager it never speaks.
    bool HasFocus() const { return m_bFocused; }
    const KeysDown& Keys() const { return m_keys; }
    // The kMouseFlag bits of the buttons that are down.
    int Buttons() const { return m_iButtons; }
    Point Cursor() const { return m_cursor; }
    bool IsCursorOver() const { return m_bCursorOver; }

    // While the mouse is exclusive its pointer is hidden and held, and it makes no messages.
    void SetMouseExclusive(bool exclusive);
    bool IsMouseExclusive() const { return m_bMouseExclusive; }
    void MoveCursor(Point by);

private:
    friend class EventListener;

    void Translate(const SDL_Event& event);
    void OnKey(const SDL_KeyboardEvent& event);
    void OnText(const char* utf8);
    void OnMotion(Point windowPoint);
    void OnButton(const SDL_MouseButtonEvent& event);
    void OnWheel(const SDL_MouseWheelEvent& event);
    void OnWindow(const SDL_WindowEvent& event);
    void OnFocus(bool focused);
    void WarpCursor() const;
    int MouseFlags() const;
    bool IsControlDown() const;

    std::vector<EventListener*> m_listeners;
    KeysDown m_keys;
    Point m_cursor;
    int m_iButtons = 0;
    int m_iAnnouncedButtons = 0; // those whose press became a message, and whose release is owed
    bool m_bFocused = true;
    bool m_bCursorOver = true; // as for focus, a host without a display never says
    bool m_bMouseExclusive = false;
};

} // namespace platform
