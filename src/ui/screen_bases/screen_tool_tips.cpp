/*
 * Sorts tool tip texts into named groups and puts a group's tips on the controls of one content
 * window. Create comes first, because controls are looked up below the tip control's parent, and
 * AddGroup comes before Load, which drops entries that fit no group.
 */
#include "ui/screen_bases/screen_tool_tips.h"

#include "core/text/text.h"
#include "core/values/data_collection.h"

#include <utility>

namespace {

constexpr platform::ColorRef kTipBackground = platform::Rgb(40, 54, 30);

} // namespace

void SScreenToolTips::Create(SWindow& content)
{
    m_pToolTips = std::make_unique<SToolTipCtrl>(kTipBackground);
    m_pToolTips->CreateToolTip(&content);
}

void SScreenToolTips::AddGroup(std::string_view name)
{
    if (!name.empty() && !FindGroup(name))
        m_ToolTipGroups.emplace_back().name = name;
}

void SScreenToolTips::Load(const SDataCollection& entries)
{
    for (int index = 0; index < entries.GetCount(); ++index) {
        const std::string_view name = entries.GetName(index);
        for (GToolTipGroup& group : m_ToolTipGroups) {
            // For "MainMenu1010" and the group "MainMenu" the rest is "1010", so the id is 1010.
            // Case counts here, unlike in FindGroup. A group whose name occurs in another's must
            // be added after it, or it takes the other's entries.
            if (const size_t at = name.find(group.name); at != std::string_view::npos) {
                const int id = ParseInt(name.substr(at + group.name.size()));
                group.tips.push_back({entries.GetValue(index).c_str(), id, FindControl(id)});
                break;
            }
        }
    }
}

void SScreenToolTips::Bind(int id)
{
    for (GToolTipGroup& group : m_ToolTipGroups) {
        if (const auto tip = std::ranges::find(group.tips, id, &GButtonToolTip::id); tip != group.tips.end()) {
            // This only stores the window; the tip appears at the next Show of its group.
            tip->window = FindControl(id);
            return;
        }
    }
}

void SScreenToolTips::Show(std::string_view name)
{
    const GToolTipGroup* group = FindGroup(name);
    if (!m_pToolTips || !group)
        return;
    // A tip whose control does not exist is passed over.
    for (const GButtonToolTip& tip : group->tips)
        if (SWindow* window = tip.window.Get())
            m_pToolTips->SetTip(window, tip.text);
    m_bToolTipsShown = true;
}

void SScreenToolTips::Hide()
{
    // The flag is set only by Show, after its test of m_pToolTips, so the pointer needs no test
    // below. Every group is visited, as nothing records which were shown.
    if (!std::exchange(m_bToolTipsShown, false))
        return;
    for (const GToolTipGroup& group : m_ToolTipGroups)
        for (const GButtonToolTip& tip : group.tips)
            m_pToolTips->RemoveTip(tip.window.Get());
}

SScreenToolTips::GToolTipGroup* SScreenToolTips::FindGroup(std::string_view name)
{
    for (GToolTipGroup& group : m_ToolTipGroups)
        if (EqualsNoCase(group.name, name))
            return &group;
    return nullptr;
}

SWindow* SScreenToolTips::FindControl(int id) const
{
    const SWindow* content = m_pToolTips ? m_pToolTips->GetParent() : nullptr;
    return content ? content->FindChildById(id) : nullptr;
}
