// The edit box's text, and what the keyboard and the mouse do to it.
#include "ui/controls/edit_box.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"
#include "platform/system/clock.h"
#include "platform/window/message_queue.h"

using platform::Key;

DEFINE_CLASS_RECORD(SEditBox, SWindow, 1);

namespace {

constexpr int32_t kVersionWithPromptOffset = 2;
constexpr int32_t kVersionWithPrompt = 3;

enum ControlCharacter { kCtrlC = 3, kCtrlV = 22, kCtrlX = 24 };

bool IsPrintable(int character)
{
    return character >= ' ' && character <= '~';
}

} // namespace

SEditBox::SEditBox()
{
    RestartBlink(false);
}

void SEditBox::Serialize(SArchive& archive)
{
    const int32_t version = SerializeWindow(archive);
    if (version >= kVersionWithPromptOffset)
        archive.Transfer(m_ptPromptOffset);
    if (version >= kVersionWithPrompt)
        archive.Transfer(m_sPrompt);
}

int SEditBox::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitEditBox(*this);
}

void SEditBox::SetText(std::string_view text)
{
    m_sText = text;
    if (m_sText.empty() || m_Caret.position > GetLength())
        m_Caret.position = GetLength() + 1;
    RestartBlink(m_sText.empty());
    ClampSelection();
}

void SEditBox::SetCursorPos(int position)
{
    m_Caret.position = position == 0 && m_sText.empty() ? 1 : std::clamp(position, 0, GetLength() + 1);
}

bool SEditBox::SetReadOnly(bool readOnly)
{
    SetStyleBits(kEditReadOnly, readOnly);
    return true;
}

void SEditBox::RestartBlink(bool visible)
{
    m_Caret.visible = visible;
    m_Caret.lastToggle = platform::Ticks();
}

void SEditBox::ClampSelection()
{
    m_iSelectionStart = std::min(m_iSelectionStart, GetLength());
    m_iSelectionEnd = std::min(m_iSelectionEnd, GetLength());
}

void SEditBox::OnKeyDown(Key key, int repeatCount, uint32_t keyData)
{
    if (!IsEditable())
        return;
    RestartBlink(true);
    ApplyKey(key);
    if (m_pParent)
        m_pParent->OnKeyDown(key, repeatCount, keyData);
    NotifyParent(kNotifyEditChanged);
}

void SEditBox::ApplyKey(Key key)
{
    switch (key) {
    case Key::Backspace:
    case Key::Delete:
        ClampSelection();
        if (m_iSelectionStart == m_iSelectionEnd)
            EraseBeforeCaret();
        else
            EraseSelection();
        break;
    case Key::Tab:
        if (HasStyle(kStyleTabStop) && m_pParent)
            m_pParent->HandleMessage({platform::MessageId::NextDialogControl, 0, 0});
        break;
    case Key::End: m_Caret.position = GetLength() + 1; break;
    case Key::Home: m_Caret.position = 0; break;
    case Key::Left: m_Caret.position = std::max(m_Caret.position - 1, 0); break;
    case Key::Right: m_Caret.position = std::min(m_Caret.position + 1, GetLength() + 1); break;
    default: break;
    }
}

// At the very start it takes the first character. In an empty text it leaves the caret at -1.
void SEditBox::EraseBeforeCaret()
{
    m_Caret.position = std::min(std::max(m_Caret.position - 1, 0), GetLength() - 1);
    if (!m_sText.empty())
        m_sText.erase(m_Caret.position, 1);
    ClampSelection();
}

void SEditBox::EraseSelection()
{
    const auto [first, last] = GetSelection();
    m_sText.erase(first, last - first);
    m_Caret.position = m_iSelectionStart = m_iSelectionEnd = first;
}

void SEditBox::OnChar(int character, int repeatCount, uint32_t)
{
    if (!IsEditable())
        return;
    if (IsPrintable(character))
        Insert(static_cast<char>(character));
    else if (repeatCount == 1 && platform::Messages().IsKeyDown(Key::Control))
        UseClipboard(character);
    NotifyParent(kNotifyEditChanged);
}

void SEditBox::Insert(char character)
{
    if (GetLength() >= m_iMaxLength)
        return;
    m_Caret.position = std::max(m_Caret.position, 0);
    m_sText.insert(std::min(m_Caret.position, GetLength()), 1, character);
    ++m_Caret.position;
}

void SEditBox::UseClipboard(int character)
{
    if (!m_bMasked && (character == kCtrlC || character == kCtrlX))
        m_Clipboard.SetText(m_sText);
    if (character == kCtrlX)
        SetText({});
    if (character == kCtrlV) {
        if (std::string pasted; m_Clipboard.GetText(pasted))
            m_sText = TakeAsTyped(pasted);
        m_Caret.position = GetLength();
        ClampSelection();
    }
}

// What typing the text would leave in an empty box: its printable characters, up to the limit.
std::string SEditBox::TakeAsTyped(std::string_view text) const
{
    std::string taken;
    for (const char character : text) {
        if (std::ssize(taken) >= m_iMaxLength)
            break;
        if (IsPrintable(static_cast<unsigned char>(character)))
            taken += character;
    }
    return taken;
}

void SEditBox::OnLButtonDown(uint32_t, SPoint point)
{
    if (!IsEditable() || !m_bVisible)
        return;
    WindowFramework().capture = this;
    SelectTo(point);
    m_iSelectionStart = m_iSelectionEnd;
    NotifyParent(kNotifyEditClicked);
}

void SEditBox::OnMouseMove(uint32_t flags, SPoint point)
{
    SWindow::OnMouseMove(flags, point);
    if (WindowFramework().capture == this)
        SelectTo(point);
}

void SEditBox::OnLButtonUp(uint32_t, SPoint point)
{
    if (WindowFramework().capture != this)
        return;
    WindowFramework().capture = nullptr;
    SelectTo(point);
}

void SEditBox::SelectTo(SPoint point)
{
    m_Caret.position = m_iSelectionEnd = std::min(HitChar(point), GetLength());
}
