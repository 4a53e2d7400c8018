// SItemScreen, what the inventory, equipment and scope screens have in common: a list menu of items, the
// selected item's description and turning model, and the grid of what the hunter carries. Each has its
// own catalog of offered items, and works on it through the rules that it derives from.
//
// A content without a list menu, as the equipment screen's, is left as it is.
#pragma once

#include "hunter/equipment/equipment_rules.h"
#include "screens/common/menu_screen.h"
#include "screens/equipment/item_grid_view.h"
#include "ui/screen_bases/list_menu_windows.h"
#include "ui/screen_bases/view_screen.h"

class SItemScreen : public SMenuScreen<S3DViewScreen>, public SEquipmentRules {
public:
    static constexpr std::string_view kScreenGroup = "InventoryScreen";
    static constexpr int kNoSelection = -1;
    // From a grid panel's corner to its first cell.
    static constexpr SPoint kGridInset{9, 9};

    enum Control : int {
        kViewControl = 5,
        kInfoText = 100,
        kTakeButton = kListMenuButton1, // "Add" or "Attach"
        kStandardGrid = 5200,
        kWideGrid = 5201,
    };

    int Draw(SDC* target) override;
    void OnLButtonDblClk(uint32_t flags, SPoint point) override;
    void OnRButtonDown(uint32_t, SPoint) override {}
    void OnMouseWheel(uint32_t flags, int delta, SPoint point) override;
    void OnSlideDone() override;
    std::string_view GetScreenGroup() const override { return kScreenGroup; }
    std::string_view GetToolTipGroup() const override { return "Inventory"; }
    VoiceList GetVoiceList() const override;
    S3DViewSettings& GetViewSettings() override;
    void ResetZoom() override;

    // The selection, an index in the catalog ---------------------------------------------------------

    int GetSelection() const { return m_iSelection; }
    // Null for none.
    const SObjectDef* GetSelectedItem() const { return GetCatalog().GetAt(m_iSelection); }
    // Empty when there is no such item or key.
    static std::string GetItemValue(const SObjectDefList& catalog, std::string_view key, int index);
    // False, and no change, when no item has exactly that "InventoryName".
    bool SelectByInventoryName(std::string_view text);
    // Also marks its row, and no other.
    void SelectRowByText(std::string_view text);
    // Lists the page on which that item is.
    void SelectPageOf(int index);
    SItemPage GetPage() const { return m_ePage; }
    // The description and the model.
    void RefreshInfo();
    void ScrollListTo(int first);

    // Browsing the catalog, round and round, whatever page is listed ---------------------------------

    void NextItemInCategory() { StepInCategory(1); }
    void PreviousItemInCategory() { StepInCategory(-1); }
    // To the next item of the next category, or with -1 the previous of the previous.
    void StepCategory(int step);
    // To the next item of that definition name, whose category becomes the one that is browsed.
    void SeekItem(std::string_view name);

    // The grid ---------------------------------------------------------------------------------------

    // The first cell's corner.
    SPoint GetGridOrigin() const;
    // As the rules', for a point on the screen.
    SObjectDef* HitTestItem(SPoint point) { return SEquipmentRules::HitTestItem(point - GetGridOrigin()); }

protected:
    SItemScreen(Kind kind, int selection);

    template <class Items>
    static std::vector<std::string> GetInventoryNames(const Items& items)
    {
        std::vector<std::string> names;
        for (const SObjectDef* item : items)
            names.push_back(item->GetValue("InventoryName").ToString());
        return names;
    }

    // With `shift`, below the bottom edge.
    virtual void FillList(bool shift) = 0;
    virtual int GetViewControl() const { return kViewControl; }

    // The first half of OnEnter, which may run again without OnLeave.
    void OpenCatalog();
    // The second, once an item is selected. The model shows when the slide has ended.
    void ShowSelection();
    void ShowEntries(bool shift, std::string_view title, std::string_view subtitle,
                     const std::vector<std::string>& entries, std::string_view takeText, std::string_view otherText);
    std::string GetEntryText(int entry) const;
    // Selects a clicked row's item, and then answers true; or scrolls.
    bool ClickList(int id);
    // Marks the row of the selected item, on its own page.
    void ListSelection();
    // Hides the model, and slides the list out.
    void CloseFor(SScreenId next);

    int m_iSelection;
    SItemPage m_ePage = SItemPage::Firearms;

private:
    void ShowGridPanel(bool wide);
    std::string ComposeInfo(const SObjectDef& item);
    void ShowModel(const SObjectDef* item);
    void StepInCategory(int step);
    void StepSelection(int step, const std::function<bool(const SObjectDef&)>& isWanted);

    int m_iCategory = 0;
    SItemGridView m_GridView;
    S3DViewSettings m_ViewSettings;
};
