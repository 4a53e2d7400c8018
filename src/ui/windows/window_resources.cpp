// A window's images, sounds and fonts: loading them by name, giving them back, and cloning.
//
// The resource array only points. What the window has to give back is listed apart from it, so that an
// entry can be overwritten or shared without being lost or freed twice.
#include "ui/windows/window.h"

#include "display/fonts/font.h"
#include "platform/files/folder.h"
#include "ui/windows/resource_loading.h"

#include <utility>

namespace {

// Anything that does not end in wav counts as an image: click.wav is a sound, panel.bmp an image.
SResourceKind KindOfFile(std::string_view name)
{
    return name.ends_with("wav") ? SResourceKind::Sound : SResourceKind::Image;
}

// Loads the first copy that exists and can be read.
SHeldResource SearchForFile(const SStringArray& searchPaths, std::string_view name)
{
    for (const SString& directory : searchPaths) {
        const std::string path = JoinResourcePath(directory, name);
        if (!platform::Exists(path))
            continue;
        if (SHeldResource resource = LoadResourceFile(KindOfFile(name), path))
            return resource;
    }
    return nullptr;
}

} // namespace

// Runs loadNames once until Unload, or on every call for a window that always reloads. Hold
// appends, so a reload first takes the held entries out of the array; they are freed when
// oldEntries goes out of scope, after the new ones are in.
template <class LoadNames>
bool SWindow::LoadOnce(LoadNames loadNames)
{
    if (!AlwaysReloads()) {
        if (m_bLoaded)
            return true;
        const bool loaded = loadNames();
        // Set whatever loadNames returned: a failure is reported once, and later calls return true
        // without appending the names a second time.
        m_bLoaded = true;
        return loaded;
    }
    // The old entries go last, so that a catalog object that is named again is not unloaded in between.
    const std::vector<SHeldResource> oldEntries = TakeHeldEntries();
    return loadNames();
}

// A file that cannot be loaded does not change the result, since Hold ignores null. Only a missing
// catalog or a failing child makes it false.
bool SWindow::LoadFromDirectory(std::string_view directory, SLoadContext context)
{
    const bool loaded = LoadOnce([&] {
        bool result = true;
        for (const std::string& name : m_aResourceNames) {
            if (name.starts_with(kCatalogKeyPrefix))
                result &= LoadCatalogName(name);
            else
                Hold(LoadResourceFile(KindOfFile(name), JoinResourcePath(directory, name)));
        }
        // The &= calls every child even after one has failed; a short-circuiting test would leave
        // the rest unloaded.
        ForEachChild([&](SWindow& child) { result &= child.LoadFromDirectory(directory, context); });
        return result;
    });
    if (loaded)
        OnResourcesLoaded();
    return loaded;
}

bool SWindow::LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context)
{
    const bool loaded = LoadOnce([&] {
        bool result = true;
        for (const std::string& name : m_aResourceNames) {
            if (name.starts_with(kCatalogKeyPrefix)) {
                result &= LoadCatalogName(name);
            } else {
                // Each file decides anew: one that is missing costs the children only when it is the last.
                SHeldResource resource = SearchForFile(searchPaths, name);
                result = resource != nullptr;
                Hold(std::move(resource));
            }
        }
        if (result)
            ForEachChild([&](SWindow& child) { result &= child.LoadFromSearchPaths(searchPaths, context); });
        return result;
    });
    // Called whatever the result, and also when LoadOnce returned early because the window was
    // loaded already.
    OnResourcesLoaded();
    return loaded;
}

// A key that the catalog does not know is no failure.
bool SWindow::LoadCatalogName(std::string_view name)
{
    if (!WindowFramework().catalog) {
        ShowWindowMessage(FormatText("No catalog to load %s!", std::string(name).c_str()));
        return false;
    }
    Hold(AcquireCatalogResource(SResourceKind::Any, name));
    return true;
}

// Appends the resource and makes the window its owner. A null leaves no empty slot, so later
// entries move up: of three names loaded into an empty array, with the second failing, the third
// lands at index 1.
void SWindow::Hold(SHeldResource resource)
{
    if (resource)
        ReplaceResource(GetResourceCount(), std::move(resource));
}

void SWindow::ReplaceResource(int index, SHeldResource resource)
{
    // Frees the old entry only if the window holds it; a borrowed one is just overwritten. Past
    // the end GetResource gives null, which matches nothing, because the held list keeps no nulls.
    if (const auto old = std::ranges::find(m_aHeldResources, GetResource(index), &SHeldResource::get);
        old != m_aHeldResources.end())
        m_aHeldResources.erase(old);
    SetResource(index, resource.get());
    if (resource)
        m_aHeldResources.push_back(std::move(resource));
}

// Takes what the window holds out of its array, and out of its font. Borrowed entries stay.
std::vector<SHeldResource> SWindow::TakeHeldEntries()
{
    for (const SHeldResource& held : m_aHeldResources) {
        // Removes every slot with this pointer, so that none is left pointing at a freed object.
        // The entries behind it move down, and indexes taken earlier no longer fit.
        std::erase(m_aResources, held.get());
        if (m_pFont == held.get())
            SetFont(nullptr);
    }
    // Ownership passes to the caller, and dropping the result frees the resources, as Clone does.
    return std::exchange(m_aHeldResources, {});
}

// Keeps a font that is already set. Otherwise the last font among the first entryCount entries
// wins: with fonts at 1 and 3, a count of 4 gives the one at 3, a count of 3 the one at 1.
void SWindow::TakeFontFromEntries(int entryCount)
{
    if (m_pFont)
        return;
    for (int i = 0; i < entryCount; ++i)
        if (auto* font = dynamic_cast<SFont*>(GetResource(i)))
            SetFont(font);
}

void SWindow::Unload()
{
    // Without m_bReleaseOnUnload each pointer is let go first, so the objects outlive the list.
    // Otherwise they are freed with the temporary list when the loop ends.
    for (SHeldResource& held : TakeHeldEntries())
        if (!m_bReleaseOnUnload)
            static_cast<void>(held.release());
    // Lets LoadOnce load the names again.
    m_bLoaded = false;
    m_aResources.clear();
    SetParent(nullptr);
}

bool SWindow::ForgetChild(const SResource* resource)
{
    SResource::ForgetChild(resource);
    // Released, not destroyed: the window only gives up its claim to the object. That leaves a
    // null in the list, which has to be swept out to keep the list free of nulls.
    for (SHeldResource& held : m_aHeldResources)
        if (held.get() == resource)
            static_cast<void>(held.release());
    std::erase(m_aHeldResources, nullptr);
    if (m_pFont == resource)
        m_pFont = nullptr;

    // The whole subtree is told, since a child may point at the same resource or use it as its
    // font.
    for (SWindow* child : m_aChildren)
        child->ForgetChild(resource);
    return true;
}

// Without a target it makes an object of this window's own runtime class, so that a derived window
// stays one, and falls back to a plain SWindow. A target that is no window gives null, before the
// static_cast below could misread it.
SResource* SWindow::Clone(SResource* target) const
{
    if (!target) {
        std::unique_ptr<SWindow> ofThisClass = CreateObjectAs<SWindow>(GetRuntimeClass());
        target = ofThisClass ? ofThisClass.release() : new SWindow;
    } else if (!target->IsKindOf(SWindow::kClassRecord)) {
        return nullptr;
    }

    auto& copy = static_cast<SWindow&>(*SResource::Clone(target));
    copy.m_rcWindow = m_rcWindow;
    copy.m_uStyle = m_uStyle;
    copy.m_sText = m_sText;
    copy.m_bClickSound = m_bClickSound;
    copy.m_iId = m_iId;
    copy.m_bReleaseOnUnload = m_bReleaseOnUnload;
    copy.m_aResourceNames = m_aResourceNames;

    // A target passed in may already hold resources. The discarded result frees them before the
    // array is refilled.
    copy.TakeHeldEntries();
    copy.m_aResources.clear();
    for (SResource* entry : m_aResources) {
        // A window with resource names gives the copy its own clones; without names the copy only
        // borrows the same pointers. A null entry keeps its slot, so the indexes agree: A, null, B
        // becomes A', null, B'.
        if (entry && !m_aResourceNames.empty())
            copy.ReplaceResource(copy.GetResourceCount(), CloneResource(*entry));
        else
            copy.AddResource(entry);
    }
    return &copy;
}

SResource* SWindow::GetResource(int index) const
{
    return index >= 0 && index < GetResourceCount() ? m_aResources[index] : nullptr;
}

void SWindow::AddResource(SResource* resource, bool sizeToImage)
{
    SetResource(GetResourceCount(), resource, sizeToImage);
}

// Stores a borrowed pointer; owning it is up to Hold and ReplaceResource. The array grows with
// nulls as needed: index 5 in an array of two leaves 2 to 4 null. A negative index is ignored.
void SWindow::SetResource(int index, SResource* resource, bool sizeToImage)
{
    if (index < 0)
        return;
    if (index >= GetResourceCount())
        m_aResources.resize(index + 1);
    if (sizeToImage && resource)
        SizeTo(*resource);
    m_aResources[index] = resource;
}

// The name is recorded as well, because Clone gives the copy its own resources only when there are
// names.
void SWindow::AdoptResource(std::string_view name, SHeldResource resource, bool sizeToImage)
{
    AddResourceName(name);
    // Must come before Hold, which moves the pointer away.
    if (sizeToImage && resource)
        SizeTo(*resource);
    Hold(std::move(resource));
}

void SWindow::SizeTo(const SResource& image)
{
    m_rcWindow = SRect::At(m_rcWindow.TopLeft(), {image.GetWidth(), image.GetHeight()});
}

// The prefix is what makes both loaders send the name to LoadCatalogName and not to a file.
void SWindow::AddResourceKey(std::string_view key)
{
    AddResourceName(std::string(kCatalogKeyPrefix).append(key));
}

// Changes only the name; an entry that is already loaded stays until the next load.
void SWindow::SetResourceName(int index, std::string_view name)
{
    if (index < 0)
        return;
    if (index >= std::ssize(m_aResourceNames))
        m_aResourceNames.resize(index + 1);
    m_aResourceNames[index] = name;
}
