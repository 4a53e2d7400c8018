// CMainFrame, the program's one window. The application object owns it, and the hub knows it.
#pragma once

#include "core/math/geometry.h"
#include "platform/window/message_queue.h"

#include <string_view>

namespace platform {
class Window;
}

class CMainFrame {
public:
    CMainFrame() = default;
    ~CMainFrame();
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    // Hidden, with a client area of 640 x 480. From now on `procedure` gets the window's messages.
    bool Create(std::string_view title, platform::MessageQueue::Procedure procedure);
    // Null before Create.
    platform::Window* GetWindow() const { return m_pWindow; }

    // A window is centred. At full screen the client area is scaled to cover the screen.
    void PlaceWindow(int width, int height);
    // Leaving full screen, the window takes `windowedSize` again.
    void SetWindowedStyle(bool fullScreen, SSize windowedSize);
    bool HasFullScreenStyle() const { return m_bFullScreenStyle; }
    // Its corner is (0, 0).
    SRect GetClientRect() const;
    // Ends the program as the close button does, once the waiting messages have been handled.
    void PostClose();

private:
    platform::Window* m_pWindow = nullptr;
    bool m_bFullScreenStyle = false;
};
