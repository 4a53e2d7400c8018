// SWindow, the base of every screen, dialog, control and layout. Windows form a tree. Its root is fed the
// main window's messages and routes them down; presses, keys and notifications climb back up. Children
// are drawn first to last and hit last to first. Stored rectangles are in screen coordinates.
//
// A parent owns the children that came through AdoptChild, CreateChild or its archive record. A window
// that joins through Create or SetParent stays its maker's, and leaves the tree when it is destroyed.
//
// To build a tree for the catalog:
//
//     auto screen = std::make_unique<SScreen>();
//     screen->CreateScreen(0, {0, 0, 640, 480}, 0);
//     screen->AddResourceKey(background.GetKey());
//     screen->CreateChild<SButton>({20, 440, 142, 476}, kOkId).AddResourceName("ok.bmp");
//     item.SetResourceObject(std::move(screen));
#pragma once

#include "core/resources/resource.h"
#include "platform/window/key.h"
#include "platform/window/message.h"
#include "ui/windows/drawn_state.h"
#include "ui/windows/framework.h"
#include "ui/windows/held_resource.h"
#include "ui/windows/notifications.h"
#include "ui/windows/styles.h"

#include <algorithm>
#include <array>
#include <string>

class SDC;
class SFont;
class SSurfaceDC;

enum class SCaptionState { Normal, Hover, Pressed, Disabled };

// Text formats for a caption, which is always centred vertically.
inline constexpr uint32_t kCaptionLeft = 4;
inline constexpr uint32_t kCaptionCenter = 5;
inline constexpr uint32_t kCaptionRight = 6;

class SWindow : public SResource {
    DECLARE_CLASS_RECORD;

    static constexpr size_t kAuxiliaryFontCount = 3;

    SWindow();
    // The focus, the capture and the hot role pass to the parent.
    ~SWindow() override;

    // The rectangle, style, text, id, packed flag, children and resource names.
    void Serialize(SArchive& archive) override;
    // Gives back this window's resources, not its children's, and leaves the parent.
    void Unload() override;
    // Without children, fonts, caption or tag. Named resources are cloned, nameless ones shared.
    SResource* Clone(SResource* target) const override;
    bool ForgetChild(const SResource* resource) override;
    // One entry for each name, and then the children; once, until Unload. A name that fails to load
    // leaves no entry, so the later ones move up.
    bool LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context) override;
    bool LoadFromDirectory(std::string_view directory, SLoadContext context) override;

    // At the rectangle's corner. False when there is no such entry.
    virtual bool DrawImage(SDC* target, const SRect& rect, int index);
    virtual void SetFocus();
    virtual void SetStyle(uint32_t style) { m_uStyle = style; }
    virtual bool HasFocus(bool selfOnly = false) const;
    // Draws the subtree's images into the packer from `position` on, and notes in each where it lies.
    // False when the packer is full; what is left over is later drawn without its colour key.
    virtual bool PackImages(SDC* packer, int maxWidth, int maxHeight, SPoint& position);
    // Here alone the rectangle is relative to the parent.
    virtual bool Create(std::string_view text, uint32_t style, const SRect& rect, SWindow* parent, int id);
    // Selected while the window and its children draw. Borrowed, like all fonts. Returns the former one.
    virtual SFont* SetFont(SFont* font);
    virtual int Draw(SDC* target);
    // Each frame's second pass, after everything has been drawn.
    virtual int Update(SDC* target);
    // Only appends to the list: SetParent is the way to attach a window.
    virtual void AddChild(SWindow* child);
    // Tallest first, which packs tightest.
    virtual void SortChildren();
    virtual SRect GetRect() const { return m_rcWindow; }
    // The children move along.
    virtual void SetRect(const SRect& rect);
    virtual const std::string& GetText() const { return m_sText; }
    virtual void SetText(std::string_view text) { m_sText = text; }
    // The deepest visible window at the point, disabled or not.
    virtual SWindow* HitTest(SPoint point);
    virtual SDC* GetDrawTarget() const { return m_pDrawTarget; }
    // After text has been measured on the target outside a frame.
    virtual void DrawHook(SDC*) {}
    virtual void SetDrawBackground(bool draw) { m_bDrawBackground = draw; }
    // A packed window without children keeps its images on a surface of its own, outside the atlas.
    virtual void SetPacked(bool packed) { m_bPacked = packed; }
    virtual bool IsPacked() const { return m_bPacked; }
    virtual int32_t GetTag() const { return m_iTag; }

    // A hidden window drops every message. Handlers may run a modal dialog, and may hide or re-parent any
    // window, but must not delete one whose own handler is still running. Unless a comment says
    // otherwise, a handler passes its event on to the parent. `flags` are the platform::kMouseFlag bits, and
    // `keyData` is the high word of the key message's second parameter.
    virtual int HandleMessage(const platform::Message& message);
    virtual void OnActivate(int /*state*/, bool /*minimized*/) {}
    // Goes down the tree, to the hot window.
    virtual void OnMouseMove(uint32_t flags, SPoint point);
    virtual void OnLButtonDown(uint32_t flags, SPoint point);
    virtual void OnLButtonDblClk(uint32_t flags, SPoint point);
    virtual void OnRButtonDown(uint32_t flags, SPoint point);
    // Each level reports the click to its own parent, the outermost level first.
    virtual void OnLButtonUp(uint32_t flags, SPoint point);
    virtual void OnRButtonUp(uint32_t flags, SPoint point);
    virtual void OnKeyDown(platform::Key key, int repeatCount, uint32_t keyData);
    virtual int OnNotify(int id, int code);
    virtual void OnChar(int character, int repeatCount, uint32_t keyData);
    virtual void OnTimer(int timerId);
    virtual void OnNcMouseMove(int /*hitCode*/, SPoint) {}
    virtual void OnMouseWheel(uint32_t flags, int delta, SPoint point);
    virtual void NextFocus(bool /*forward*/, SWindow* /*target*/) {}
    // At every move over the window, not only the first. Makes it the hot window.
    virtual void OnMouseEnter();
    // Draw calls these two before it draws the children.
    virtual void DrawBackground(SDC&) {}
    virtual void DrawOverlay(SDC&) {}
    // What a button asks of its parent when the mouse enters it.
    virtual void PlayHoverSound() {}
    // Whether OnKeyDown passes a key on to the parent, which a modal loop asks beforehand.
    virtual bool PassesKeysUp() const { return IsEnabled(); }
    // Adds to the sum all that the window's Draw and Update read, its children's too. False when it cannot
    // tell, as a class that does not give its own answer cannot: it may draw what no field shows.
    virtual bool DescribeDrawing(SDrawnState& state) const;

    // The tree ------------------------------------------------------------------------------------

    bool Create(uint32_t style, const SRect& rect, SWindow* parent, int id)
    {
        return Create({}, style, rect, parent, id);
    }
    // The rectangle is relative to this window.
    template <class Child>
    Child& CreateChild(const SRect& rect, int id, uint32_t style = 0, std::string_view text = {})
    {
        Child& child = AdoptChild(std::make_unique<Child>());
        child.Create(text, style, rect, this, id);
        return child;
    }
    template <class Child>
    Child& AdoptChild(std::unique_ptr<Child> child)
    {
        child->SetParent(this);
        static_cast<SWindow&>(*child).m_bOwnedByParent = true;
        return *child.release();
    }
    // Takes the child out of the tree. Null when it has another owner.
    std::unique_ptr<SWindow> RemoveChild(SWindow& child);

    SWindow* GetParent() const { return m_pParent; }
    // Moves to the end of the new parent's children, and returns the old parent. A window that its parent
    // owned is then the new parent's, or without one the caller's.
    SWindow* SetParent(SWindow* parent);
    const std::vector<SWindow*>& GetChildren() const { return m_aChildren; }
    // Safe against a visit that adds, moves or deletes children: one that has left is skipped.
    template <class Visit>
    void ForEachChild(Visit&& visit)
    {
        for (SWindow* child : std::vector(m_aChildren))
            if (std::find(m_aChildren.begin(), m_aChildren.end(), child) != m_aChildren.end())
                visit(*child);
    }
    // The direct children first, then each one's descendants.
    SWindow* FindChildById(int id) const;
    // Null also when the window with that id is of another class.
    template <class Child>
    Child* FindChild(int id) const
    {
        return dynamic_cast<Child*>(FindChildById(id));
    }
    void BringToFront();

    // State ---------------------------------------------------------------------------------------

    bool IsCreated() const { return m_bCreated; }
    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    uint32_t GetStyle() const { return m_uStyle; }
    // Whether any of the bits is set.
    bool HasStyle(uint32_t bits) const { return (m_uStyle & bits) != 0; }
    // Returns the new style word.
    uint32_t Enable(bool enable);
    bool IsEnabled() const { return !HasStyle(kStyleDisabled); }
    // A hidden window hides its whole subtree.
    bool IsVisible() const { return m_bVisible; }
    void SetVisible(bool visible) { m_bVisible = visible; }
    bool IsHot() const { return WindowFramework().hot == this; }
    // Set while a dialog runs over this window. Screens test it to ignore their own input meanwhile.
    bool IsModal() const { return m_bModal; }
    void SetModal(bool modal) { m_bModal = modal; }
    // Whether the screen plays its click sound for this window.
    bool HasClickSound() const { return m_bClickSound; }
    void SetClickSound(bool play) { m_bClickSound = play; }
    // For the window's owner. An edit box takes it as the colour of its caret.
    void SetTag(int32_t tag) { m_iTag = tag; }
    // For the button slide: the target x in the low word, the start x in the high word.
    int32_t GetSlidePosition() const { return m_iSlidePosition; }
    void SetSlidePosition(int32_t position) { m_iSlidePosition = position; }

    // Caption and fonts ---------------------------------------------------------------------------

    SFont* GetFont() const { return m_pFont; }
    // What a button shows. It is a second text, and is not stored.
    const std::string& GetCaption() const { return m_sCaption; }
    void SetCaption(std::string_view caption) { m_sCaption = caption; }
    uint32_t GetCaptionFormat() const { return m_uCaptionFormat; }
    void SetCaptionFormat(uint32_t format) { m_uCaptionFormat = format; }
    SPoint GetCaptionOffset() const { return m_ptCaptionOffset; }
    void SetCaptionOffset(SPoint offset) { m_ptCaptionOffset = offset; }
    SFont* GetStateFont(SCaptionState state) const { return m_aStateFonts[static_cast<size_t>(state)]; }
    void SetStateFont(SCaptionState state, SFont* font) { m_aStateFonts[static_cast<size_t>(state)] = font; }
    // While off, a button keeps its normal font when it is hot or pressed.
    bool HasStateFontSwitching() const { return m_bStateFontSwitching; }
    void SetStateFontSwitching(bool on) { m_bStateFontSwitching = on; }
    // Kept for the screen's own drawing.
    SFont* GetAuxiliaryFont(size_t slot) const { return m_aAuxiliaryFonts.at(slot); }
    void SetAuxiliaryFont(size_t slot, SFont* font) { m_aAuxiliaryFonts.at(slot) = font; }

    // Resources -----------------------------------------------------------------------------------

    int GetResourceCount() const { return static_cast<int>(m_aResources.size()); }
    // Null outside the array.
    SResource* GetResource(int index) const;
    // These two borrow. `sizeToImage` gives the window the resource's size.
    void AddResource(SResource* resource, bool sizeToImage = false);
    void SetResource(int index, SResource* resource, bool sizeToImage = false);
    // Appends a name together with its entry, as loading would have.
    void AdoptResource(std::string_view name, SHeldResource resource, bool sizeToImage = false);

    const std::vector<std::string>& GetResourceNames() const { return m_aResourceNames; }
    // A file name that ends in "wav" is a sound, any other an image.
    void AddResourceName(std::string_view name) { m_aResourceNames.emplace_back(name); }
    // The name for a catalog entry, from SCatalogItem::GetKey.
    void AddResourceKey(std::string_view key);
    void SetResourceName(int index, std::string_view name);

    bool IsLoaded() const { return m_bLoaded; }
    // While off, Unload leaves it to the caller to delete or release the entries.
    void SetReleaseOnUnload(bool release) { m_bReleaseOnUnload = release; }
    SSurfaceDC* GetOwnImageDC() const { return m_pOwnImageDC.get(); }
    // The surface that windows without one of their own draw from: the image atlas.
    static void SetImageDC(SDC* atlas);

protected:
    static constexpr int32_t kVersion = 4;

    void NotifyParent(int code);
    void SetStyleBits(uint32_t bits, bool on) { m_uStyle = on ? m_uStyle | bits : m_uStyle & ~bits; }
    void DrawChildren(SDC* target);
    // What SWindow's own fields give to the picture, and then the children's answers, as the classes that
    // give an answer of their own call first. False when a child cannot tell.
    bool DescribeWindow(SDrawnState& state) const;
    // The window record. Returns the version that it was stored with.
    int32_t SerializeWindow(SArchive& archive);

    // True for a control that loads its names anew at every call, in place of the old entries.
    virtual bool AlwaysReloads() const { return false; }
    // After a load from a directory that succeeded, and after any load along search paths.
    virtual void OnResourcesLoaded() {}
    // For a window without a font: the last font among the first `entryCount` entries.
    void TakeFontFromEntries(int entryCount);
    // Puts the resource at the index, and gives back the one that the window held there.
    void ReplaceResource(int index, SHeldResource resource);

    std::vector<std::string> m_aResourceNames;
    int32_t m_iTag = 0;
    std::array<SFont*, 4> m_aStateFonts{};
    std::array<SFont*, kAuxiliaryFontCount> m_aAuxiliaryFonts{};
    std::string m_sCaption;
    uint32_t m_uCaptionFormat = kCaptionCenter;
    SPoint m_ptCaptionOffset;
    uint32_t m_uStyle = 0;
    SRect m_rcWindow;
    std::string m_sText;
    SWindow* m_pParent = nullptr;
    bool m_bCreated = false;
    bool m_bClickSound = true;
    int32_t m_iId = 0;
    int32_t m_iSlidePosition = 0;
    bool m_bVisible = true;
    bool m_bModal = false;
    bool m_bLoaded = false;
    bool m_bDrawBackground = true;
    bool m_bPacked = false;
    SDC* m_pDrawTarget = nullptr;
    SFont* m_pFont = nullptr;
    bool m_bStateFontSwitching = true;
    bool m_bReleaseOnUnload = true;

private:
    friend class SWindowRef;

    void SerializeChildren(SArchive& archive);
    SWindow* TakePressTarget(SPoint point);
    template <class LoadNames>
    bool LoadOnce(LoadNames loadNames);
    bool LoadCatalogName(std::string_view name);
    void Hold(SHeldResource resource);
    std::vector<SHeldResource> TakeHeldEntries();
    void SizeTo(const SResource& image);
    void PackOnOwnSurface(SDC& packer);
    void ReleaseOwnImageDC();

    std::vector<SWindow*> m_aChildren;
    bool m_bOwnedByParent = false;
    std::vector<SHeldResource> m_aHeldResources;
    std::unique_ptr<SSurfaceDC> m_pOwnImageDC;
    std::shared_ptr<SWindow*> m_pSelf; // what SWindowRefs share; made for the first
};

// Borrows a window, and turns null when that is destroyed.
class SWindowRef {
public:
    SWindowRef(SWindow* window = nullptr);

    SWindow* Get() const { return m_pSlot ? *m_pSlot : nullptr; }

private:
    std::shared_ptr<SWindow*> m_pSlot;
};
