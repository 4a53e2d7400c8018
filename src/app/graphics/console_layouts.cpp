/*
 * Keeps at most one layout for each number: Show reuses or adds an entry, while Hide and Clear
 * destroy entries.
 */
#include "app/graphics/console_layouts.h"

#include "ui/layout/game/app_layout.h"

void SConsoleLayouts::Show(int id, std::string_view script, const SRect& area)
{
    const auto shown = std::ranges::find(m_lLayouts, id, &SActiveLayout::GetId);
    SAppLayout& window = (shown != m_lLayouts.end() ? *shown : m_lLayouts.emplace_back(m_rRegistry, id)).GetWindow();
    window.SetRect(area);
    window.SetVisible(true);
    window.SetScript(script);
    // The list's length, not `id`: layout 7, shown first, gets window id 1.
    window.SetId(static_cast<int>(m_lLayouts.size()));
}

void SConsoleLayouts::Hide(int id)
{
    m_lLayouts.remove_if([id](const SActiveLayout& layout) { return layout.GetId() == id; });
}

void SConsoleLayouts::Clear()
{
    m_lLayouts.clear();
    // Clearing the list only queued the windows; this deletes them now.
    SLayout::DeletePending();
}

void SConsoleLayouts::AttachTo(SWindow* content)
{
    for (const SActiveLayout& layout : m_lLayouts)
        layout.GetWindow().SetParent(content);
}
