// SMsgHandler pumps the main loop's messages, and decides what the main window does with them. It has the
// two keys that work everywhere: F8 for the console, which it owns, and F12 for a screenshot. The hub
// owns it.
#pragma once

#include "core/archive/object.h"
#include "core/math/geometry.h"
#include "platform/window/message.h"

#include <memory>
#include <optional>

class CMainFrame;
class SCommandDialog;

class SMsgHandler : public SObject {
public:
    SMsgHandler();
    ~SMsgHandler() override;

    void SetFrame(CMainFrame* frame) { m_pFrame = frame; }

    // Each waiting message goes to the window procedure and then to the current screen. False at a quit.
    bool PumpMessages(bool& hadMessages);
    // The main window's procedure: the input object sees each message first.
    intptr_t WindowProc(const platform::Message& message);
    // The window procedure's part.
    intptr_t HandleMessage(const platform::Message& message);

    void CreateConsole();
    void DeleteConsole();
    // Null before CreateConsole.
    SCommandDialog* GetConsole() const { return m_pConsole.get(); }

    // Whether the focus, when it comes back, is to bring the input object its devices. A hunt may begin
    // or end while the window is in the background, where nothing can be held.
    void SetInputWantedAtFocus(bool wanted) { m_bInputWasAcquired = wanted; }

private:
    // The window procedure's result, or none for a message that is to get its default processing.
    std::optional<intptr_t> OnMessage(const platform::Message& message);
    void OnMove(SPoint origin);
    void OnSetFocus();
    void OnKillFocus();
    void OnPaint();
    void OnActivateApp(bool active);
    void OnKeyDown(const platform::Message& message);
    bool HideHostCursor();
    void Repaint();
    void TakeScreenshot();
    void RunConsole();

    bool m_bInputWasAcquired = false;
    std::unique_ptr<SCommandDialog> m_pConsole;
    CMainFrame* m_pFrame = nullptr;
};
