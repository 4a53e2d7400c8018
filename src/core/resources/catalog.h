// SCatalog, the index of every resource. It finds an entry by kind, group and name or by key, loads
// its object at the first reference and unloads it after the last. Objects live as long as the
// catalog, which the hub owns. Groups, names and keys match without regard to case.
//
// The catalog file holds the entries and, inside it, every object except the images and sounds that
// have files of their own. To make one:
//
//     SCatalog catalog;
//     catalog.AddItem(std::make_unique<SCatalogItem>(SResourceKind::Sound, "Deer", "Sounds", "snort"));
//     catalog.AddItem(std::make_unique<SCatalogItem>(SResourceKind::Font, "Font", "", "small"))
//         .SetResourceObject(std::move(font));
//     catalog.Save("TQ5.cat");
#pragma once

#include "core/resources/catalog_item.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SResourceReleaser {
    SCatalog* catalog = nullptr;
    void operator()(SResource* resource) const;
};

// One reference to a catalog object, given back on destruction. It must not outlive the catalog.
template <class T>
using SResourceRef = std::unique_ptr<T, SResourceReleaser>;

class SCatalog : public SObject {
    DECLARE_CLASS_RECORD;

    SCatalog() = default;
    // Throws platform::FileError or SArchiveException.
    explicit SCatalog(std::string_view fileName);
    SCatalog(const SCatalog&) = delete;
    SCatalog& operator=(const SCatalog&) = delete;
    ~SCatalog() override;

    void Serialize(SArchive& archive) override;
    // Throws as the constructor does, and then leaves the old file whole.
    void Save(std::string_view fileName);

    // Finding entries; no reference is taken. An empty name matches any entry of the group.
    SCatalogItem* FindItem(SResourceKind kind, std::string_view group, std::string_view name) const;
    SCatalogItem* FindItemByKey(std::string_view key) const;
    SCatalogItem* FindItemByResource(const SResource* object) const;

    // Each object that these return carries one reference; null (no such entry, or its file is
    // missing or bad) carries none. GetResource sees only entries of variant 0.
    SResource* GetResource(SResourceKind kind, std::string_view group, std::string_view name,
                           SLoadContext context = {});
    SResource* GetResourceByKey(SResourceKind kind, std::string_view key, SLoadContext context = {});
    SResource* AddRefAndLoad(SCatalogItem* item, SLoadContext context = {});
    // False for an object that is not the catalog's.
    bool ReleaseResource(const SResource* object);
    // Turns a reference into ownership: the entry goes on with a clone. Null for a foreign object.
    std::unique_ptr<SResource> ReloadResource(const SResource* object);

    // GetResource and GetResourceByKey with the reference in the type. Null for an object that is no T.
    template <class T>
    SResourceRef<T> Acquire(SResourceKind kind, std::string_view group, std::string_view name,
                            SLoadContext context = {})
    {
        return Hold<T>(GetResource(kind, group, name, context));
    }
    template <class T>
    SResourceRef<T> AcquireByKey(SResourceKind kind, std::string_view key, SLoadContext context = {})
    {
        return Hold<T>(GetResourceByKey(kind, key, context));
    }

    // Folders -----------------------------------------------------------------------------------

    // A file without an entry, under the first search path that has it; empty when none has, and for
    // a name that leads out of them (which the log tells, unless `quiet` for a caller that tries the name
    // elsewhere too).
    std::string FindFile(std::string_view fileName, bool quiet = false) const;
    // The same, cut to fit the buffer. Returns the length.
    int FindFile(std::string_view fileName, char* buffer, int size) const;

    // Tried in order while both base directories are empty.
    SStringArray& SearchPaths() { return m_aSearchPaths; }
    const SStringArray& SearchPaths() const { return m_aSearchPaths; }
    // The same, as the path gate takes them.
    std::vector<std::string> GetSearchFolders() const;
    // Whether entries use their alternate directory and the alternate base.
    bool& UseAlternateDirectory() { return m_bUseAlternateDirectory; }
    const std::string& GetBaseDirectory() const;
    void SetBaseDirectory(std::string_view directory) { m_sBaseDirectory = directory; }
    void SetAlternateBaseDirectory(std::string_view directory) { m_sAlternateBaseDirectory = directory; }
    // Stands in for the alternate base directory, and is not stored.
    void SetAlternateBaseOverride(std::string_view directory) { m_sAlternateBaseOverride = directory; }

    // Editing and listing -----------------------------------------------------------------------

    SCatalogItem& AddItem(std::unique_ptr<SCatalogItem> item);
    // Owns an entry without listing it, for one that is only another's child.
    SCatalogItem& KeepItem(std::unique_ptr<SCatalogItem> item);
    const SCatalogItemList& GetItemList() const { return m_aItems; }

    // Groups whose images and sounds are stored inside the catalog file. Here case counts.
    void AddEmbeddedGroup(std::string_view group);
    bool IsEmbeddedGroup(std::string_view group) const;
    // Returns the number of groups left.
    int RemoveEmbeddedGroup(std::string_view group);

    // These append.
    void ListKeys(SResourceKind kind, SStringArray& keys) const;
    void ListKeysInGroup(SResourceKind kind, std::string_view group, SStringArray& keys) const;
    void ListGroups(SStringArray& groups) const;

private:
    friend class SCatalogItem;

    static constexpr int32_t kVersion = 2;

    template <class T>
    SResourceRef<T> Hold(SResource* object)
    {
        T* typed = dynamic_cast<T*>(object);
        if (!typed)
            ReleaseResource(object);
        return SResourceRef<T>(typed, SResourceReleaser{this});
    }

    template <class Predicate>
    SCatalogItem* FindFirst(SResourceKind kind, Predicate matches) const;
    SCatalogItemList::const_iterator GetFirstNodeOfKind(SResourceKind kind) const;
    bool HasBaseDirectory() const { return !m_sBaseDirectory.empty() || !m_sAlternateBaseDirectory.empty(); }
    const std::string& GetAlternateBaseDirectory() const;
    void DeleteObjects();
    static void SerializeItems(SArchive& archive, SCatalogItemList& items, SCatalog* owner);

    // An entry that the archive makes learns its catalog from here.
    static SCatalog* s_pBeingSerialized;

    bool m_bUseAlternateDirectory = false;
    bool m_bDestroying = false;
    std::string m_sFirstHeaderText;
    std::string m_sSecondHeaderText;
    int32_t m_iHeaderValue = 0;
    std::string m_sBaseDirectory;
    std::string m_sAlternateBaseDirectory;
    std::string m_sAlternateBaseOverride;
    SStringArray m_aSearchPaths;
    std::vector<std::string> m_aEmbeddedGroups;
    // A file may name one entry in several lists, so the lists borrow from here.
    std::vector<std::unique_ptr<SCatalogItem>> m_aOwnedItems;
    SCatalogItemList m_aItems;
    mutable std::array<std::optional<size_t>, kResourceKindCount> m_aFirstOfKind;
};
