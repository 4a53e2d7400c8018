/*
 * Connects a screen to the list menu in its content window: opening fills and lays out the rows,
 * clicks and the wheel share one handler, and the selection is read back from the list control.
 * The content and the control are looked up on each call, so no pointer to them is kept between
 * calls.
 */
#include "screens/menus/list_menu_screen.h"

#include "screens/menus/main_menu_screen.h"
#include "ui/controls/list_ctrl.h"

void OpenListMenu(const SAppScreen& screen, std::string_view title, const std::vector<std::string>& entries,
                  int selected)
{
    if (SScreen* content = screen.GetContentWindow())
        LayoutListMenu(*content, true, title, "", FillListMenu(*content, entries, selected), "", "", "Cancel");
}

void OpenAreaListMenu(const SAppScreen& screen, int selected)
{
    // The empty strings only make one row for each area. FillMapListControl then writes the texts,
    // and the scroll to 0 shows the rows again with them.
    OpenListMenu(screen, kLocationTitle, std::vector<std::string>(MainMenu().GetMapCount()), selected);
    if (auto* list = screen.FindControl<SListCtrl>(kListMenuList))
        MainMenu().FillMapListControl(*list);
    ScrollListMenuTo(screen, 0);
}

int GetSelectedEntry(const SAppScreen& screen)
{
    const auto* list = screen.FindControl<SListCtrl>(kListMenuList);
    // With 5 entries a selection of 5 or more counts as none.
    return list && list->GetCurSel() < list->GetItemCount() ? list->GetCurSel() : -1;
}

bool ClickListMenu(const SAppScreen& screen, int id)
{
    SScreen* content = screen.GetContentWindow();
    // The handler runs before the row test, so a scroll button takes effect although the answer
    // for it is false.
    return content && HandleListMenuClick(*content, id) && GetListMenuRow(id) >= 0;
}

void ScrollListMenu(const SAppScreen& screen, int wheelDelta)
{
    if (wheelDelta != 0)
        ClickListMenu(screen, wheelDelta > 0 ? kListMenuScrollUp : kListMenuScrollDown);
}

void ScrollListMenuTo(const SAppScreen& screen, int first)
{
    if (SScreen* content = screen.GetContentWindow())
        ShowListMenuRows(*content, first, screen.FindControl<SListCtrl>(kListMenuList));
}
