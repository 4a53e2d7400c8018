#include "app/frame/main_frame.h"

#include "app/frame/message_handler.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "input/input_object.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"

CMainFrame::~CMainFrame()
{
    if (!m_pWindow)
        return;
    platform::Messages().SetProcedure({});
    m_pWindow->Hide();
}

bool CMainFrame::Create(std::string_view title)
{
    m_pWindow = platform::Window::Open();
    if (!m_pWindow)
        return false;
    m_pWindow->SetTitle(title);
    PlaceWindow(platform::Window::kInitialSize.width, platform::Window::kInitialSize.height);
    platform::Messages().SetProcedure([this](const platform::Message& message) { return WindowProc(message); });
    return true;
}

void CMainFrame::PlaceWindow(int width, int height)
{
    m_pWindow->SetPictureSize({width, height});
}

void CMainFrame::SetWindowedStyle(bool fullScreen)
{
    if (m_bFullScreenStyle && !fullScreen) {
        const SSize size = Hub().GetGraphics().GetSize();
        PlaceWindow(size.width, size.height);
    }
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

intptr_t CMainFrame::WindowProc(const platform::Message& message)
{
    Hub().GetInput().OnMessage(message);
    return Hub().GetMsgHandler().HandleMessage(message);
}
