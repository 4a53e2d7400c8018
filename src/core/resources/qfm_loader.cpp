/*
 * Finds the path of one named file and remembers the folder that had it. The load methods only set
 * where to look; GetFilePath does the search when it is first asked to resolve. Either load method
 * replaces the remembered folder.
 */
#include "core/resources/qfm_loader.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"

#include <algorithm>

DEFINE_CLASS_RECORD(QFMLoader, SResource, 1);

void QFMLoader::Serialize(SArchive& archive)
{
    SResource::Serialize(archive);
    archive.Transfer(m_sFileName);
}

bool QFMLoader::LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext)
{
    m_pSearchPaths = &searchPaths;
    m_sDirectory.clear();
    return true;
}

bool QFMLoader::LoadFromDirectory(std::string_view directory, SLoadContext)
{
    m_pSearchPaths = nullptr;
    m_sDirectory = directory;
    return true;
}

int QFMLoader::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitQFMLoader(*this);
}

std::string QFMLoader::GetFilePath(bool resolve)
{
    if (resolve && m_sDirectory.empty() && m_pSearchPaths) {
        const std::string path = FindInFolders(*m_pSearchPaths, m_sFileName);
        // Empty means that the name was refused in every folder, so not even the bare name is
        // returned.
        if (path.empty())
            return {};
        std::vector<std::string> folders;
        for (const SString& folder : *m_pSearchPaths)
            folders.push_back(folder.ToString());
        // FindInFolders gives a path but not which folder truly has the file, so the folders are
        // gone through again, each gated before the disk is asked.
        const auto hasFile = [&](const SString& folder) {
            return platform::LiesInGameFolders(folder.View(), m_sFileName, folders) &&
                   platform::Exists(folder + '\\' + m_sFileName);
        };
        // A hit spares later calls the search. Without one the directory stays empty, the bare
        // name is returned, and the next call searches again.
        if (const auto found = std::ranges::find_if(*m_pSearchPaths, hasFile); found != m_pSearchPaths->end())
            m_sDirectory = found->View();
    }
    if (m_sDirectory.empty())
        return m_sFileName;
    return FindInFolders({m_sDirectory}, m_sFileName);
}
