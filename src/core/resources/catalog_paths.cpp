// Where a catalog entry's file lies.
#include "core/resources/catalog.h"
#include "core/resources/catalog_item.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr char kSeparator = '\\';
constexpr std::string_view kParentStep = "\\..\\";

} // namespace

struct SCatalogItem::STriedPaths {
    // Each path, and whether it lies in the game's folders and exists.
    std::vector<std::pair<std::string, bool>> paths;

    // Null means that the path was not tried yet, false that it was tried in vain. The pointer
    // holds only until the next path is added, because the vector may then move its elements.
    const bool* Find(std::string_view path) const
    {
        const auto found = std::ranges::find(paths, path, &std::pair<std::string, bool>::first);
        return found == paths.end() ? nullptr : &found->second;
    }
};

const std::string& SCatalogItem::GetFolder() const
{
    // The catalog's flag switches all its entries at once; an entry without a catalog uses its
    // plain directory.
    return m_pCatalog && m_pCatalog->m_bUseAlternateDirectory ? m_sAlternateDirectory : m_sDirectory;
}

std::string SCatalogItem::GetFolderUnder(std::string_view root) const
{
    const std::string& folder = GetFolder();
    if (folder.empty())
        return std::string(root);
    // A colon in second place marks a drive. Under the root "C:\Game", "Models" gives
    // "C:\Game\Models", while "D:\Art" stays as it is.
    const bool isRelative = folder.size() > 1 && folder[1] != ':';
    return isRelative && !root.empty() ? std::string(root) + kSeparator + folder : folder;
}

std::string SCatalogItem::GetFileIn(const std::string& folder, std::string_view extension) const
{
    // An entry without a name stands for its folder. Otherwise "C:\Game\Models", "deer" and "bmp"
    // give "C:\Game\Models\deer.bmp".
    return m_sName.empty() ? folder : (folder + kSeparator + m_sName + '.').append(extension);
}

std::string_view SCatalogItem::GetExtension() const
{
    STriedPaths tried;
    return FindExtension(tried);
}

std::string_view SCatalogItem::FindExtension(STriedPaths& tried) const
{
    if (m_eKind != SResourceKind::Image)
        return GetResourceKindExtension(m_eKind);
    if (m_pCatalog)
        for (std::string_view extension : {"bmp", "jpg"})
            for (const SString& searchPath : m_pCatalog->SearchPaths())
                if (ExistsInGameFolders(GetFileIn(GetFolderUnder(searchPath), extension), tried))
                    return extension;
    // The fallback is not looked for: "tga" is also the answer when no file exists at all.
    return "tga";
}

std::string SCatalogItem::FindFilePath(bool resolve, bool withFileName, bool collapse) const
{
    if (!m_pCatalog)
        return {};
    STriedPaths tried;
    const std::string path = m_pCatalog->HasBaseDirectory() ? FindUnderBase(resolve, withFileName, tried)
                                                            : FindOnSearchPaths(resolve, withFileName, tried);
    std::string found = collapse ? CollapseParentSteps(path) : path;
    // Folding can turn the path into one that was never tried, so it is looked up again here. A
    // path known to exist has passed the gate already; any other resolved path is gated now,
    // before the caller gets it. With `resolve` off, nothing is checked.
    const bool* const existing = tried.Find(found);
    if (resolve && !found.empty() && !(existing && *existing) && !LiesInGameFolders(found)) {
        platform::LogRefusedName(found);
        return {};
    }
    return found;
}

bool SCatalogItem::LiesInGameFolders(std::string_view path) const
{
    // Not the base directories: the catalog file gives them, so they are names to be gated like the rest.
    return platform::LiesInGameFolders({}, path, m_pCatalog->GetSearchFolders());
}

bool SCatalogItem::ExistsInGameFolders(std::string_view path, STriedPaths& tried) const
{
    if (const bool* known = tried.Find(path))
        return *known;
    // The gate comes first, so a path outside the game's folders is never looked for on the disk.
    // A refused path and a missing file are both remembered as false.
    const bool exists = LiesInGameFolders(path) && platform::Exists(path);
    tried.paths.emplace_back(path, exists);
    return exists;
}

std::string SCatalogItem::FindUnderBase(bool resolve, bool withFileName, STriedPaths& tried) const
{
    // With only an alternate base, a folder that is named stands for itself.
    const bool useBase = resolve && (GetFolder().empty() || !m_pCatalog->m_sBaseDirectory.empty());
    // The path is put together without a look at whether the file exists; FindFilePath gates the
    // result.
    const std::string folder = useBase ? GetFolderUnder(m_pCatalog->GetBaseDirectory()) : GetFolder();
    return withFileName ? GetFileIn(folder, FindExtension(tried)) : folder;
}

std::string SCatalogItem::FindOnSearchPaths(bool resolve, bool withFileName, STriedPaths& tried) const
{
    const std::string_view extension = withFileName ? FindExtension(tried) : std::string_view();
    std::string path;
    for (const SString& searchPath : m_pCatalog->SearchPaths()) {
        const std::string folder = resolve ? GetFolderUnder(searchPath) : GetFolder();
        // Both endings are tried in one folder before the next folder has its turn. Without a file
        // name the second round asks for the same path again, which `tried` answers.
        for (std::string_view ending : {extension, std::string_view("jpg")}) {
            path = withFileName ? GetFileIn(folder, ending) : folder;
            if (ExistsInGameFolders(path, tried))
                return path;
        }
    }
    // Still empty when the catalog has no search paths.
    return path;
}

std::string SCatalogItem::GetLoadDirectory() const
{
    if (!m_pCatalog)
        return {};
    const std::string& base = m_pCatalog->GetBaseDirectory();
    // With the base "C:\Game" and the alternate directory "Winter" the result is "C:\Game\Winter".
    // An empty base is returned as it is, without the directory.
    if (m_pCatalog->m_bUseAlternateDirectory && !base.empty() && !m_sAlternateDirectory.empty())
        return base + kSeparator + m_sAlternateDirectory;
    return base;
}

void SCatalogItem::SetPaths(std::string_view directory, std::string_view name, bool alternate)
{
    std::string_view base;
    // The argument picks the base here, not the catalog's flag. Without a catalog the base stays
    // empty, and MakeRelative then returns the directory unchanged.
    if (m_pCatalog)
        base = alternate ? m_pCatalog->GetAlternateBaseDirectory() : m_pCatalog->m_sBaseDirectory;
    (alternate ? m_sAlternateDirectory : m_sDirectory) = MakeRelative(base, directory);
    m_sName = name;
    // The name is part of the key, so the key must follow each change of it.
    UpdateKey();
}

std::string SCatalogItem::RelativeToBase(std::string_view path) const
{
    if (!m_pCatalog)
        return std::string(path);
    // The entry's own stored setting picks the base, where SetPaths goes by its argument.
    return MakeRelative(m_iAlternateBase ? m_pCatalog->GetAlternateBaseDirectory() : m_pCatalog->m_sBaseDirectory,
                        path);
}

std::string SCatalogItem::CollapseParentSteps(std::string_view path)
{
    // In "A\B\..\B\c" the step is found at 3, which leaves the head "A\B" and the tail "B\c". The
    // folder left and the folder entered are both "B", so the head is joined to "\c".
    const size_t step = path.find(kParentStep);
    if (step == 0 || step == path.npos)
        return std::string(path);

    const std::string_view head = path.substr(0, step);
    const std::string_view tail = path.substr(step + kParentStep.size());
    // Without a separator in the head, rfind gives npos, and adding 1 wraps it to 0: the whole
    // head is the folder.
    const std::string_view left = head.substr(head.rfind(kSeparator) + 1);
    const std::string_view entered = tail.substr(0, tail.find(kSeparator));
    return left == entered ? std::string(head).append(tail.substr(entered.size())) : std::string(path);
}

std::vector<std::string_view> SCatalogItem::SplitPath(std::string_view path)
{
    // The names are views into `path`, which must outlive them. A trailing separator would add an
    // empty last name, so "C:\Game\" yields just "C:" and "Game".
    std::vector<std::string_view> names = SplitText(path, kSeparator);
    if (!names.empty() && names.back().empty())
        names.pop_back();
    return names;
}

std::string SCatalogItem::MakeRelative(std::string_view base, std::string_view path)
{
    const auto baseNames = SplitPath(base);
    const auto pathNames = SplitPath(path);
    // From the base "C:\Game\Art" to "C:\Game\Sounds\Deer" the first two names agree. The one base
    // name left over becomes "..\", and the rest is appended: "..\Sounds\Deer". Names are compared
    // with their case.
    const auto [baseRest, pathRest] = std::ranges::mismatch(baseNames, pathNames);
    if (baseRest == baseNames.begin())
        return std::string(path);

    std::string relative;
    for (auto name = baseRest; name != baseNames.end(); ++name)
        relative += "..\\";
    for (auto name = pathRest; name != pathNames.end(); ++name)
        relative.append(name == pathRest ? "" : "\\").append(*name);

    if (relative.starts_with(kSeparator))
        relative.erase(0, 1);
    // A path above the base leaves only steps up: from "C:\Game\Art" to "C:\Game" that is "..\",
    // cut to "..". Equal paths give an empty result, which GetFolderUnder reads as the root
    // itself.
    if (relative.ends_with(kSeparator))
        relative.pop_back();
    return relative;
}
