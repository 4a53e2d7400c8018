// The list menu at the left of most screens: a title, a subtitle, seven rows and a few buttons. Its
// windows come ready-made in a screen's content; these functions give them their captions, fonts and
// places. The entries live in a list control that draws nothing. A missing control is passed over.
//
//     FillListMenu(content, {"Rut", "Post-Rut"}, season);           // OnEnter
//     LayoutListMenu(content, true, "Season", "", list, "", "", "Cancel");
//     SlideIn(SSlideMode::ListMenu);
//     if (HandleListMenuClick(content, id)) ...                     // OnNotify
#pragma once

#include "core/math/geometry.h"

#include <string>
#include <string_view>
#include <vector>

class SListCtrl;
class SWindow;

enum SListMenuId : int {
    kListMenuTopSeparator = 10,
    kListMenuBottomSeparator = 20,
    kListMenuAboveRows = 300,
    kListMenuBelowRows = 310,
    kListMenuList = 500,
    kListMenuScrollTrack = 510,
    kListMenuScrollUp = 520,
    kListMenuScrollDown = 530,
    kListMenuTitle = 1000,
    kListMenuSubtitle = 1010,
    kListMenuFirstRow = 1020,
    kListMenuLastRow = 1080,
    kListMenuButton1 = 1090,
    kListMenuButton2 = 1100,
    kListMenuButton3 = 1110, // "Cancel", as a rule
    kListMenuOk = 1120,
};

inline constexpr int kListMenuIdStep = 10;
inline constexpr int kListMenuRowCount = 7;
// Where the title rests.
inline constexpr SPoint kListMenuCorner{25, 125};

// Puts the entries into the list control, selects one, and shows the scroll controls when there are more
// entries than rows. Returns the list.
SListCtrl* FillListMenu(SWindow& window, const std::vector<std::string>& entries, int selected);
// With `shift` the menu starts below the bottom edge, ready to slide in. An empty first button takes no room.
void LayoutListMenu(SWindow& window, bool shift, std::string_view title, std::string_view subtitle, SListCtrl* list,
                    std::string_view button1, std::string_view button2, std::string_view button3);
// The rows show the entries from `first` on.
void ShowListMenuRows(SWindow& window, int first, SListCtrl* list);
// The row with that id, counted from 0; -1 for any other control.
int GetListMenuRow(int id);
// Selects the entry of a clicked row, or scrolls by one. False for any other control.
bool HandleListMenuClick(SWindow& window, int id);

// The content that the list menus share has panels that only the hunter-creation screen shows.
void ShowListMenuPanels(SWindow& window, int screenNumber);

void OffsetListMenu(SWindow& window, int dy);
// All but the title.
void OffsetListMenuControls(SWindow& window, int dy);
// Whether the id is one of those that slide with the menu.
bool IsListMenuControl(int id);
SRect GetListMenuControlRect(int id, int x, int y);
// From the top separator to the bottom one.
int GetListMenuHeight(const SWindow& window);
void MoveWindowTop(SWindow& window, int top);
