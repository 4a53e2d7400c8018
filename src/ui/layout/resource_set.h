// SLayoutResSet, the cache in which a layout's items find their controls, fonts, sprites and images by
// name. An entry outlives the script that asked for it: a new script takes back what it names again,
// and the purge after its first frame deletes the rest. Each layout owns one set.
#pragma once

#include "core/archive/object.h"

#include <array>
#include <list>
#include <memory>
#include <string>
#include <string_view>

class SCatalog;
class SDXDraw;
class SDXSurface;
class SLayout;
class SLayoutItem;
class SResource;
class SWindow;

enum class SControlList { Buttons, EditBoxes, Sliders, Others };
enum class SResourceList { Sprites, Fonts, Bitmaps };

struct SLayoutRes {
    template <class T>
    T* As() const
    {
        return static_cast<T*>(object);
    }
    // Otherwise the entry holds one reference to an object of the catalog.
    bool OwnsObject() const { return owned != nullptr; }

    std::string name;
    uint8_t hash = 0;    // spares most comparisons of the name
    std::string command; // of a control
    std::string path;    // of a bitmap that came from a file
    SObject* object = nullptr;
    std::unique_ptr<SObject> owned;
    SLayoutItem* owner = nullptr; // the item that shows a control
    bool used = true;
    bool discarded = false; // it answers to no name, and waits for the purge
};

using SLayoutResList = std::list<SLayoutRes>;

class SLayoutResSet {
public:
    SLayoutResSet() = default;
    SLayoutResSet(const SLayoutResSet&) = delete;
    SLayoutResSet& operator=(const SLayoutResSet&) = delete;
    virtual ~SLayoutResSet();

    // Around a display restart. The surface list is not restored: its items ask anew.
    virtual bool ReleaseSurfaces();
    virtual bool RestoreSurfaces(SDXDraw* display);
    // The one that takes back the references. It must outlive the entries.
    virtual void SetCatalog(SCatalog* catalog) { m_pCatalog = catalog; }
    // False also unbinds and hides every control; true shows them.
    virtual void MarkAll(bool used);
    // Gives up every control that shows the resource, and has its item look for another.
    virtual bool ForgetResource(const SResource* resource);
    // Deletes what is not in use, gives the bound controls their ids and checks a default radio button.
    virtual void Purge();

    // These three mark what they find as used. This one finds a control that is the item's or nobody's,
    // and binds it; `namesake` receives the first of that name, whoever has it.
    virtual SWindow* FindWindow(SControlList list, std::string_view name, SLayoutItem* owner,
                                SWindow** namesake = nullptr);
    virtual SResource* FindResource(SResourceList list, std::string_view name);
    virtual SDXSurface* FindSurface(std::string_view name);

    // New entries are in use.
    SWindow& AddWindow(SControlList list, std::string_view name, std::unique_ptr<SWindow> control, SLayoutItem* owner);
    SLayoutRes& AddResource(SResourceList list, std::string_view name, std::unique_ptr<SResource> resource);
    // Takes over the caller's reference.
    SLayoutRes& AddCatalogResource(SResourceList list, std::string_view name, SResource& resource);
    SDXSurface& AddSurface(std::string_view name, std::unique_ptr<SDXSurface> surface);

    // They can no longer be found, and go with the next purge.
    void DiscardWindows(SControlList list, std::string_view name);
    // For a layout whose items are about to go.
    void UnbindItemsOf(const SLayout& layout);
    void DeleteSurfaces();
    // Changes whenever a surface is deleted, so that who holds one knows to ask again.
    uint32_t GetSurfaceSerial() const { return m_uSurfaceSerial; }

    // Null for a control that is not in the set.
    SLayoutRes* FindEntry(const SWindow* control);
    // The first whose item has that control id.
    const SLayoutRes* FindBoundEntry(SControlList list, int controlId) const;
    SLayoutResList& GetList(SControlList list) { return m_aControls[static_cast<size_t>(list)]; }
    SLayoutResList& GetList(SResourceList list) { return m_aResources[static_cast<size_t>(list)]; }
    SLayoutResList& GetSurfaceList() { return m_Surfaces; }

    // Added to an item's id, it gives its control's.
    int GetIdBase() const { return m_iIdBase; }
    void SetIdBase(int base);
    // False while a purge is due.
    bool IsClean() const { return m_bClean; }

private:
    template <class Step>
    bool ForResourcesAndControls(Step step);
    void Bind(SControlList list, SLayoutRes& entry, SLayoutItem* owner);
    int ControlIdOf(const SLayoutItem& item) const;
    bool PurgeResources();
    void NumberControls();
    void CheckDefaultRadioButton();

    std::array<SLayoutResList, 4> m_aControls;
    std::array<SLayoutResList, 3> m_aResources;
    SLayoutResList m_Surfaces;
    SCatalog* m_pCatalog = nullptr;
    int32_t m_iIdBase = 0;
    bool m_bClean = true;
    uint32_t m_uSurfaceSerial = 0;
};
