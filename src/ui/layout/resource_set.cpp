/*
 * Keeps controls, resources and surfaces in lists of named entries, each with a used mark that the
 * purge goes by. Finding an entry by name or adding one marks it and binds a control to the item
 * that asked; withdrawing a control undoes both and resets the item. A purge lets go of unused
 * resources first, then of surfaces and controls, and last numbers the controls that are still
 * bound. Surfaces are handed out as plain pointers, so deleting them raises a serial that holders
 * compare with their own.
 */
#include "ui/layout/resource_set.h"

#include "core/resources/catalog.h"
#include "core/text/text.h"
#include "core/values/data_collection.h"
#include "display/device/draw_surface.h"
#include "display/fonts/font.h"
#include "ui/controls/button.h"
#include "ui/layout/layout_item.h"

#include <ranges>

namespace {

bool IsUnused(const SLayoutRes& entry)
{
    return !entry.used;
}

// The cheap hash test comes first and the name decides. Names that differ only in case must
// therefore hash alike, or the search would miss them. The view filters as it is walked and keeps
// only a view of the name, whose text must outlive it.
auto EntriesNamed(SLayoutResList& list, std::string_view name)
{
    return list | std::views::filter([name, hash = GetNameHash(name)](const SLayoutRes& entry) {
               return entry.hash == hash && !entry.discarded && EqualsNoCase(entry.name, name);
           });
}

// Only the first entry of the name counts. The cast is unchecked, so the list must hold nothing
// but objects of the type asked for.
template <class Object>
Object* Use(SLayoutResList& list, std::string_view name)
{
    auto named = EntriesNamed(list, name);
    if (named.empty())
        return nullptr;
    named.front().used = true;
    return named.front().As<Object>();
}

SLayoutRes& Append(SLayoutResList& list, std::string_view name, SObject* object, std::unique_ptr<SObject> owned)
{
    SLayoutRes& entry = list.emplace_back();
    entry.name = name;
    entry.hash = GetNameHash(name);
    entry.object = object;
    entry.owned = std::move(owned);
    return entry;
}

SLayoutRes& Append(SLayoutResList& list, std::string_view name, std::unique_ptr<SObject> owned)
{
    // The pointer is read in a statement of its own: inside the call, the move could come first
    // and leave null to read.
    SObject* object = owned.get();
    return Append(list, name, object, std::move(owned));
}

// Takes the control from its item, which asks for one anew at its next draw.
void Withdraw(SLayoutRes& entry)
{
    // The exchange clears the owner before Reset runs, so the entry is already unbound while its
    // item lets go.
    if (entry.owner)
        std::exchange(entry.owner, nullptr)->Reset();
    entry.As<SWindow>()->SetVisible(false);
    entry.used = false;
}

// Whether the control refers to the resource in any way: as the font of one of its four states, as
// its own font or among its child resources. A control missed here would keep a pointer to a
// deleted resource after the purge.
bool Shows(const SWindow& control, const SResource* resource)
{
    for (const SCaptionState state :
         {SCaptionState::Normal, SCaptionState::Hover, SCaptionState::Pressed, SCaptionState::Disabled}) {
        if (control.GetStateFont(state) == resource)
            return true;
    }
    return control.GetFont() == resource || std::ranges::count(control.GetChildResources(), resource) > 0;
}

} // namespace

SLayoutResSet::~SLayoutResSet()
{
    // Marking everything unused makes the purge empty the lists and give catalog references back.
    // It also calls Reset on the items still bound, so those must be alive at this point.
    SLayoutResSet::MarkAll(false);
    SLayoutResSet::Purge();
}

// Display restarts ------------------------------------------------------------------------------------

template <class Step>
bool SLayoutResSet::ForResourcesAndControls(Step step)
{
    // The &= evaluates the step in any case, so one failure does not keep the remaining resources
    // and controls from their turn.
    bool succeeded = true;
    for (SLayoutRes& entry : m_aResources | std::views::join)
        succeeded &= step(*entry.As<SResource>());
    for (SLayoutRes& entry : m_aControls | std::views::join)
        succeeded &= step(*entry.As<SResource>());
    return succeeded;
}

bool SLayoutResSet::ReleaseSurfaces()
{
    DeleteSurfaces();
    return ForResourcesAndControls([](SResource& resource) { return resource.ReleaseSurface(); });
}

bool SLayoutResSet::RestoreSurfaces(SDXDraw* display)
{
    return ForResourcesAndControls([display](SResource& resource) { return resource.CreateSurface(display); });
}

void SLayoutResSet::DeleteSurfaces()
{
    m_Surfaces.clear();
    ++m_uSurfaceSerial;
}

// Finding and adding ----------------------------------------------------------------------------------

SWindow* SLayoutResSet::FindWindow(SControlList list, std::string_view name, SLayoutItem* owner, SWindow** namesake)
{
    // Two items may use one name. With a single control "OK" bound to the first item, the second
    // gets null, but namesake then points to that control.
    for (SLayoutRes& entry : EntriesNamed(GetList(list), name)) {
        if (namesake && !*namesake)
            *namesake = entry.As<SWindow>();
        if (!entry.owner || entry.owner == owner) {
            Bind(list, entry, owner);
            return entry.As<SWindow>();
        }
    }
    return nullptr;
}

void SLayoutResSet::Bind(SControlList list, SLayoutRes& entry, SLayoutItem* owner)
{
    entry.used = true;
    // This also stops a null owner, as both callers pass an entry that is free or already the
    // owner's. Otherwise the loop below would take every unbound control for a former one and hide
    // it.
    if (entry.owner == owner)
        return;
    // An item whose name is a variable moves on from one control to another.
    for (SLayoutRes& former : GetList(list)) {
        if (former.owner == owner) {
            // The used mark stays, so the purge spares the former control and the item can come
            // back to it.
            former.owner = nullptr;
            former.As<SWindow>()->SetVisible(false);
        }
    }
    entry.owner = owner;
    m_bClean = false; // the control has yet to get its id
}

SResource* SLayoutResSet::FindResource(SResourceList list, std::string_view name)
{
    return Use<SResource>(GetList(list), name);
}

SDXSurface* SLayoutResSet::FindSurface(std::string_view name)
{
    return Use<SDXSurface>(m_Surfaces, name);
}

SLayoutRes* SLayoutResSet::FindEntry(const SWindow* control)
{
    // Only addresses are compared, so the pointer asked about is never followed.
    for (SLayoutRes& entry : m_aControls | std::views::join) {
        if (entry.object == control)
            return &entry;
    }
    return nullptr;
}

const SLayoutRes* SLayoutResSet::FindBoundEntry(SControlList list, int controlId) const
{
    for (const SLayoutRes& entry : m_aControls[static_cast<size_t>(list)]) {
        if (entry.owner && ControlIdOf(*entry.owner) == controlId)
            return &entry;
    }
    return nullptr;
}

SWindow& SLayoutResSet::AddWindow(SControlList list, std::string_view name, std::unique_ptr<SWindow> control,
                                  SLayoutItem* owner)
{
    control->SetVisible(false); // until an item gives it a place
    SLayoutRes& entry = Append(GetList(list), name, std::move(control));
    Bind(list, entry, owner);
    return *entry.As<SWindow>();
}

SLayoutRes& SLayoutResSet::AddResource(SResourceList list, std::string_view name, std::unique_ptr<SResource> resource)
{
    return Append(GetList(list), name, std::move(resource));
}

// With no owned object in the entry, the purge knows to release the reference to the catalog
// instead of deleting.
SLayoutRes& SLayoutResSet::AddCatalogResource(SResourceList list, std::string_view name, SResource& resource)
{
    return Append(GetList(list), name, &resource, nullptr);
}

SDXSurface& SLayoutResSet::AddSurface(std::string_view name, std::unique_ptr<SDXSurface> surface)
{
    return *Append(m_Surfaces, name, std::move(surface)).As<SDXSurface>();
}

// Marking and purging ---------------------------------------------------------------------------------

void SLayoutResSet::MarkAll(bool used)
{
    for (SLayoutRes& entry : m_aControls | std::views::join) {
        if (!used) {
            // Withdrawing clears the used mark too. In the other direction discarded controls are
            // passed over, so marking all as used does not bring them back.
            Withdraw(entry);
        } else if (!entry.discarded) {
            entry.used = true;
            entry.As<SWindow>()->SetVisible(true);
        }
    }
    for (SLayoutRes& entry : m_aResources | std::views::join)
        entry.used = used;
    for (SLayoutRes& entry : m_Surfaces)
        entry.used = used;
    m_bClean = false;
}

void SLayoutResSet::DiscardWindows(SControlList list, std::string_view name)
{
    for (SLayoutRes& entry : EntriesNamed(GetList(list), name)) {
        // Every control of the name goes, not just the first. The objects live on, hidden, until
        // the purge.
        Withdraw(entry);
        entry.discarded = true;
    }
    m_bClean = false;
}

void SLayoutResSet::UnbindItemsOf(const SLayout& layout)
{
    for (SLayoutRes& entry : m_aControls | std::views::join) {
        if (entry.owner && entry.owner->GetLayout() == &layout)
            Withdraw(entry);
    }
}

bool SLayoutResSet::ForgetResource(const SResource* resource)
{
    // There is no early exit, since several controls may share one font or sprite and each has to
    // let go of it.
    bool found = false;
    for (SLayoutRes& entry : m_aControls | std::views::join) {
        if (Shows(*entry.As<SWindow>(), resource)) {
            Withdraw(entry);
            found = true;
        }
    }
    return found;
}

void SLayoutResSet::Purge()
{
    // Resources go first because this withdraws the controls that show them, and the loop below
    // then deletes those controls in the same purge. Numbering comes last, so that only survivors
    // get ids.
    const bool controlsLost = PurgeResources();
    if (m_Surfaces.remove_if(IsUnused) > 0)
        ++m_uSurfaceSerial;
    for (SLayoutResList& list : m_aControls)
        list.remove_if(IsUnused);
    NumberControls();
    CheckDefaultRadioButton();
    // The items of lost controls will ask for new ones, which need another purge for their ids.
    m_bClean = !controlsLost;
}

// Whether a control showed one of them.
bool SLayoutResSet::PurgeResources()
{
    bool shown = false;
    for (SLayoutResList& list : m_aResources) {
        for (const SLayoutRes& entry : list | std::views::filter(IsUnused)) {
            // Controls must let go before the reference is released or the object deleted, as
            // either may be the end of it.
            shown |= ForgetResource(entry.As<SResource>());
            if (!entry.OwnsObject() && m_pCatalog)
                m_pCatalog->ReleaseResource(entry.As<SResource>());
        }
        list.remove_if(IsUnused);
    }
    return shown;
}

// The items without an id in the script are numbered anew each time: one that comes to light later
// may bring an id that had been handed out.
void SLayoutResSet::NumberControls()
{
    auto bound = m_aControls | std::views::join | std::views::filter(&SLayoutRes::owner);
    // Ids given by the script are kept and the others continue after the largest: with 3 and 7 in
    // the script, the next item gets 8. Starting from 0 means that negative ids do not count and
    // the first number handed out is at least 1.
    int32_t largest = 0;
    for (const SLayoutRes& entry : bound)
        largest = std::max(largest, entry.owner->GetScriptId());
    // Counting unsigned keeps the step past the largest int32_t well defined; it wraps to the
    // negative end.
    auto last = static_cast<uint32_t>(largest);
    for (const SLayoutRes& entry : bound) {
        if (entry.owner->GetScriptId() == SLayoutItem::kNoId)
            entry.owner->AssignId(static_cast<int32_t>(++last));
        entry.As<SWindow>()->SetId(ControlIdOf(*entry.owner));
    }
}

// All bound radio buttons of the set count as one group. If one is checked nothing changes,
// otherwise the last in list order is checked.
void SLayoutResSet::CheckDefaultRadioButton()
{
    SButton* last = nullptr;
    for (const SLayoutRes& entry : GetList(SControlList::Buttons)) {
        auto* button = entry.As<SButton>();
        if (!entry.owner || !button->HasStyle(kButtonRadio))
            continue;
        if (button->IsChecked())
            return;
        last = button;
    }
    if (last)
        last->SetCheck(true);
}

// A script may give any id, so the sum wraps.
int SLayoutResSet::ControlIdOf(const SLayoutItem& item) const
{
    // Adding in 64 bits avoids signed overflow: id 2147483647 with base 1 gives 2147483648, which
    // the cast turns into -2147483648.
    return static_cast<int>(int64_t{item.GetId()} + m_iIdBase);
}

void SLayoutResSet::SetIdBase(int base)
{
    m_iIdBase = base;
    // The base is not part of the items' own ids, so the bound controls have to be given theirs
    // again.
    NumberControls();
}
