/*
 * Runs what the catalog screens share: listing a page, selecting, browsing, describing an item,
 * showing its model and drawing the grid. OpenCatalog builds the catalog and fills the list, then
 * the derived screen selects an item, and ShowSelection shows it. Clicks, searches and browsing
 * change m_iSelection, an index in the catalog and not a row of the list; RefreshInfo then brings
 * the text and the model into line with it. World drawing stays off while the list slides, until
 * OnSlideDone turns it on for a screen that has arrived.
 */
#include "screens/equipment/item_screen.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "core/text/text.h"
#include "screens/equipment/item_preview.h"
#include "screens/menus/list_menu_screen.h"
#include "screens/menus/view_lights.h"
#include "ui/controls/list_ctrl.h"
#include "ui/screen_bases/screen_fonts.h"

namespace {

constexpr std::string_view kMaleVoices[] = {
    "VoiceMale:vo-m-map-equip-selection01", "VoiceMale:vo-m-map-equip-selection06",
    "VoiceMale:vo-m-map-equip-selection07", "VoiceMale:vo-m-map-equip-selection12",
    "VoiceMale:vo-m-map-equip-selection15", "VoiceMale:vo-m-map-equip-selection16",
    "VoiceMale:vo-m-map-equip-selection19",
};
constexpr std::string_view kFemaleVoices[] = {
    "VoiceFemale:vo-fm-map-equip-selection01", "VoiceFemale:vo-fm-map-equip-selection02",
    "VoiceFemale:vo-fm-map-equip-selection03", "VoiceFemale:vo-fm-map-equip-selection04",
    "VoiceFemale:vo-fm-map-equip-selection05", "VoiceFemale:vo-fm-map-equip-selection06",
    "VoiceFemale:vo-fm-map-equip-selection07",
};

constexpr uint32_t kClearColor = 0x0000FF;
constexpr int kViewSizeStep = 4;
constexpr int kPreviewActor = 1; // after the camera
// Bounds a search that no item satisfies, which would otherwise go round the catalog without end.
constexpr int kMaxBrowseSteps = 500;

std::string_view GetCategory(const SObjectDef& item)
{
    const std::string_view category = item.GetValue("Category");
    return category.empty() ? "Misc" : category;
}

// An index that is out of range goes on at the end that it is heading for.
int Wrap(int index, int count)
{
    // With a count of 5, -1 becomes 4 and 5 becomes 0. It does not take a remainder, so 7 also
    // becomes 0, which is enough for steps of one.
    return index < 0 ? count - 1 : index >= count ? 0 : index;
}

} // namespace

SItemScreen::SItemScreen(Kind kind, int selection)
    : SEquipmentRules(kind, Hub().GetEquipmentState()), m_iSelection(selection)
{
    m_bVoiceNoRepeat = true;
    m_ViewSettings.clearSwitch = 0;
    m_ViewSettings.clearColor = kClearColor;
    SetGridListener([this](bool wide) { ShowGridPanel(wide); });
}

SAppScreen::VoiceList SItemScreen::GetVoiceList() const
{
    return s_bMaleHunter ? VoiceList(kMaleVoices) : VoiceList(kFemaleVoices);
}

// Entering and leaving ---------------------------------------------------------------------------

void SItemScreen::OpenCatalog()
{
    if (SScreen* content = GetContentWindow()) {
        LoadListMenuFonts(*content);
        if (SWindow* info = FindControl(kInfoText))
            info->SetFont(LoadGlobalFonts(*content));
    }
    BuildItemCatalog();

    // ResetZoom does nothing while this is null, so an actor from an earlier visit is not placed
    // during the base class's OnEnter. ShowModel sets it again.
    m_ViewSettings.model = nullptr;
    SMenuScreen::OnEnter();
    // The camera has to exist first: this actor is then the second in the world, where ShowModel
    // looks for it with kPreviewActor.
    if (GetCamera())
        m_World.CreateActor();
    LightObjectView();

    UpdateGridSize();
    FillList(true);
}

void SItemScreen::ShowSelection()
{
    RefreshInfo();
    Hub().GetGraphics().SetWorldPass(false);
}

void SItemScreen::CloseFor(SScreenId next)
{
    Hub().GetGraphics().SetWorldPass(false);
    LeaveFor(next, SSlideMode::ListMenu);
}

void SItemScreen::OnSlideDone()
{
    // The end of a slide out also arrives here, and must not bring the world drawing back on a
    // screen that is closing.
    if (!HasSlidOut())
        Hub().GetGraphics().SetWorldPass(true);
    SMenuScreen::OnSlideDone();
}

// The list ---------------------------------------------------------------------------------------

void SItemScreen::ShowEntries(bool shift, std::string_view title, std::string_view subtitle,
                              const std::vector<std::string>& entries, std::string_view takeText,
                              std::string_view otherText)
{
    SScreen* content = GetContentWindow();
    // Without a content, or without a list menu in it, the list is null and neither layout nor
    // scrolling takes place.
    if (SListCtrl* list = content ? FillListMenu(*content, entries, SListCtrl::kNoRow) : nullptr) {
        LayoutListMenu(*content, shift, title, subtitle, list, takeText, otherText, "");
        ScrollListTo(0);
    }
}

void SItemScreen::ScrollListTo(int first)
{
    ScrollListMenuTo(*this, first);
}

std::string SItemScreen::GetEntryText(int entry) const
{
    const auto* list = FindControl<SListCtrl>(kListMenuList);
    return list ? list->GetItemText(entry, 0) : std::string();
}

bool SItemScreen::ClickList(int id)
{
    if (!ClickListMenu(*this, id))
        return false;
    // The row's text leads back to the catalog, because a row number counts within the listed page
    // and is no catalog index.
    SelectByInventoryName(GetEntryText(GetSelectedEntry(*this)));
    RefreshInfo();
    return true;
}

void SItemScreen::OnLButtonDblClk(uint32_t, SPoint point)
{
    const SWindow* hit = HitTest(point);
    // The order of the tests matters: a double click on a row selects that row's item through
    // ClickList before the take button's click is sent for it. A row number below zero means that
    // the control is no list row.
    if (hit && (hit->GetId() == kTakeButton || (GetListMenuRow(hit->GetId()) >= 0 && ClickList(hit->GetId()))))
        OnNotify(kTakeButton, kNotifyClick);
}

void SItemScreen::OnMouseWheel(uint32_t, int delta, SPoint)
{
    ScrollListMenu(*this, delta);
}

// The selection ----------------------------------------------------------------------------------

std::string SItemScreen::GetItemValue(const SObjectDefList& catalog, std::string_view key, int index)
{
    const SObjectDef* item = catalog.GetAt(index);
    return item ? item->GetValue(key).ToString() : std::string();
}

bool SItemScreen::SelectByInventoryName(std::string_view text)
{
    for (int index = 0; index < GetCatalog().GetCount(); ++index) {
        // When two items share the name, the one with the lower index is taken.
        if (GetItemValue(GetCatalog(), "InventoryName", index) == text) {
            m_iSelection = index;
            return true;
        }
    }
    return false;
}

void SItemScreen::SelectRowByText(std::string_view text)
{
    auto* list = FindControl<SListCtrl>(kListMenuList);
    if (!list)
        return;
    // Counts down so that a failed search, or an empty list, ends at -1. That is still passed to
    // SetCurSel, to clear an old mark, while the selected item stays as it was.
    int entry = list->GetItemCount() - 1;
    while (entry >= 0 && !EqualsNoCase(GetEntryText(entry), text))
        --entry;
    list->SetCurSel(entry);
    ScrollListTo(list->GetTopIndex());
    if (entry >= 0)
        SelectByInventoryName(text);
}

void SItemScreen::SelectPageOf(int index)
{
    // For an index outside the catalog the page stays as it was, and is listed again.
    if (const SObjectDef* item = GetCatalog().GetAt(index))
        m_ePage = GetPageOf(*item);
    FillList(false);
    RefreshInfo();
}

void SItemScreen::ListSelection()
{
    SelectPageOf(m_iSelection);
    // Runs after SelectPageOf because the row can be found only once the item's own page is
    // listed.
    if (const SObjectDef* item = GetSelectedItem())
        SelectRowByText(item->GetValue("InventoryName"));
}

void SItemScreen::StepSelection(int step, const std::function<bool(const SObjectDef&)>& isWanted)
{
    for (int steps = 0; steps < kMaxBrowseSteps && !GetCatalog().IsEmpty(); ++steps) {
        // Moves before it tests, so the current item is considered last, after a whole round. From
        // kNoSelection, a step of 1 leads to index 0 and a step of -1 to the last item.
        m_iSelection = Wrap(m_iSelection + step, GetCatalog().GetCount());
        if (GetSelectedItem() && isWanted(*GetSelectedItem()))
            return;
    }
}

void SItemScreen::StepInCategory(int step)
{
    if (!GetCategories().empty())
        StepSelection(step, [&](const SObjectDef& item) { return GetCategory(item) == GetCategories()[m_iCategory]; });
}

void SItemScreen::StepCategory(int step)
{
    // Only the category wraps here. The search for an item in it starts from the present
    // selection, not from an end of the catalog.
    if (!GetCategories().empty())
        m_iCategory = Wrap(m_iCategory + step, static_cast<int>(GetCategories().size()));
    StepInCategory(step);
}

void SItemScreen::SeekItem(std::string_view name)
{
    StepSelection(1, [&](const SObjectDef& item) { return item.GetName() == name; });
    if (const SObjectDef* item = GetSelectedItem()) {
        const std::vector<std::string>& categories = GetCategories();
        // GetCategory gives "Misc" for an item without a category, so the same word has to be in
        // the list for such an item to be found. If its category is not listed, m_iCategory stays.
        if (const auto found = std::ranges::find(categories, GetCategory(*item)); found != categories.end())
            m_iCategory = static_cast<int>(found - categories.begin());
    }
}

// The description and the model ------------------------------------------------------------------

void SItemScreen::RefreshInfo()
{
    PlaceCarriedItems();
    const SObjectDef* item = GetSelectedItem();
    SetControlText(*this, kInfoText, item ? ComposeInfo(*item) : std::string());
    ShowModel(item);
}

std::string SItemScreen::ComposeInfo(const SObjectDef& item)
{
    // The fittings are read from the carried weapon, not from the offered item of the same name,
    // since it is the carried one that has them. For other items the fittings text is used as it
    // stands.
    if (const SObjectDef* carried = GetCarried().Find(item.GetName()); carried && IsWeapon(*carried))
        SetFittingsText(GetFittingsSuffix(*carried));
    // "QDesc" is shown outside a season, and "Desc" stands in for it where an item has none.
    const bool inFull = Hub().GetGameType() == SGameType::Season || item.GetValue("QDesc").IsEmpty();
    return FormatText("%s: %s\n%s", item.GetValue("Name").c_str(), item.GetValue(inFull ? "Desc" : "QDesc").c_str(),
                      GetFittingsText().c_str());
}

void SItemScreen::ShowModel(const SObjectDef* item)
{
    SActor* actor = GetCamera() ? m_World.GetActor(kPreviewActor) : nullptr;
    if (!actor)
        return;
    if (!item || item->GetValue("ItemModel").IsEmpty()) {
        HideItemPreview(*actor);
        return;
    }
    DressItemPreview(*actor, *item);
    // Has to be set before ResetZoom, which places the actor through this pointer.
    m_ViewSettings.model = actor;
    m_ViewSettings.autoRotateCount = 1;
    ResetZoom();
}

void SItemScreen::ResetZoom()
{
    if (m_ViewSettings.model)
        PlaceItemPreview(*m_ViewSettings.model, GetSelectedItem());
}

S3DViewSettings& SItemScreen::GetViewSettings()
{
    if (const SWindow* view = FindControl(GetViewControl())) {
        // The reference makes the trimming below change the stored rectangle itself: a view 403
        // wide becomes 400, with its left and top edges unmoved.
        SRect& rect = m_ViewSettings.viewRect = view->GetRect();
        rect.right -= rect.Width() % kViewSizeStep;
        rect.bottom -= rect.Height() % kViewSizeStep;
    }
    if (const SObjectDef* item = GetSelectedItem()) {
        m_ViewSettings.minFov = item->GetFloat("MinFOV");
        m_ViewSettings.maxFov = item->GetFloat("MaxFOV");
        // The item's limits apply to the current angle at once: 60 with limits of 20 and 45
        // becomes 45. Should the limits cross, the lower one wins, as it is applied last.
        m_fFov = std::max(std::min(m_fFov, m_ViewSettings.maxFov), m_ViewSettings.minFov);
    }
    return m_ViewSettings;
}

// The grid ---------------------------------------------------------------------------------------

void SItemScreen::ShowGridPanel(bool wide)
{
    ShowControls(*this, {kStandardGrid}, !wide);
    ShowControls(*this, {kWideGrid}, wide);
}

SPoint SItemScreen::GetGridOrigin() const
{
    // Follows the panel that ShowGridPanel shows for this width, so drawing and hit tests agree on
    // where the cells are. Without a panel, the inset alone is the origin.
    const SWindow* panel = FindControl(GetGrid().IsWide() ? kWideGrid : kStandardGrid);
    return (panel ? panel->GetRect().TopLeft() : SPoint{}) + kGridInset;
}

int SItemScreen::Draw(SDC* target)
{
    const int result = SMenuScreen::Draw(target);
    // Comes after the base class's drawing, so that the grid and its icons lie over the screen's
    // own controls.
    if (target && !HasSlidOut())
        m_GridView.Draw(*target, GetGridOrigin(), GetGrid(), GetCarried());
    return result;
}
