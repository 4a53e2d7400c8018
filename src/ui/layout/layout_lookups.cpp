// SLayout: finding resources and controls in the cache, and loading or making those that are not there.
#include "core/files/file_system.h"
#include "display/device/draw_surface.h"
#include "display/fonts/font.h"
#include "display/images/image_resource.h"
#include "display/sprites/sprite.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_box.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_ctrl.h"
#include "ui/controls/tool_tip_ctrl.h"
#include "ui/layout/catalog_name.h"
#include "ui/layout/layout.h"

namespace {

// The cached object, or else the one that `add` enters, which may be none.
template <class Object, class Add>
Object* CachedOr(SObject* cached, bool* created, Add add)
{
    // `add` runs only on a miss. `created` becomes true only if it yields an object, so false
    // covers both a cached object and a failure; callers tell these apart by the null result. The
    // cast below is unchecked, so each list must hold only objects of the type its callers ask
    // for.
    SObject* added = cached ? nullptr : add();
    if (created)
        *created = added != nullptr;
    return static_cast<Object*>(cached ? cached : added);
}

std::unique_ptr<SDIB> LoadImageFile(std::string_view path)
{
    auto image = std::make_unique<SDIB>();
    return image->LoadFile(path) ? std::move(image) : nullptr;
}

std::unique_ptr<SWindow> NewMiscWindow(SMiscWindowKind kind)
{
    switch (kind) {
    case SMiscWindowKind::Text: return std::make_unique<STextCtrl>();
    case SMiscWindowKind::ListBox: return std::make_unique<SListBox>();
    case SMiscWindowKind::ListCtrl: return std::make_unique<SListCtrl>();
    }
    // Reached only by a value outside the enum; GetControl then enters nothing.
    return nullptr;
}

} // namespace

// Resources -------------------------------------------------------------------------------------------

template <class Resource>
SResourceRef<Resource> SLayout::Acquire(SResourceKind kind, std::string_view name)
{
    // A name that does not split into group and name gives null, as does a layout without a
    // catalog. Callers need not check either beforehand.
    const std::optional<SCatalogName> parts = SCatalogName::From(name);
    SCatalog* catalog = GetCatalog();
    return parts && catalog ? catalog->Acquire<Resource>(kind, parts->group, parts->name, GetGraphics()) : nullptr;
}

template <class Resource>
Resource* SLayout::GetCatalogResource(SResourceList list, SResourceKind kind, std::string_view name, bool* created)
{
    return CachedOr<Resource>(m_pResourceSet->FindResource(list, name), created, [&] {
        // Release takes the resource out of its scoped reference, which would otherwise let go of
        // it at the end of the statement. From here on the raw pointer has to reach the resource
        // set.
        Resource* resource = Acquire<Resource>(kind, name).release();
        if (resource) {
            m_pResourceSet->SetCatalog(GetCatalog());
            m_pResourceSet->AddCatalogResource(list, name, *resource);
            OnResourceAdded(*resource);
        }
        return resource;
    });
}

SSprite* SLayout::GetSprite(std::string_view name, bool* created)
{
    return GetCatalogResource<SSprite>(SResourceList::Sprites, SResourceKind::Sprite, name, created);
}

SFont* SLayout::GetFont(std::string_view name, bool* created)
{
    return GetCatalogResource<SFont>(SResourceList::Fonts, SResourceKind::Font, name, created);
}

SDIB* SLayout::GetBitmap(std::string_view name, bool* created)
{
    // A catalog name never falls back to a file, even when the catalog lacks it. Other names are
    // looked up as files through the catalog, so without a catalog they find only what is already
    // cached.
    if (SCatalogName::From(name))
        return GetCatalogResource<SDIB>(SResourceList::Bitmaps, SResourceKind::Image, name, created);

    return CachedOr<SDIB>(m_pResourceSet->FindResource(SResourceList::Bitmaps, name), created, [&]() -> SObject* {
        const std::string path = GetCatalog() ? GetCatalog()->FindFile(name) : std::string();
        std::unique_ptr<SDIB> image = path.empty() ? nullptr : LoadImageFile(path);
        if (!image)
            return nullptr;
        SLayoutRes& entry = m_pResourceSet->AddResource(SResourceList::Bitmaps, name, std::move(image));
        // The entry keeps the path that was found, which may differ from the name it is cached
        // under.
        entry.path = path;
        return entry.object;
    });
}

SDXSurface* SLayout::GetImage(std::string_view name, bool* created)
{
    // Images and the pictures of cache blocks share one list of surfaces, so a name used for both
    // gives whichever was entered first.
    return CachedOr<SDXSurface>(m_pResourceSet->FindSurface(name), created, [&]() -> SDXSurface* {
        const auto keepCopyOf = [&](SDIB* image) {
            std::unique_ptr<SDXSurface> surface = image ? image->CopyToNewSurface(GetGraphics(), name) : nullptr;
            return surface ? &m_pResourceSet->AddSurface(name, std::move(surface)) : nullptr;
        };
        // The bitmap is only a source for the copy. The temporary that holds it lives until the
        // end of this statement, long enough for keepCopyOf to read it, and the surface alone
        // stays cached.
        return SCatalogName::From(name) ? keepCopyOf(Acquire<SDIB>(SResourceKind::Image, name).get())
                                        : keepCopyOf(LoadImageFile(SFileSystem::JoinInside({}, name)).get());
    });
}

SDXSurface* SLayout::GetCacheSurface(std::string_view name, int width, int height, bool* created)
{
    // Width and height matter only when the surface is made; a cached one comes back at the size
    // it already has. A surface that cannot be created is not entered, so the next call tries
    // again.
    return CachedOr<SDXSurface>(m_pResourceSet->FindSurface(name), created, [&]() -> SDXSurface* {
        auto surface = std::make_unique<SDXSurface>(name);
        if (!surface->CreateSurface(GetGraphics(), width, height))
            return nullptr;
        return &m_pResourceSet->AddSurface(name, std::move(surface));
    });
}

// Controls --------------------------------------------------------------------------------------------

// `make` is given the control's namesake, if it has one.
template <class Control, class Make>
Control* SLayout::GetControl(SControlList list, std::string_view name, SLayoutItem* owner, bool* created, Make make)
{
    // FindWindow fills this in while the arguments of CachedOr are evaluated, before `make` can
    // run. The lambda captures it by reference and therefore sees the result.
    SWindow* namesake = nullptr;
    auto* control = CachedOr<Control>(m_pResourceSet->FindWindow(list, name, owner, &namesake), created, [&] {
        std::unique_ptr<SWindow> made = make(namesake);
        return made ? &m_pResourceSet->AddWindow(list, name, std::move(made), owner) : nullptr;
    });
    // Checked for cached controls as well as new ones, since a cached one may still have another
    // parent.
    if (control && control->GetParent() != GetLayout())
        control->SetParent(GetLayout());
    return control;
}

template <class Control>
std::unique_ptr<Control> SLayout::CopyControl(SResourceKind kind, std::string_view name, const SWindow* namesake)
{
    // The catalog's pattern wins over the namesake. The reference is a named local because it must
    // hold the pattern until the clone is made. The namesake comes from the list for this type of
    // control, which is what the unchecked cast relies on.
    const SResourceRef<Control> pattern = Acquire<Control>(kind, name);
    const Control* source = pattern ? pattern.get() : static_cast<const Control*>(namesake);
    std::unique_ptr<Control> copy = source ? CloneResource(*source) : nullptr;
    // Only successful copies count. Edit boxes and miscellaneous windows are made without this
    // method and do not add to the number.
    if (copy)
        ++m_iNewControls;
    return copy;
}

SButton* SLayout::GetButton(std::string_view name, SLayoutItem* owner, bool* created)
{
    return GetControl<SButton>(SControlList::Buttons, name, owner, created, [&](const SWindow* namesake) {
        std::unique_ptr<SButton> button = CopyControl<SButton>(SResourceKind::Button, name, namesake);
        // A button whose first resource is a bitmap takes its size from it: an image of 64 by 20
        // gives the rectangle 0, 0, 64, 20. With anything else there, the copy keeps the rectangle
        // of its source.
        if (const auto* image = button ? dynamic_cast<SDIB*>(button->GetResource(0)) : nullptr) {
            button->SetRect({0, 0, image->GetWidth(), image->GetHeight()});
            button->SetPacked(true);
        }
        return button;
    });
}

SSlider* SLayout::GetSlider(std::string_view name, SLayoutItem* owner, bool* created)
{
    return GetControl<SSlider>(SControlList::Sliders, name, owner, created, [&](const SWindow* namesake) {
        return CopyControl<SSlider>(SResourceKind::Slider, name, namesake);
    });
}

SEditBox* SLayout::GetEditBox(std::string_view name, SLayoutItem* owner, bool* created)
{
    // The namesake is ignored, so a new edit box starts with default settings rather than as a
    // copy.
    return GetControl<SEditBox>(SControlList::EditBoxes, name, owner, created,
                                [](const SWindow*) { return std::make_unique<SEditBox>(); });
}

SWindow* SLayout::GetMiscWindow(std::string_view name, SMiscWindowKind kind, SLayoutItem* owner, bool* created)
{
    // The kind counts only when a window is made. The list mixes three classes, so the result is a
    // plain SWindow and a cached one is returned whatever kind is asked for.
    return GetControl<SWindow>(SControlList::Others, name, owner, created,
                               [kind](const SWindow*) { return NewMiscWindow(kind); });
}

void SLayout::SetCommand(const SWindow* control, std::string_view command)
{
    // Without an entry for the control the command is dropped. TranslateClick later reads it from
    // the entry, and an empty one runs nothing on a plain button click.
    if (SLayoutRes* entry = m_pResourceSet->FindEntry(control))
        entry->command = command;
}

void SLayout::SetToolTip(SWindow* control, std::string_view text)
{
    m_pToolTip->SetTip(control, text);
}
