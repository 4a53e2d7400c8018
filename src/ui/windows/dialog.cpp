#include "ui/windows/dialog.h"

#include "core/resources/resource_visitor.h"
#include "display/drawing/drawing_context.h"
#include "platform/system/clock.h"
#include "platform/window/message_queue.h"
#include "ui/windows/image_atlas.h"

#include <utility>

using platform::MessageId;

DEFINE_CLASS_RECORD(SDialog, SWindow, 1);

namespace {

constexpr SSize kDialogAtlasSize{640, 480};
constexpr uint32_t kIdlePeriod = 2;

// Of any dialog.
uint32_t g_lastIdleTick = 0;

// Puts the framework's atlas back at the end of a scope.
class AtlasKeeper {
public:
    AtlasKeeper() = default;
    AtlasKeeper(const AtlasKeeper&) = delete;
    AtlasKeeper& operator=(const AtlasKeeper&) = delete;
    ~AtlasKeeper() { SWindow::SetImageDC(m_pAtlas); }

private:
    SDC* m_pAtlas = ImageAtlas().GetSurface();
};

// One running modal loop. A dialog that opens from another finds that one's atlas in the framework, so
// the atlas of the screen underneath is handed on from the outermost loop.
class ModalScope {
public:
    ModalScope(SDialog& dialog, SDialog& content)
        : m_rDialog(dialog), m_rContent(content),
          m_pScreenAtlas(s_pInnermost ? s_pInnermost->m_pScreenAtlas : ImageAtlas().GetSurface()),
          m_pOuter(std::exchange(s_pInnermost, this))
    {
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    ~ModalScope()
    {
        s_pInnermost = m_pOuter;
        if (ModalScope* outer = FindRunning(m_rContent))
            outer->m_bContentLent = true;
    }

    static SDialog* GetInnermostDialog() { return s_pInnermost ? &s_pInnermost->m_rDialog : nullptr; }
    // The innermost loop that runs the content, or null.
    static ModalScope* FindRunning(const SDialog& content)
    {
        ModalScope* scope = s_pInnermost;
        while (scope && &scope->m_rContent != &content)
            scope = scope->m_pOuter;
        return scope;
    }

    SDC* GetScreenAtlas() const { return m_pScreenAtlas; }
    // Whether a loop inside this one has run the same content since the last call.
    bool TakeContentBack() { return std::exchange(m_bContentLent, false); }

private:
    static inline ModalScope* s_pInnermost = nullptr;

    AtlasKeeper m_Atlas;
    SDialog& m_rDialog;
    SDialog& m_rContent;
    SDC* m_pScreenAtlas;
    ModalScope* m_pOuter;
    bool m_bContentLent = false;
};

// Whether a key that the window has been given climbs to the dialog.
bool ReachesDialog(const SWindow* window, const SDialog& dialog)
{
    for (; window && window->IsVisible(); window = window->GetParent()) {
        if (window == &dialog)
            return true;
        if (!window->PassesKeysUp())
            return false;
    }
    return false;
}

} // namespace

int SDialog::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitDialog(*this);
}

void SDialog::Unload()
{
    SScreen::Unload();
    m_pSurface = nullptr;
    m_pBackgroundTarget = nullptr;
}

int SDialog::DoModal(SDC* target)
{
    SPoint position;
    PackImages(m_pSurface, kDialogAtlasSize.width, kDialogAtlasSize.height, position);

    const SWindowRef parent(m_pParent);
    const bool parentWasModal = m_pParent && m_pParent->IsModal();
    if (m_pParent)
        m_pParent->SetModal(true);

    const int result = RunModalLoop(target);

    m_pDrawTarget = nullptr;
    WindowFramework().focus = nullptr;
    if (parent.Get())
        parent.Get()->SetModal(parentWasModal);
    return result;
}

int SDialog::RunModalLoop(SDC* target, SDialog* content)
{
    SDialog& inner = content ? *content : *this;
    // A loop further out may run the same content, and must not end with this one.
    const bool outerIsDone = std::exchange(inner.m_bDone, false);
    const int outerResult = std::exchange(inner.m_iResult, kNoResult);
    const bool nested = ModalScope::FindRunning(inner) != nullptr;
    m_iResult = kNoResult;
    m_bDone = false;
    if (!inner.HasFocus())
        inner.SetFocus();

    ModalScope scope(*this, inner);
    const SContentSetting setting = inner.GetContentSetting();
    while (!m_bDone) {
        const bool quit = !PumpMessages(inner);
        if (scope.TakeContentBack())
            inner.RestoreContentSetting(setting);
        if (quit) {
            if (!inner.m_bDone)
                inner.EndDialog(kDialogCancel);
            m_bDone = true;
            platform::Messages().PostQuit();
            break;
        }
        m_bDone |= inner.m_bDone;
        DrawModalFrame(target, scope.GetScreenAtlas());
        Idle();
    }

    const int result = inner.m_iResult;
    if (nested && &inner != this) {
        inner.m_bDone = outerIsDone;
        inner.m_iResult = outerResult;
    }
    return result;
}

SDialog::SContentSetting SDialog::GetContentSetting() const
{
    return {SWindowRef(m_pParent), m_pSurface, m_pBackgroundTarget, m_rcWindow};
}

// Where a loop inside left it: with another parent, another atlas and perhaps elsewhere.
void SDialog::RestoreContentSetting(const SContentSetting& setting)
{
    if (SWindow* parent = setting.parent.Get(); parent != m_pParent)
        SetParent(parent);
    m_pSurface = setting.surface;
    m_pBackgroundTarget = setting.backgroundTarget;
    if (m_rcWindow != setting.rect)
        SetRect(setting.rect);
    if (!HasFocus())
        SetFocus();
}

// False at a quit message.
bool SDialog::PumpMessages(SDialog& inner)
{
    while (const std::optional<platform::Message> message = platform::Messages().Take()) {
        if (message->id == MessageId::Quit)
            return false;
        if (!IsDialogMessage(*message))
            platform::Messages().Dispatch(*message);
        else if (message->id == MessageId::KeyDown || message->id == MessageId::Char)
            DeliverKey(*message, inner);
        else
            HandleMessage(*message);
    }
    return true;
}

// Keys are for the dialog and its controls, whatever took the focus meanwhile. Enter and Escape end
// the dialog also when the control that has the focus keeps its keys, as a disabled or read-only one does.
void SDialog::DeliverKey(const platform::Message& message, SDialog& inner)
{
    const SWindow* focus = WindowFramework().focus;
    if (!focus || !inner.HasFocus() || !focus->IsVisible())
        inner.SetFocus();

    const auto key = static_cast<platform::Key>(message.wParam);
    const bool ending =
        message.id == MessageId::KeyDown && (key == platform::Key::Return || key == platform::Key::Escape);
    if (ending && !ReachesDialog(WindowFramework().focus, inner))
        inner.OnKeyDown(key, platform::LowWord(message.lParam), platform::HighWord(message.lParam));
    else
        HandleMessage(message);
}

void SDialog::DrawModalFrame(SDC* target, SDC* parentAtlas)
{
    SetImageDC(parentAtlas);
    if (m_pParent && m_bDrawParent)
        m_pParent->Draw(target);
    if (m_pParent && m_bUpdateParent)
        m_pParent->Update(target);

    SetImageDC(m_pSurface);
    Draw(target);
    Update(target);
}

void SDialog::Idle()
{
    const uint32_t now = platform::Ticks();
    if (m_IdleCallback && now - g_lastIdleTick >= kIdlePeriod) {
        m_IdleCallback(this, 0);
        g_lastIdleTick = now;
    } else {
        // Presenting is what paces the loop, and nothing is presented in this pass.
        platform::Sleep(1);
    }
}

SDialog* SDialog::GetRunning()
{
    return ModalScope::GetInnermostDialog();
}

bool SDialog::IsDialogMessage(const platform::Message& message)
{
    constexpr MessageId kOwn[] = {MessageId::Char,        MessageId::KeyDown,   MessageId::MouseMove,
                                  MessageId::LButtonDown, MessageId::LButtonUp, MessageId::Notify,
                                  MessageId::Timer};
    return std::ranges::find(kOwn, message.id) != std::end(kOwn);
}

int SDialog::EndDialog(int result)
{
    m_bDone = true;
    return m_iResult = result;
}

void SDialog::OnKeyDown(platform::Key key, int, uint32_t)
{
    if (key == platform::Key::Return)
        EndDialog(kDialogOk);
    else if (key == platform::Key::Escape)
        EndDialog(kDialogCancel);
}

int SDialog::OnNotify(int id, int code)
{
    if (code == kNotifyClick && (id == kDialogOk || id == kDialogCancel))
        EndDialog(id);
    return SScreen::OnNotify(id, code);
}

int SDialog::Draw(SDC* target)
{
    const AtlasKeeper atlas;
    if (m_pSurface)
        SetImageDC(m_pSurface);
    SetRect(m_rcWindow.Moved(m_ptDrawOffset));
    SWindow::Draw(target);
    SetRect(m_rcWindow.Moved(-m_ptDrawOffset));
    return 0;
}

bool SDialog::SetBackgroundTarget(SDC* surface)
{
    m_pBackgroundTarget = surface;
    SResource* image = GetResource(0);
    return !surface || !image || surface->DrawDIB({}, image);
}

void SDialog::DrawBackground(SDC& target)
{
    SResource* image = GetResource(0);
    if (!image)
        return;
    if (m_pBackgroundTarget) {
        image->SetPlacement({0, 0, image->GetWidth(), image->GetHeight()});
        target.BltFromDC(m_rcWindow.TopLeft(), image, m_pBackgroundTarget);
    } else {
        target.DrawDIB(m_rcWindow.TopLeft(), image);
    }
}
