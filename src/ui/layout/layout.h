// SLayout, the window that draws a layout script (docs/layout-scripts.md) and turns what happens to its
// controls into console lines. It owns the script's items and the cache of what they show. What the
// names in expressions mean, and where commands go, is left to a binding: the program's is SAppLayout.
//
//     auto layout = std::make_unique<SAppLayout>();
//     layout->SetRect({0, 0, 640, 480});
//     layout->SetParent(content); // only then do its controls get the mouse and the keys
//     layout->SetScript("cstring(cheading, xc, 8)");
//     layout->Draw(&target);
#pragma once

#include "core/resources/catalog.h"
#include "platform/surface/pixel_format.h"
#include "ui/layout/resource_set.h"
#include "ui/windows/window.h"

#include <optional>
#include <span>

class SButton;
class SDIB;
class SEditBox;
class SLayoutGroup;
class SLayoutTrace;
class SScriptReader;
class SSlider;
class SSprite;
class SToolTipCtrl;

enum class SMiscWindowKind { Text, ListBox, ListCtrl };

// Of the last pass. Times are milliseconds.
struct SLayoutProfile {
    int32_t itemCount = 0; // items and blocks that were drawn
    int32_t groupTime = 0;
    int32_t drawTime = 0; // texts and shapes
    int32_t imageTime = 0;
    int32_t windowTime = 0;
    int32_t spriteTime = 0;
    int32_t passTime = 0;
    int32_t firstPrepares = 0; // items prepared, and "cache" pictures made, for the first time since a reset
};

class SLayout : public SWindow {
    DECLARE_CLASS_RECORD;

    // Above every "depth" block's.
    static constexpr int kTopLevel = 32767;

    explicit SLayout(platform::ColorRef toolTipColour);
    ~SLayout() override;

    // A control's command may ask for the end of its own layout, whose handlers are then still running.
    // DeleteLater hides and detaches the layout at once. DeletePending, once a frame and before the
    // catalog and the display go, deletes those whose commands have returned.
    static void DeleteLater(std::unique_ptr<SLayout> layout);
    static void DeletePending();

    // Deletes the images and the pictures of "cache" blocks; the next pass makes them again.
    bool ReleaseSurface() override;
    // One pass over the script, or two when the first made controls.
    int Draw(SDC* target) override;
    // Its controls, and then its siblings: a layout is no obstacle to what lies under it.
    SWindow* HitTest(SPoint point) override;
    void OnKeyDown(platform::Key key, int repeatCount, uint32_t keyData) override;
    int OnNotify(int id, int code) override;
    void PlayHoverSound() override;

    virtual void DrawInto(SWindow& control, SDC& target);
    // Before the first pass.
    virtual void Initialize() { m_bInitialized = true; }
    virtual void SetLevel(int level) { m_iLevel = level; }
    virtual int GetLevel() const { return m_iLevel; }
    // Deletes the items and empties the cache.
    virtual void Clear();
    virtual void Parse();
    // Only while parsing: gives the item the arguments that follow its keyword.
    virtual void SplitArguments(SLayoutItem& item, std::span<const std::string_view> separators, bool keepSeparators);

    // The cache. A name with a colon is the catalog's "group:name". Null is the answer when a name
    // is neither cached nor to be had; `created` tells whether the entry is new ----------------------

    virtual SLayoutResSet* GetResourceSet() { return m_pResourceSet; }
    virtual SSprite* GetSprite(std::string_view name, bool* created = nullptr);
    // A file's name is opened as it stands.
    virtual SDXSurface* GetImage(std::string_view name, bool* created = nullptr);
    // A file's name is looked for along the catalog's search paths.
    virtual SDIB* GetBitmap(std::string_view name, bool* created = nullptr);
    virtual SDXSurface* GetCacheSurface(std::string_view name, int width, int height, bool* created = nullptr);
    // Each item gets a button, or a slider, of its own: if need be, a copy of its namesake.
    virtual SButton* GetButton(std::string_view name, SLayoutItem* owner, bool* created = nullptr);
    virtual SFont* GetFont(std::string_view name, bool* created = nullptr);
    virtual SSlider* GetSlider(std::string_view name, SLayoutItem* owner, bool* created = nullptr);
    virtual SEditBox* GetEditBox(std::string_view name, SLayoutItem* owner, bool* created = nullptr);
    virtual SWindow* GetMiscWindow(std::string_view name, SMiscWindowKind kind, SLayoutItem* owner,
                                   bool* created = nullptr);
    virtual SLayoutResList& GetResourceList0() { return m_pResourceSet->GetList(SResourceList::Sprites); }
    virtual SLayoutResList& GetResourceList1() { return m_pResourceSet->GetList(SResourceList::Fonts); }
    virtual SLayoutResList& GetResourceList2() { return m_pResourceSet->GetList(SResourceList::Bitmaps); }
    virtual SLayoutResList& GetResourceList3() { return m_pResourceSet->GetSurfaceList(); }
    virtual SLayoutResList& GetResourceList4() { return m_pResourceSet->GetList(SControlList::Buttons); }
    virtual SLayoutResList& GetResourceList5() { return m_pResourceSet->GetList(SControlList::Sliders); }
    virtual SLayoutResList& GetResourceList6() { return m_pResourceSet->GetList(SControlList::EditBoxes); }
    virtual SLayoutResList& GetResourceList7() { return m_pResourceSet->GetList(SControlList::Others); }
    virtual void SetCommand(const SWindow* control, std::string_view command);
    virtual void SetToolTip(SWindow* control, std::string_view text);

    // Null for a word that is no item of the language.
    virtual std::unique_ptr<SLayoutItem> CreateItem(std::string_view keyword);
    virtual void DetachChildren();
    // Borrows a set, which its owner purges; null is the layout's own. Returns the former one.
    virtual SLayoutResSet* SetResourceSet(SLayoutResSet* set);
    // The parent of the controls.
    virtual SLayout* GetLayout() { return this; }
    // A resource of the catalog, or one that the script made, has entered the cache.
    virtual void OnResourceAdded(SResource&) {}

    // The binding ---------------------------------------------------------------------------------

    virtual SCatalog* GetCatalog() = 0;
    virtual SDXDraw* GetGraphics() = 0;
    // Sizes are those of the block, or without one of the target.
    virtual int32_t EvalInt(std::string_view expression, SDC& target, const SLayoutGroup* block) = 0;
    virtual float EvalFloat(std::string_view expression, SDC& target, const SLayoutGroup* block) = 0;
    // The answer lasts until the next call, and no longer than the expression.
    virtual std::string_view EvalString(std::string_view expression, SDC& target) = 0;
    virtual std::unique_ptr<SLayoutItem> CreateAppItem(std::string_view keyword) = 0;
    virtual void ExecuteCommand(std::string_view line) = 0;
    // Whether the game reads the keyboard. It does not while an edit line is open.
    virtual void SetInputCapture(bool enabled) = 0;
    // After a pass that made controls. It may draw this layout.
    virtual void RefreshBackground() = 0;

    // Both leave a borrowed set alone.
    virtual void ResetResourceSet(bool used);
    virtual void ReleaseResources();

    // Beside the virtual operations ---------------------------------------------------------------

    // Replaces the items. It may be called from one of their commands.
    void SetScript(std::string_view script);
    const std::string& GetScript() const { return m_sScript; }
    const std::vector<std::unique_ptr<SLayoutGroup>>& GetBlocks() const { return m_aBlocks; }
    // Every item evaluates its arguments anew at its next draw.
    void ResetBlocks();

    // Added to the items' ids, it keeps the controls of several layouts apart.
    void SetIdBase(int base) { m_pResourceSet->SetIdBase(base); }
    int GetIdBase() const { return m_pResourceSet->GetIdBase(); }
    // While one is set, every evaluation of an item's argument is written into it. It is borrowed.
    void SetTrace(SLayoutTrace* trace) { m_pTrace = trace; }
    SLayoutTrace* GetTrace() const { return m_pTrace; }
    // Changes whenever an item is made, deleted or reset: a trace of the items before is then no good.
    uint32_t GetItemSerial() const { return m_uItemSerial; }
    void NoteItemsChanged() { ++m_uItemSerial; }
    // Whether its passes paint nothing but what its items' arguments evaluate to and the pictures in its
    // cache show: no clock, no control, no item of the binding.
    bool IsStill() const;

    SLayoutProfile& GetProfile() { return m_Profile; }
    const SLayoutProfile& GetProfile() const { return m_Profile; }
    SToolTipCtrl& GetToolTipCtrl() const { return *m_pToolTip; }
    void SetToolTipColour(platform::ColorRef colour);
    using SWindow::GetFont;

protected:
    bool HasOwnResourceSet() const { return m_pResourceSet == &m_OwnResourceSet; }
    // Not while one of its controls may be in the middle of a handler.
    bool MayPurge() const { return HasOwnResourceSet() && m_iRunningHandlers == 0; }

private:
    void DrawPass(SDC& target);
    void DeleteBlocks();
    std::unique_ptr<SLayoutItem> CreateAnyItem(std::string_view keyword);

    template <class Resource>
    SResourceRef<Resource> Acquire(SResourceKind kind, std::string_view name);
    template <class Resource>
    Resource* GetCatalogResource(SResourceList list, SResourceKind kind, std::string_view name, bool* created);
    template <class Control, class Make>
    Control* GetControl(SControlList list, std::string_view name, SLayoutItem* owner, bool* created, Make make);
    template <class Control>
    std::unique_ptr<Control> CopyControl(SResourceKind kind, std::string_view name, const SWindow* namesake);

    std::string TranslateClick(int id, int code);
    std::string TranslateEditKey(int id);

    std::string m_sScript;
    std::vector<std::unique_ptr<SLayoutGroup>> m_aBlocks;
    int32_t m_iLevel = kTopLevel;
    bool m_bInitialized = false;
    std::unique_ptr<SToolTipCtrl> m_pToolTip;
    int32_t m_iNewControls = 0; // in this pass
    SLayoutProfile m_Profile;
    SLayoutResSet m_OwnResourceSet;
    SLayoutResSet* m_pResourceSet = &m_OwnResourceSet;
    SScriptReader* m_pReader = nullptr;         // while parsing
    std::optional<platform::Key> m_oPressedKey; // until the edit box that got it reports
    int m_iRunningHandlers = 0;
    bool m_bRefreshing = false;
    SLayoutTrace* m_pTrace = nullptr;
    uint32_t m_uItemSerial = 0;
};
