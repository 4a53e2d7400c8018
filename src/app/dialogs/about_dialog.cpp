/*
 * Shows a fixed box and runs a message loop of its own until the player dismisses it. DoModal
 * draws the icon and the labels once, then redraws the button and presents the box on each pass.
 * PumpMessages empties the queue between passes, and IsDismissedBy judges the input. They share
 * the button's pressed state, which a mouse message changes and the next pass draws.
 */
#include "app/dialogs/about_dialog.h"

#include "app/dialogs/system_dialog.h"
#include "platform/system/clock.h"
#include "platform/window/message_queue.h"

#include <utility>

using platform::Key;
using platform::MessageId;

namespace {

constexpr SSize kSize{340, 72};
constexpr SPoint kIcon{16, 20};
constexpr SRect kVersionLine{62, 18, 246, 36};
constexpr SRect kPublisherLine{62, 38, 246, 56};
constexpr SRect kButton{252, 24, 328, 48};
// The wait after a pass whose Present returned false, so that the loop does not spin at full
// speed.
constexpr uint32_t kUnpacedPass = 10; // milliseconds

// Relies on the order of the message ids: the keyboard's and the mouse's each form one unbroken
// range.
bool IsInput(MessageId id)
{
    return (id >= MessageId::KeyDown && id <= MessageId::SysKeyUp) ||
           (id >= MessageId::MouseMove && id <= MessageId::MouseWheel);
}

} // namespace

void CAboutDlg::DoModal()
{
    SSystemDialog dialog("About Tolvaren 5", kSize);
    dialog.DrawIcon(kIcon);
    dialog.DrawLabel("Tolvaren 5 Version 1.0", kVersionLine);
    dialog.DrawLabel("Copyright (C) Quillfen", kPublisherLine);

    // Escape can end the box while the mouse button is down, which would leave this set for the
    // next showing.
    m_bPressed = false;
    do {
        dialog.DrawButton("OK", kButton, true, m_bPressed);
        // The game's own cursor is not drawn meanwhile.
        platform::Messages().DefaultProcedure({MessageId::SetCursor});
        if (!dialog.Present())
            platform::Sleep(kUnpacedPass);
    } while (PumpMessages(dialog));
}

// False when the dialog is to end. Input goes no further than here, and neither does a request to paint.
bool CAboutDlg::PumpMessages(const SSystemDialog& dialog)
{
    platform::MessageQueue& queue = platform::Messages();
    while (const std::optional<platform::Message> message = queue.Take()) {
        if (message->id == MessageId::Quit) {
            // Taking the message removed it from the queue, and the loop outside this one needs to
            // see it too.
            queue.PostQuit();
            return false;
        }
        if (IsInput(message->id)) {
            if (IsDismissedBy(*message, dialog.ToWindow(kButton)))
                return false;
        } else if (message->id != MessageId::Paint) {
            queue.Dispatch(*message);
        }
    }
    return true;
}

bool CAboutDlg::IsDismissedBy(const platform::Message& message, const platform::Rect& button)
{
    // Worked out for every message, but it means something only for the mouse, whose lParam holds
    // a point.
    const bool onButton = button.Contains(platform::UnpackPoint(message.lParam));
    const auto key = static_cast<Key>(message.wParam);
    switch (message.id) {
    case MessageId::KeyDown: return key == Key::Return || key == Key::Space || key == Key::Escape;
    case MessageId::LButtonDown:
    case MessageId::LButtonDoubleClick: m_bPressed = onButton; return false;
    // A click has to begin and end on the button. The exchange comes first so that a release
    // elsewhere clears the pressed state as well.
    case MessageId::LButtonUp: return std::exchange(m_bPressed, false) && onButton;
    default: return false;
    }
}
