// SMenuEquip, the step of the hunt's set-up at which the hunter is equipped. Its buttons, which are the
// main menu's, open the inventory on a page; a click on a carried item opens it on that item, and a right
// click leaves the item at home.
#pragma once

#include "screens/equipment/inventory_screen.h"

class SMenuEquip : public SInventoryScreen {
public:
    enum EquipmentControl : int {
        kMenuViewControl = 10,
        kShowcase = 11,
        kObjectView = 500,
        kFirearms = 1000,
        kScentsAndCalls = 1010,
        kEquipment = 1020,
        kShotgunAmmo = 1030,
        kRifleAmmo = 1040,
        kMuzzleAmmo = 1050,
        kArrows = 1060,
    };

    SMenuEquip();

    void OnRButtonDown(uint32_t flags, SPoint point) override;
    int OnNotify(int id, int code) override;
    void OnEnter() override;
    void OnLeave() override;
    std::string_view GetTitle() const override;
    std::string_view GetScreenGroup() const override;
    std::string_view GetToolTipGroup() const override { return "Equipment"; }

    // Where the inventory opens next. The filter adds to the one in force, until this screen is entered.
    void Choose(SItemPage page, int selection, const SItemFilter& filter = {});
    SItemPage GetChosenPage() const { return m_eChosenPage; }
    const SItemFilter& GetFilter() const { return m_Filter; }

protected:
    int GetViewControl() const override { return kMenuViewControl; }
    void OnCarriedItemPicked(const SObjectDef& item) override;

private:
    void ShowOwnControls(bool show);

    SItemPage m_eChosenPage = SItemPage::Firearms;
    SItemFilter m_Filter;
};
