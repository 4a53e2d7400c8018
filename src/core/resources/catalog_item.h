// SCatalogItem, one entry of the catalog: what a resource is called, where its file lies, and the
// shared object with its reference count. The catalog owns its entries and an entry its object.
#pragma once

#include "core/resources/resource.h"
#include "core/resources/resource_kind.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SCatalog;
class SCatalogItem;

// Borrows from the catalog.
using SCatalogItemList = std::vector<SCatalogItem*>;

class SCatalogItem : public SObject {
    DECLARE_CLASS_RECORD;

    // Sent to the main window, with the parent and the child as the parameters.
    static constexpr uint32_t kChildAddedMessage = 1127;
    static constexpr uint32_t kChildRemovedMessage = 1128;

    SCatalogItem();
    SCatalogItem(SResourceKind kind, std::string_view group, std::string_view directory, std::string_view name,
                 int variant = 0, std::string_view qualifier = {}, SCatalogItem* firstChild = nullptr);

    // With the object's own data, except for images and sounds whose group is not embedded.
    void Serialize(SArchive& archive) override;

    SResourceKind GetKind() const { return m_eKind; }
    std::string_view GetKindName() const { return GetResourceKindName(m_eKind); }
    const std::string& GetGroup() const { return m_sGroup; }
    const std::string& GetName() const { return m_sName; }
    const std::string& GetQualifier() const { return m_sQualifier; }
    int GetVariant() const { return m_iVariant; }
    // "group-name-qualifier-kind-variant", as in "Deer-snort--2-0".
    const std::string& GetKey() const { return m_sKey; }

    // Files -------------------------------------------------------------------------------------

    // An image's is found by looking: "bmp", else "jpg", else "tga".
    std::string_view GetExtension() const;
    // `resolve` puts the base directory, or else the first search path that has it, in front. When
    // no search path has it, the result is the last path that was tried. A resolved path that leads out of
    // the search paths, the base folders and the working folder is empty, which the log tells.
    std::string FindFilePath(bool resolve = true, bool withFileName = true, bool collapse = true) const;
    std::string GetDirectory() const { return FindFilePath(true, false, true); }
    std::string GetLoadDirectory() const;
    // Stores the name, and the directory (or the alternate one) relative to the catalog's base for it.
    void SetPaths(std::string_view directory, std::string_view name, bool alternate = false);
    std::string RelativeToBase(std::string_view path) const;
    void SetRelativeToAlternateBase(bool relative) { m_iAlternateBase = relative; }

    // "A\B\..\B\c" becomes "A\B\c". Only a first step that returns to the same folder is folded.
    static std::string CollapseParentSteps(std::string_view path);
    // The way from `base` to `path`; `path` itself when they have no first name in common.
    static std::string MakeRelative(std::string_view base, std::string_view path);
    static std::vector<std::string_view> SplitPath(std::string_view path);

    // The object --------------------------------------------------------------------------------

    // Makes a missing object from its file, and runs the second stage unless the object is in use
    // already. A file that is missing or bad leaves the entry without an object.
    void Load(SLoadContext context = {});
    SResource* GetResourceObject() const { return m_pObject.get(); }
    // Returns the former object.
    std::unique_ptr<SResource> SetResourceObject(std::unique_ptr<SResource> object);

    // These only count, and never below 0.
    void AddRef() { ++m_iRefCount; }
    void Release();
    int GetRefCount() const { return m_iRefCount; }

    // Texts and children ------------------------------------------------------------------------

    void AddText(std::string_view text) { m_aTexts.emplace_back(text); }
    const std::vector<std::string>& GetTexts() const { return m_aTexts; }

    void AddChild(SCatalogItem& child);
    void RemoveChild(SCatalogItem& child);
    void RemoveChildByResource(const SResource* object);
    const SCatalogItemList& GetChildren() const { return m_aChildren; }

private:
    friend class SCatalog;

    bool IsExcluded() const;
    void SerializeObject(SArchive& archive);
    void UpdateKey();
    const std::string& GetFolder() const;
    std::string GetFolderUnder(std::string_view root) const;
    std::string GetFileIn(const std::string& folder, std::string_view extension) const;
    // Whether a path lies in the search paths or the game's folders. A catalog may come from anyone, with
    // its base directories, so nothing that an entry names is looked for before that holds.
    bool LiesInGameFolders(std::string_view path) const;
    // What one look-up has learnt of the paths it tried: it comes back to the same ones, for the extension
    // and then for the folder, and each is gated and looked for only once.
    struct STriedPaths;
    bool ExistsInGameFolders(std::string_view path, STriedPaths& tried) const;
    std::string_view FindExtension(STriedPaths& tried) const;
    std::string FindUnderBase(bool resolve, bool withFileName, STriedPaths& tried) const;
    std::string FindOnSearchPaths(bool resolve, bool withFileName, STriedPaths& tried) const;

    SCatalogItemList m_aChildren;
    SCatalog* m_pCatalog;
    int32_t m_iRefCount = 0;
    std::unique_ptr<SResource> m_pObject;
    SResourceKind m_eKind = SResourceKind::None;
    int32_t m_iFirstSpare = 0;
    int32_t m_iVariant = 0;
    int32_t m_iSecondSpare = 0;
    std::string m_sGroup;
    std::string m_sName;
    std::string m_sQualifier;
    std::string m_sDirectory;
    std::string m_sAlternateDirectory;
    std::vector<std::string> m_aTexts;
    int32_t m_iAlternateBase = 0;
    std::string m_sKey; // kept, because look-ups compare it for every entry
};
