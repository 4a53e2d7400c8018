// SMsgHandler pumps the main loop's messages, and decides what the main window does with them. It has the
// two keys that work everywhere: F8 for the console, which it owns, and F12 for a screenshot. The hub
// owns it.
#pragma once

#include "core/archive/object.h"
#include "platform/window/message.h"

#include <memory>

class CMainFrame;
class SCommandDialog;

class SMsgHandler : public SObject {
public:
    SMsgHandler();
    ~SMsgHandler() override;

    void SetFrame(CMainFrame* frame) { m_pFrame = frame; }

    // Each waiting message goes to the window procedure and then to the current screen. False at a quit.
    bool PumpMessages(bool& hadMessages);
    // The window procedure's part.
    intptr_t HandleMessage(const platform::Message& message);

    void CreateConsole();
    // Null before CreateConsole.
    SCommandDialog* GetConsole() const { return m_pConsole.get(); }

private:
    // Those that return true have dealt with the message, which then gets no default processing.
    void OnMove(const platform::Message& message);
    void OnSetFocus();
    void OnKillFocus();
    void OnPaint();
    void OnClose();
    bool OnActivateApp(const platform::Message& message);
    bool OnSetCursor();
    void OnKeyDown(const platform::Message& message);
    bool OnSysKey(const platform::Message& message);
    void CaptureMouse(bool capture);
    void Repaint();
    void TakeScreenshot();
    void RunConsole();

    bool m_bInputWasAcquired = false;
    std::unique_ptr<SCommandDialog> m_pConsole;
    CMainFrame* m_pFrame = nullptr;
};
