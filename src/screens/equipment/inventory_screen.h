// SInventoryScreen lists one page of the offered items, for the player to add and remove. The equipment
// screen says on which page and item it opens.
#pragma once

#include "screens/equipment/item_screen.h"

class SInventoryScreen : public SItemScreen {
public:
    enum InventoryControl : int {
        kAddButton = kTakeButton,
        kRemoveButton = kListMenuButton2,
        kPreviousItem = 5000,
        kNextItem = 5010,
        kPreviousCategory = 5100,
        kNextCategory = 5110,
    };

    SInventoryScreen();

    void OnLButtonDown(uint32_t flags, SPoint point) override;
    int OnNotify(int id, int code) override;
    void OnEnter() override;
    std::string_view GetTitle() const override { return "Inventory"; }

    // As the rules', and he looks as the figure that the creation screen shows.
    SHunterInfo* CreateHunterWithEquipment(std::string_view hunterName, std::string_view setName,
                                           const SObjectDefList* items);

    void FillItemList(bool shift);
    // Every offered item, whatever its page.
    void FillListWithCatalog();
    std::string GetSelectedModel() const { return GetItemValue(GetCatalog(), "Model", m_iSelection); }

protected:
    void FillList(bool shift) override { FillItemList(shift); }
    // After a click on the grid has selected that item and its page.
    virtual void OnCarriedItemPicked(const SObjectDef& item);

private:
    void AddSelectedItem();
};
