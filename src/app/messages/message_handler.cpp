/*
 * Drains the message queue for the main loop and routes what reaches the main window to focus,
 * painting, cursor, mouse and key handling. A handler's empty result sends the message on to the
 * default procedure, while a value ends its processing there. All of this depends on the frame
 * pointer: before it is set, and again after a close, messages get default processing only. Focus
 * changes hand the input devices back and forth through one remembered flag, and the console runs
 * as a modal dialog over the current screen.
 */
#include "app/messages/message_handler.h"

#include "app/dialogs/about_dialog.h"
#include "app/dialogs/command_dialog.h"
#include "app/frame/main_frame.h"
#include "app/graphics/graphics.h"
#include "app/hub/application.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "app/screens/screen_manager.h"
#include "display/drawing/surface_dc.h"
#include "input/input_object.h"
#include "platform/gpu/present.h"
#include "platform/surface/surface.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "ui/windows/font_selection.h"

using platform::Key;
using platform::Message;
using platform::MessageId;

namespace {

constexpr Key kScreenshotKey = Key::F12;
constexpr platform::ColorRef kConsoleFill = 0x1E3628;
// The program draws its own cursor this far outside the client area.
constexpr int kCursorMargin = 2;

bool IsSessionBeingSetUp()
{
    // Relies on the order of the states: everything between the first and the last set-up state
    // counts.
    const SGameState state = Hub().GetGameLibrary().GetState();
    return state >= SGameState::SetUpFirst && state <= SGameState::SetUpLast;
}

// About the upper half.
SRect GetConsoleRect(SRect area, SDC& target)
{
    const SSize line = MeasureText(target, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    area.bottom = (area.Height() / 2 + line.height) & ~line.height;
    return area;
}

} // namespace

SMsgHandler::SMsgHandler() = default;
SMsgHandler::~SMsgHandler() = default;

bool SMsgHandler::PumpMessages(bool& hadMessages)
{
    hadMessages = false;
    while (const std::optional<Message> message = platform::Messages().Take()) {
        hadMessages = true;
        // A quit ends the loop at once and leaves later messages in the queue. The flag for the
        // caller is already true by then.
        if (message->id == MessageId::Quit) {
            Hub().GetApplication().RequestQuit();
            return false;
        }
        platform::Messages().Dispatch(*message);
        Hub().GetScreenManager().HandleMessage(*message);
    }
    return true;
}

intptr_t SMsgHandler::WindowProc(const Message& message)
{
    Hub().GetInput().OnMessage(message);
    return HandleMessage(message);
}

intptr_t SMsgHandler::HandleMessage(const Message& message)
{
    // OnMessage and its handlers use the frame without a null test, so this is the one place that
    // keeps them from running without it.
    const std::optional<intptr_t> result = m_pFrame ? OnMessage(message) : std::nullopt;
    return result ? *result : platform::Messages().DefaultProcedure(message);
}

std::optional<intptr_t> SMsgHandler::OnMessage(const Message& message)
{
    switch (message.id) {
    case MessageId::Move: OnMove(platform::UnpackPoint(message.lParam)); break;
    case MessageId::SetFocus: OnSetFocus(); break;
    case MessageId::KillFocus: OnKillFocus(); break;
    case MessageId::Paint: OnPaint(); break;
    case MessageId::Close:
        // Rendering stops before the frame is forgotten. The message still goes on to the default
        // procedure, and those that follow it no longer reach OnMessage.
        Hub().GetApplication().StopRendering();
        m_pFrame = nullptr;
        break;
    // With a device ready, the answer 1 keeps the message from the default procedure. Otherwise
    // the default erasing goes ahead.
    case MessageId::EraseBackground: return Hub().GetGraphics().IsDeviceReady() ? std::optional(1) : std::nullopt;
    case MessageId::ActivateApp: OnActivateApp(message.wParam != 0); break;
    case MessageId::SetCursor: return HideHostCursor() ? std::optional(1) : std::nullopt;
    case MessageId::KeyDown:
    case MessageId::SysKeyDown: OnKeyDown(message); break;
    case MessageId::Command:
        if (platform::LowWord(message.wParam) == CAboutDlg::kCommand)
            Hub().GetApplication().OnAppAbout();
        break;
    case MessageId::LButtonDown:
    // A press captures the mouse and a release lets it go, as does losing the focus.
    case MessageId::LButtonUp: m_pFrame->GetWindow()->CaptureMouse(message.id == MessageId::LButtonDown); break;
    default: break;
    }
    return std::nullopt;
}

void SMsgHandler::OnMove(SPoint origin)
{
    SGraphics& graphics = Hub().GetGraphics();
    if (graphics.IsDeviceReady() && !graphics.IsFullScreen()) {
        graphics.SetWindowOrigin(origin.x, origin.y);
        platform::Messages().Post({MessageId::Paint});
    }
}

void SMsgHandler::OnSetFocus()
{
    Hub().GetInput().SetEnabled(true);
    // The flag is cleared as it is read, so a second focus message without a loss in between does
    // not acquire the devices again.
    if (std::exchange(m_bInputWasAcquired, false))
        Hub().GetInput().Acquire(false);
}

void SMsgHandler::OnKillFocus()
{
    SInputObj& input = Hub().GetInput();
    // Must be read before Unacquire. The flag is only added to, so a second loss of focus, which
    // finds the input inactive, does not wipe out what the first one noted or what
    // SetInputWantedAtFocus asked for.
    m_bInputWasAcquired |= input.IsActive();
    input.Unacquire();
    input.SetEnabled(false);
    m_pFrame->GetWindow()->CaptureMouse(false);
}

void SMsgHandler::OnPaint()
{
    // With no device to render a frame, a new surface of the client area's size is presented
    // instead.
    if (Hub().GetGraphics().IsDeviceReady())
        Repaint();
    else
        platform::Present(platform::Surface(m_pFrame->GetClientRect().GetSize()));
}

void SMsgHandler::OnActivateApp(bool active)
{
    if (active)
        Repaint();
    else if (Hub().GetGraphics().IsFullScreen())
        m_pFrame->GetWindow()->BringToFront();
}

// A modal dialog's loop draws by itself, and the screen alone would flash through.
void SMsgHandler::Repaint()
{
    SGraphics& graphics = Hub().GetGraphics();
    if (graphics.IsFullScreen() || SDialog::GetRunning())
        return;
    Hub().GetScreenManager().SendMousePosition();
    graphics.RenderFrame();
}

bool SMsgHandler::HideHostCursor()
{
    // With the client area's left edge at 0, a cursor at x = -1 still counts as inside. True makes
    // OnMessage answer the cursor message itself, so the default procedure does not get to set a
    // cursor.
    const bool inside = m_pFrame->GetClientRect().Inflated(kCursorMargin, kCursorMargin).Contains(GetCursorClientPos());
    if (inside)
        m_pFrame->GetWindow()->ShowCursor(false);
    return inside;
}

void SMsgHandler::OnKeyDown(const Message& message)
{
    const auto key = static_cast<Key>(message.wParam);
    const bool plain = message.id == MessageId::KeyDown;
    // A system key press takes a screenshot only if its data says that Alt is down. The console
    // opens on a plain press alone, so Alt with its key does nothing here.
    if (key == kScreenshotKey && (plain || (message.lParam & platform::kKeyDataAltDown)))
        TakeScreenshot();
    else if (key == SCommandDialog::kKey && plain)
        RunConsole();
}

void SMsgHandler::TakeScreenshot()
{
    Hub().GetGraphics().TakeScreenshot();
    // There may be no current screen; the picture is then taken without the click.
    if (SAppScreen* screen = Hub().GetScreenManager().GetCurrentScreen())
        screen->PlayCameraClick();
}

void SMsgHandler::CreateConsole()
{
    // Until this has run, and again after DeleteConsole, the console key does nothing.
    m_pConsole = std::make_unique<SCommandDialog>();
    m_pConsole->SetFrameColour(platform::kBlack);
    m_pConsole->SetFillColour(kConsoleFill);
    m_pConsole->SetShowSeparator(false);
    m_pConsole->SetAutoGrow(true);
    m_pConsole->SetBackground("Interface:font background");
}

void SMsgHandler::DeleteConsole()
{
    m_pConsole.reset();
}

void SMsgHandler::RunConsole()
{
    SGraphics& graphics = Hub().GetGraphics();
    SScreenManager& screens = Hub().GetScreenManager();
    if (!m_pConsole || IsSessionBeingSetUp() || !graphics.IsDeviceReady() || !graphics.GetGlobalFont())
        return;

    SDC& target = graphics.GetFrameDC();
    // The font has to be selected before GetConsoleRect measures a line with it, and the selection
    // lasts through the modal loop.
    const SFontSelection font(target, graphics.GetGlobalFont());
    m_pConsole->SetParent(screens.GetCurrentScreen());
    m_pConsole->SetRect(GetConsoleRect(m_pFrame->GetClientRect(), target));
    m_pConsole->DoModal(&target);
    // The console outlives the screens it is shown over, so it must not keep a pointer to one.
    m_pConsole->SetParent(nullptr);
    // The keyboard has buffered what was typed, which would now work the bindings: Enter would fire the gun.
    Hub().GetInput().FlushInput();

    // The current screen is asked for again after the modal loop, and both it and its content
    // window may be null.
    if (const SAppScreen* screen = screens.GetCurrentScreen(); screen && screen->GetContentWindow())
        screen->GetContentWindow()->SetFocus();
    Hub().GetScreenManager().SendMousePosition();
}
