// The tool tips of one screen, in named groups. Their texts are the values of the game library's object
// "ToolTips", whose names are a group's name followed by a control's id: "MainMenu1010".
#pragma once

#include "ui/controls/tool_tip_ctrl.h"

class SDataCollection;

class SScreenToolTips {
public:
    // Makes the control, as a child of the window in which the tips' controls are looked up.
    void Create(SWindow& content);
    SToolTipCtrl* GetControl() const { return m_pToolTips.get(); }

    // Unless there is one of that name, in any case.
    void AddGroup(std::string_view name);
    // Each entry goes to the first group whose name occurs in its own.
    void Load(const SDataCollection& entries);
    // For a control that was made after the tips were loaded.
    void Bind(int id);

    // In addition to the groups that are shown already.
    void Show(std::string_view name);
    void Hide();

private:
    struct GButtonToolTip {
        std::string text;
        int id = 0;
        SWindowRef window;
    };

    struct GToolTipGroup {
        std::vector<GButtonToolTip> tips;
        std::string name;
    };

    GToolTipGroup* FindGroup(std::string_view name);
    SWindow* FindControl(int id) const;

    std::unique_ptr<SToolTipCtrl> m_pToolTips;
    std::vector<GToolTipGroup> m_ToolTipGroups;
    bool m_bToolTipsShown = false;
};
