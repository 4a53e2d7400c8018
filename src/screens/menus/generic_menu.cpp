/*
 * Fills a list menu with three fixed rows, lays it out and scrolls to the top.
 */
#include "screens/menus/generic_menu.h"

void SMenuGeneric::OnEnter()
{
    SScreen* content = GetContentWindow();
    if (!content)
        return;
    SListCtrl* list = FillListMenu(*content, {"0", "1", "2"}, 0);
    LayoutListMenu(*content, true, "Choose Hunter", "New Hunter", list, "Print", "Delete", "Cancel");
    ShowRows(0);
}
