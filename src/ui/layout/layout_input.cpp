// SLayout: finding the window under the mouse, and turning what its controls report into commands.
#include "ui/controls/slider.h"
#include "ui/layout/items/edit_item.h"
#include "ui/layout/layout.h"
#include "ui/windows/screen.h"

#include <ranges>

namespace {

// Handlers get the upper half of a key's data.
constexpr auto kKeyRepeated = static_cast<uint32_t>(platform::HighWord(platform::kKeyDataWasDown));

class SHandlerScope {
public:
    explicit SHandlerScope(int& count) : m_rCount(count) { ++m_rCount; }
    ~SHandlerScope() { --m_rCount; }
    SHandlerScope(const SHandlerScope&) = delete;
    SHandlerScope& operator=(const SHandlerScope&) = delete;

private:
    int& m_rCount;
};

// The topmost hit among the children that are not layouts, which would ask their siblings in turn.
SWindow* HitChild(const SWindow& parent, SPoint point)
{
    for (SWindow* child : parent.GetChildren() | std::views::reverse) {
        if (SWindow* hit = child->IsKindOf(SLayout::kClassRecord) ? nullptr : child->HitTest(point))
            return hit;
    }
    return nullptr;
}

} // namespace

SWindow* SLayout::HitTest(SPoint point)
{
    if (!m_bVisible)
        return nullptr;
    if (SWindow* control = HitChild(*this, point))
        return control;
    if (!HasOwnResourceSet())
        return GetRect().Contains(point) ? this : nullptr;
    return m_pParent ? HitChild(*m_pParent, point) : nullptr;
}

void SLayout::PlayHoverSound()
{
    if (m_pParent && m_pParent->IsKindOf(SScreen::kClassRecord))
        m_pParent->PlayHoverSound();
}

// An edit box reports a key, its character and their repeats all alike. Only the report that follows
// the press itself may run a command.
void SLayout::OnKeyDown(platform::Key key, int repeatCount, uint32_t keyData)
{
    const SHandlerScope scope(m_iRunningHandlers);
    SWindow::OnKeyDown(key, repeatCount, keyData);
    m_oPressedKey = (keyData & kKeyRepeated) ? std::nullopt : std::optional(key);
}

int SLayout::OnNotify(int id, int code)
{
    const SHandlerScope scope(m_iRunningHandlers);
    SetClickSound(false);
    std::string command;
    if (code == kNotifyEditChanged)
        command = TranslateEditKey(id);
    else if (code == kNotifyClick || code == kNotifyRightClick)
        command = TranslateClick(id, code);

    const int result = SWindow::OnNotify(id, code);
    if (!command.empty())
        ExecuteCommand(command);
    return result;
}

std::string SLayout::TranslateClick(int id, int code)
{
    const SLayoutRes* button = m_pResourceSet->FindBoundEntry(SControlList::Buttons, id);
    const SLayoutRes* entry =
        button || code == kNotifyRightClick ? button : m_pResourceSet->FindBoundEntry(SControlList::Sliders, id);
    if (!entry)
        return {};
    if (HasOwnResourceSet())
        SetClickSound(entry->As<SWindow>()->HasClickSound());

    if (code == kNotifyRightClick)
        return "removeactiveitem " + entry->command;
    return button ? entry->command : entry->command + ' ' + std::to_string(entry->As<SSlider>()->GetPos());
}

std::string SLayout::TranslateEditKey(int id)
{
    const std::optional<platform::Key> key = std::exchange(m_oPressedKey, std::nullopt);
    const SLayoutRes* entry = m_pResourceSet->FindBoundEntry(SControlList::EditBoxes, id);
    auto* item = entry ? dynamic_cast<SLayoutItemEdit*>(entry->owner) : nullptr;
    if (!item || !item->IsLine() || (key != platform::Key::Return && key != platform::Key::Escape))
        return {};
    SetInputCapture(true);
    return key == platform::Key::Return ? item->Accept() : item->Cancel();
}
