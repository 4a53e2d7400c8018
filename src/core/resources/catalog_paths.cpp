// Where a catalog entry's file lies.
#include "core/resources/catalog.h"
#include "core/resources/catalog_item.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"

#include <algorithm>

namespace {

constexpr char kSeparator = '\\';
constexpr std::string_view kParentStep = "\\..\\";

} // namespace

const std::string& SCatalogItem::GetFolder() const
{
    return m_pCatalog && m_pCatalog->m_bUseAlternateDirectory ? m_sAlternateDirectory : m_sDirectory;
}

std::string SCatalogItem::GetFolderUnder(std::string_view root) const
{
    const std::string& folder = GetFolder();
    if (folder.empty())
        return std::string(root);
    const bool isRelative = folder.size() > 1 && folder[1] != ':';
    return isRelative && !root.empty() ? std::string(root) + kSeparator + folder : folder;
}

std::string SCatalogItem::GetFileIn(const std::string& folder, std::string_view extension) const
{
    return m_sName.empty() ? folder : (folder + kSeparator + m_sName + '.').append(extension);
}

std::string_view SCatalogItem::GetExtension() const
{
    if (m_eKind != SResourceKind::Image)
        return GetResourceKindExtension(m_eKind);
    if (m_pCatalog)
        for (std::string_view extension : {"bmp", "jpg"})
            for (const SString& searchPath : m_pCatalog->SearchPaths())
                if (ExistsInGameFolders(GetFileIn(GetFolderUnder(searchPath), extension)))
                    return extension;
    return "tga";
}

std::string SCatalogItem::FindFilePath(bool resolve, bool withFileName, bool collapse) const
{
    if (!m_pCatalog)
        return {};
    const std::string path = m_pCatalog->HasBaseDirectory() ? FindUnderBase(resolve, withFileName)
                                                            : FindOnSearchPaths(resolve, withFileName);
    std::string found = collapse ? CollapseParentSteps(path) : path;
    if (resolve && !found.empty() && !LiesInGameFolders(found)) {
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

bool SCatalogItem::ExistsInGameFolders(std::string_view path) const
{
    return LiesInGameFolders(path) && platform::Exists(path);
}

std::string SCatalogItem::FindUnderBase(bool resolve, bool withFileName) const
{
    // With only an alternate base, a folder that is named stands for itself.
    const bool useBase = resolve && (GetFolder().empty() || !m_pCatalog->m_sBaseDirectory.empty());
    const std::string folder = useBase ? GetFolderUnder(m_pCatalog->GetBaseDirectory()) : GetFolder();
    return withFileName ? GetFileIn(folder, GetExtension()) : folder;
}

std::string SCatalogItem::FindOnSearchPaths(bool resolve, bool withFileName) const
{
    const std::string_view extension = withFileName ? GetExtension() : std::string_view();
    std::string path;
    for (const SString& searchPath : m_pCatalog->SearchPaths()) {
        const std::string folder = resolve ? GetFolderUnder(searchPath) : GetFolder();
        for (std::string_view tried : {extension, std::string_view("jpg")}) {
            path = withFileName ? GetFileIn(folder, tried) : folder;
            if (ExistsInGameFolders(path))
                return path;
        }
    }
    return path;
}

std::string SCatalogItem::GetLoadDirectory() const
{
    if (!m_pCatalog)
        return {};
    const std::string& base = m_pCatalog->GetBaseDirectory();
    if (m_pCatalog->m_bUseAlternateDirectory && !base.empty() && !m_sAlternateDirectory.empty())
        return base + kSeparator + m_sAlternateDirectory;
    return base;
}

void SCatalogItem::SetPaths(std::string_view directory, std::string_view name, bool alternate)
{
    std::string_view base;
    if (m_pCatalog)
        base = alternate ? m_pCatalog->GetAlternateBaseDirectory() : m_pCatalog->m_sBaseDirectory;
    (alternate ? m_sAlternateDirectory : m_sDirectory) = MakeRelative(base, directory);
    m_sName = name;
    UpdateKey();
}

std::string SCatalogItem::RelativeToBase(std::string_view path) const
{
    if (!m_pCatalog)
        return std::string(path);
    return MakeRelative(m_iAlternateBase ? m_pCatalog->GetAlternateBaseDirectory() : m_pCatalog->m_sBaseDirectory,
                        path);
}

std::string SCatalogItem::CollapseParentSteps(std::string_view path)
{
    const size_t step = path.find(kParentStep);
    if (step == 0 || step == path.npos)
        return std::string(path);

    const std::string_view head = path.substr(0, step);
    const std::string_view tail = path.substr(step + kParentStep.size());
    const std::string_view left = head.substr(head.rfind(kSeparator) + 1);
    const std::string_view entered = tail.substr(0, tail.find(kSeparator));
    return left == entered ? std::string(head).append(tail.substr(entered.size())) : std::string(path);
}

std::vector<std::string_view> SCatalogItem::SplitPath(std::string_view path)
{
    std::vector<std::string_view> names = SplitText(path, kSeparator);
    if (!names.empty() && names.back().empty())
        names.pop_back();
    return names;
}

std::string SCatalogItem::MakeRelative(std::string_view base, std::string_view path)
{
    const auto baseNames = SplitPath(base);
    const auto pathNames = SplitPath(path);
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
    if (relative.ends_with(kSeparator))
        relative.pop_back();
    return relative;
}
