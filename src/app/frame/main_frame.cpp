/*
 * Opens the main window, routes its messages to the given procedure and switches between window
 * and full screen. Create must have succeeded before the size, style or client area is used.
 */
#include "app/frame/main_frame.h"

#include "platform/window/window.h"

CMainFrame::~CMainFrame()
{
    if (!m_pWindow)
        return;
    // Taken out before hiding, so that messages which that causes no longer reach the old
    // procedure.
    platform::Messages().SetProcedure({});
    m_pWindow->Hide();
}

bool CMainFrame::Create(std::string_view title, platform::MessageQueue::Procedure procedure)
{
    m_pWindow = platform::Window::Open();
    if (!m_pWindow)
        return false;
    m_pWindow->SetTitle(title);
    PlaceWindow(platform::Window::kInitialSize.width, platform::Window::kInitialSize.height);
    platform::Messages().SetProcedure(std::move(procedure));
    return true;
}

void CMainFrame::PlaceWindow(int width, int height)
{
    m_pWindow->SetPictureSize({width, height});
}

void CMainFrame::SetWindowedStyle(bool fullScreen, SSize windowedSize)
{
    // Needs the old style, so it precedes the assignment below. A window that stays windowed
    // ignores `windowedSize`.
    if (m_bFullScreenStyle && !fullScreen)
        PlaceWindow(windowedSize.width, windowedSize.height);
    m_bFullScreenStyle = fullScreen;
    m_pWindow->SetFullScreen(fullScreen);
}

SRect CMainFrame::GetClientRect() const
{
    return SRect::At({}, m_pWindow->PictureSize());
}

void CMainFrame::PostClose()
{
    platform::Messages().Post({platform::MessageId::Close});
}
