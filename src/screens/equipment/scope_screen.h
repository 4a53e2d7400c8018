// SScopeScreen asks which of several carried weapons is to take the scope or the ammunition that the
// player added on the inventory screen.
#pragma once

#include "screens/equipment/item_screen.h"

class SScopeScreen : public SItemScreen {
public:
    static constexpr std::string_view kScreenName = "ScopeAttach";

    enum ScopeControl : int {
        kAttachButton = kTakeButton,
        kCancelButton = kListMenuButton2,
    };

    SScopeScreen() : SItemScreen(Kind::Scope, 0) {}

    void OnLButtonDown(uint32_t flags, SPoint point) override;
    int OnNotify(int id, int code) override;
    void OnEnter() override;
    std::string_view GetTitle() const override { return "Scope Attach"; }
    std::string_view GetScreenName() const override { return kScreenName; }

    void FillWeaponList(bool shift);

protected:
    void FillList(bool shift) override { FillWeaponList(shift); }

private:
    void AttachToSelection();
};
