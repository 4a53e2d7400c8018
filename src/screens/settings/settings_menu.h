// SMenuSet, a list menu whose rows lead to the settings tabs.
#pragma once

#include "screens/common/menu_screen.h"

class SMenuSet : public SMenuScreen<SAppScreen> {
public:
    std::string_view GetTitle() const override { return "HunterEdit"; }
    std::string_view GetScreenGroup() const override { return "EditPlayer"; }

    void OnEnter() override;
    int OnNotify(int id, int code) override;
};
