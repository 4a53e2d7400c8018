/*
 * Keeps the entries in two lists: m_aOwnedItems owns them, and m_aItems borrows those that
 * searches see. Lookups go through FindFirst, which starts from a remembered position for the
 * kind. GetResource and GetResourceByKey hand the entry they find to AddRefAndLoad, which counts a
 * reference and loads the object; ReleaseResource takes the reference back and unloads at zero.
 * Serialize transfers the whole index and, when loading, then loads the objects that the file did
 * not bring along. The code here only appends to m_aItems, and the remembered positions depend on
 * that.
 */
#include "core/resources/catalog.h"

#include "core/archive/archive.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"

#include <algorithm>
#include <utility>

DEFINE_CLASS_RECORD(SCatalog, SObject, 1);

SCatalog* SCatalog::s_pBeingSerialized = nullptr;

namespace {

constexpr int32_t kVersionWithEmbeddedGroups = 2;

bool IsCalled(const SCatalogItem& item, std::string_view group, std::string_view name)
{
    // Only the name can be a wildcard; an empty group matches just the entries whose group is
    // empty.
    return EqualsNoCase(item.GetGroup(), group) && (name.empty() || EqualsNoCase(item.GetName(), name));
}

} // namespace

void SResourceReleaser::operator()(SResource* resource) const
{
    if (catalog)
        catalog->ReleaseResource(resource);
}

// Delegates, so that the destructor also runs for a file that fails halfway.
SCatalog::SCatalog(std::string_view fileName) : SCatalog()
{
    platform::File file(fileName);
    SArchive archive(file, SArchive::Mode::Load);
    Serialize(archive);
    archive.Close();
}

SCatalog::~SCatalog()
{
    // Must be set before the first object goes: objects that release each other meanwhile then get
    // a plain true from ReleaseResource, with no counting and no Unload.
    m_bDestroying = true;
    DeleteObjects();
}

// Objects point at each other, and release each other as they go: the entries outlive them all, and
// those that remain forget each object before it is deleted.
void SCatalog::DeleteObjects()
{
    for (auto item = m_aOwnedItems.begin(); item != m_aOwnedItems.end(); ++item) {
        const SResource* doomed = (*item)->GetResourceObject();
        if (!doomed)
            continue;
        // Earlier entries have lost their objects already, so the walk can start at this one. Of
        // three objects, the first is forgotten by all three, the second by two, the last by
        // itself.
        for (auto later = item; later != m_aOwnedItems.end(); ++later)
            if (SResource* object = (*later)->GetResourceObject())
                object->ForgetChild(doomed);
        (*item)->SetResourceObject(nullptr);
    }
}

void SCatalog::Serialize(SArchive& archive)
{
    // The destructor puts the former catalog back even when a transfer throws, and lets one
    // catalog be serialized within another.
    struct Scope {
        SCatalog* former;
        ~Scope() { s_pBeingSerialized = former; }
    } scope{std::exchange(s_pBeingSerialized, this)};

    // Storing writes kVersion; loading overwrites it with the file's number. A file of version 1
    // has no group list, so m_aEmbeddedGroups is then left as it was.
    int32_t version = kVersion;
    archive.Transfer(m_iHeaderValue, version, m_sFirstHeaderText, m_sSecondHeaderText);
    archive.Transfer(m_sBaseDirectory, m_sAlternateBaseDirectory);
    if (version >= kVersionWithEmbeddedGroups)
        archive.Transfer(m_aEmbeddedGroups);
    SerializeItems(archive, m_aItems, this);

    // Waits until every entry is read. Entries that got their object from the file are passed
    // over, and AddRef is not called, so this loading does not count as a use.
    if (archive.IsLoading())
        for (SCatalogItem* item : m_aItems)
            if (!item->GetResourceObject() && !item->IsExcluded())
                item->Load();
}

// Loading appends, so the positions in m_aFirstOfKind stay true.
void SCatalog::SerializeItems(SArchive& archive, SCatalogItemList& items, SCatalog* owner)
{
    const size_t count = archive.TransferCount(items.size());
    if (archive.IsStoring()) {
        for (const SCatalogItem* item : items)
            archive.WriteObject(item);
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        SCatalogItem* item = archive.ReadReference<SCatalogItem>();
        // An empty list may come without an owner, for this check is reached only when there is an
        // entry to read.
        if (!item || !owner)
            throw SArchiveException(SArchiveException::Cause::BadData, "a catalog entry is null or has no catalog");
        // An entry named by several lists is handed over for ownership once; after that, the lists
        // only borrow it.
        if (auto owned = archive.Adopt(item))
            owner->KeepItem(std::move(owned));
        items.push_back(item);
    }
}

void SCatalog::Save(std::string_view fileName)
{
    // The archive is built in memory first, so an exception while serializing comes before the
    // file is touched.
    std::vector<uint8_t> bytes;
    SArchive archive(bytes, SArchive::Mode::Store);
    Serialize(archive);
    archive.Close();
    platform::SaveFile(fileName, bytes);
}

SCatalogItemList::const_iterator SCatalog::GetFirstNodeOfKind(SResourceKind kind) const
{
    if (!IsKnownResourceKind(kind))
        return m_aItems.begin();

    std::optional<size_t>& position = m_aFirstOfKind[static_cast<size_t>(kind)];
    if (position)
        return m_aItems.begin() + static_cast<ptrdiff_t>(*position);
    const auto first = std::ranges::find(m_aItems, kind, &SCatalogItem::GetKind);
    // Only a hit is remembered, since an entry of a missing kind may still be added. With the
    // kinds Sound, Font, Sound, a search for Font stores 1. Being an index, it stays good when the
    // list grows.
    if (first != m_aItems.end())
        position = first - m_aItems.begin();
    return first;
}

template <class Predicate>
SCatalogItem* SCatalog::FindFirst(SResourceKind kind, Predicate matches) const
{
    // The start position only saves steps. Later entries may be of other kinds, so the kind is
    // still compared for each one.
    const bool anyKind = kind <= SResourceKind::Any;
    const auto found = std::find_if(GetFirstNodeOfKind(kind), m_aItems.end(), [&](const SCatalogItem* item) {
        return (anyKind || item->GetKind() == kind) && matches(*item);
    });
    return found != m_aItems.end() ? *found : nullptr;
}

SCatalogItem* SCatalog::FindItem(SResourceKind kind, std::string_view group, std::string_view name) const
{
    return FindFirst(kind, [&](const SCatalogItem& item) { return IsCalled(item, group, name); });
}

SCatalogItem* SCatalog::FindItemByKey(std::string_view key) const
{
    return FindFirst(SResourceKind::Any, [&](const SCatalogItem& item) { return EqualsNoCase(item.GetKey(), key); });
}

SCatalogItem* SCatalog::FindItemByResource(const SResource* object) const
{
    // Without this check, null would match the first entry that has no object.
    if (!object)
        return nullptr;
    return FindFirst(SResourceKind::Any, [&](const SCatalogItem& item) { return item.GetResourceObject() == object; });
}

SResource* SCatalog::GetResource(SResourceKind kind, std::string_view group, std::string_view name,
                                 SLoadContext context)
{
    const auto matches = [&](const SCatalogItem& item) {
        return item.GetVariant() == 0 && IsCalled(item, group, name);
    };
    return AddRefAndLoad(FindFirst(kind, matches), context);
}

SResource* SCatalog::GetResourceByKey(SResourceKind kind, std::string_view key, SLoadContext context)
{
    const auto matches = [&](const SCatalogItem& item) { return EqualsNoCase(item.GetKey(), key); };
    return AddRefAndLoad(FindFirst(kind, matches), context);
}

SResource* SCatalog::AddRefAndLoad(SCatalogItem* item, SLoadContext context)
{
    if (!item)
        return nullptr;

    // A caller who gets nothing releases nothing, so a failure must give the reference back.
    item->AddRef();
    try {
        item->Load(context);
    } catch (...) {
        item->Release();
        throw;
    }
    // Load can also fail without throwing. Either way a count of 2 goes to 3 and back to 2, and
    // the caller gets null or the exception.
    if (!item->GetResourceObject())
        item->Release();
    return item->GetResourceObject();
}

bool SCatalog::ReleaseResource(const SResource* object)
{
    SCatalogItem* item = FindItemByResource(object);
    if (!item)
        return false;
    // With no reference counted there is nothing to give back, but the object is still the
    // catalog's, hence true. The check also keeps the count from falling below zero.
    if (m_bDestroying || item->GetRefCount() == 0)
        return true;

    item->Release();
    // From 2 to 1 the object stays loaded; from 1 to 0 it is unloaded, yet it remains in its entry
    // for the next AddRefAndLoad.
    if (item->GetRefCount() == 0)
        item->GetResourceObject()->Unload();
    return true;
}

std::unique_ptr<SResource> SCatalog::ReloadResource(const SResource* object)
{
    SCatalogItem* item = FindItemByResource(object);
    // Cloning comes before the release, so a clone that fails leaves the entry and its count
    // unchanged.
    std::unique_ptr<SResource> clone = item ? CloneResource(*object) : nullptr;
    if (!clone)
        return nullptr;
    // Drops the reference that the caller must hold, without Unload, because the object leaves
    // with the caller. From then on ReleaseResource no longer finds it and returns false.
    item->Release();
    return item->SetResourceObject(std::move(clone));
}

std::vector<std::string> SCatalog::GetSearchFolders() const
{
    std::vector<std::string> folders;
    for (const SString& searchPath : m_aSearchPaths)
        folders.push_back(searchPath.ToString());
    return folders;
}

std::string SCatalog::FindFile(std::string_view fileName, bool quiet) const
{
    std::string path = FindInFolders(m_aSearchPaths, fileName, quiet);
    return !path.empty() && platform::Exists(path) ? path : std::string();
}

int SCatalog::FindFile(std::string_view fileName, char* buffer, int size) const
{
    const std::string path = FindFile(fileName);
    // When nothing is found, the buffer is left untouched.
    return path.empty() ? 0 : CopyToBuffer(path, buffer, size);
}

const std::string& SCatalog::GetBaseDirectory() const
{
    return m_bUseAlternateDirectory ? GetAlternateBaseDirectory() : m_sBaseDirectory;
}

const std::string& SCatalog::GetAlternateBaseDirectory() const
{
    return m_sAlternateBaseOverride.empty() ? m_sAlternateBaseDirectory : m_sAlternateBaseOverride;
}

SCatalogItem& SCatalog::AddItem(std::unique_ptr<SCatalogItem> item)
{
    SCatalogItem& added = KeepItem(std::move(item));
    // KeepItem has set the entry's catalog by now, so SetPaths runs with it in place.
    added.SetPaths(added.m_sDirectory, added.m_sName);
    m_aItems.push_back(&added);
    return added;
}

SCatalogItem& SCatalog::KeepItem(std::unique_ptr<SCatalogItem> item)
{
    item->m_pCatalog = this;
    // The reference stays valid as the list grows, because the list moves pointers and not
    // entries.
    return *m_aOwnedItems.emplace_back(std::move(item));
}

void SCatalog::AddEmbeddedGroup(std::string_view group)
{
    if (!IsEmbeddedGroup(group))
        m_aEmbeddedGroups.emplace_back(group);
}

bool SCatalog::IsEmbeddedGroup(std::string_view group) const
{
    return std::ranges::find(m_aEmbeddedGroups, group) != m_aEmbeddedGroups.end();
}

int SCatalog::RemoveEmbeddedGroup(std::string_view group)
{
    std::erase(m_aEmbeddedGroups, group);
    return static_cast<int>(m_aEmbeddedGroups.size());
}

void SCatalog::ListKeys(SResourceKind kind, SStringArray& keys) const
{
    // The kind is compared exactly; Any is no wildcard here, unlike in FindFirst.
    for (const SCatalogItem* item : m_aItems)
        if (item->GetKind() == kind)
            keys.emplace_back(item->GetKey());
}

void SCatalog::ListKeysInGroup(SResourceKind kind, std::string_view group, SStringArray& keys) const
{
    for (const SCatalogItem* item : m_aItems)
        if (item->GetKind() == kind && EqualsNoCase(item->GetGroup(), group))
            keys.emplace_back(item->GetKey());
}

void SCatalog::ListGroups(SStringArray& groups) const
{
    // Names already in the caller's array count as seen. Into an empty array, the groups "Deer",
    // "deer" and "Font" give "Deer" and "Font", the first spelling winning.
    for (const SCatalogItem* item : m_aItems)
        if (std::ranges::none_of(groups, [&](const SString& group) { return EqualsNoCase(group, item->GetGroup()); }))
            groups.emplace_back(item->GetGroup());
}
