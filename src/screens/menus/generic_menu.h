// SMenuGeneric, a bare list menu with three numbered rows. No screen leads here, and no button acts.
#pragma once

#include "screens/menus/list_menu_screen.h"

class SMenuGeneric : public SAppScreen {
public:
    // The menu is laid out below the bottom edge, and never slides in.
    void OnEnter() override;
    void OnLeave() override {}
    std::string_view GetTitle() const override { return "List Menu"; }
    std::string_view GetScreenGroup() const override { return "Listmenu"; }

    void ShowRows(int first) { ScrollListMenuTo(*this, first); }
};
