// The strip of tabs with Ok and Cancel. Every tabbed settings screen has its own, with other ids.
#pragma once

#include "app/screens/screen_id.h"

#include <array>
#include <string_view>

enum class SSettingsTab { Preset, Graphics, Sound, Control, Misc };
inline constexpr size_t kSettingsTabCount = 5;

struct STabStrip {
    static constexpr int kNoTitle = -1;

    SScreenId screen;
    std::string_view name;                   // on its tab and in its title
    std::array<int, kSettingsTabCount> tabs; // by SSettingsTab
    int ok;
    int cancel;
    int caption; // "Settings"
    int title;
    // What its Ok applies. The preset always comes before the graphics, whose change it becomes.
    std::array<SSettingsTab, kSettingsTabCount> applyOrder;

    constexpr int GetTabId(SSettingsTab tab) const { return tabs[static_cast<size_t>(tab)]; }
};

const STabStrip& GetTabStrip(SSettingsTab tab);
