/*
 * Shows a list menu built from one table and opens the screen of the row that is clicked, or the
 * main menu on OK.
 */
#include "screens/settings/settings_menu.h"

#include "ui/controls/list_ctrl.h"
#include "ui/screen_bases/list_menu_windows.h"
#include "ui/windows/notifications.h"

namespace {

struct Row {
    const char* text;
    SScreenId screen;
};

// The order here is the order in the list, and OnNotify uses a clicked row as an index into it.
constexpr Row kRows[] = {{"Graphics", SScreenId::Presets},
                         {"Sound", SScreenId::Sound},
                         {"Controls", SScreenId::Controls},
                         {"Networking", SScreenId::Network}};

} // namespace

void SMenuSet::OnEnter()
{
    if (SWindow* content = GetContentWindow()) {
        std::vector<std::string> texts;
        for (const Row& row : kRows)
            texts.emplace_back(row.text);
        LayoutListMenu(*content, true, "Settings", "", FillListMenu(*content, texts, SListCtrl::kNoRow), "", "", "");
        ShowListMenuPanels(*content, static_cast<int>(SScreenId::Settings));
    }
    SlideIn(SSlideMode::ListMenu);
}

int SMenuSet::OnNotify(int id, int code)
{
    if (code != kNotifyClick)
        return 0;
    // A row past the table goes to the common list menu handling; that test precedes the last
    // branch, which indexes kRows unchecked. A negative row does nothing.
    const int row = GetListMenuRow(id);
    if (id == kListMenuOk)
        LeaveFor(SScreenId::MainMenu, SSlideMode::ListMenu);
    else if (row >= std::ssize(kRows))
        HandleListMenuClick(*GetContentWindow(), id);
    else if (row >= 0)
        LeaveFor(kRows[row].screen, SSlideMode::ListMenu);
    return 0;
}
