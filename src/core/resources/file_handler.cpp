/*
 * Keeps a list of keyed file names and turns them into paths on request. The two load methods open
 * no file: each records one place to look and clears the other, and GetFilePath reads that choice
 * at every call. FindFile goes from a key to an index and then through GetFilePath. Access to a
 * single finder goes through GetFinder, which covers bad indexes and null slots alike.
 */
#include "core/resources/file_handler.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"
#include "platform/files/folder.h"

DEFINE_CLASS_RECORD(SFileFinder, SObject, 1);
DEFINE_CLASS_RECORD(SFileHandler, SResource, 1);

void SFileFinder::Serialize(SArchive& archive)
{
    // This order is the stored layout, with the key before the file name; the declaration order
    // differs.
    archive.Transfer(m_sKey, m_sFileName, m_iFirstValue, m_iSecondValue, m_iThirdValue);
}

void SFileHandler::Serialize(SArchive& archive)
{
    SResource::Serialize(archive);
    archive.Transfer(m_uFlags, m_aFinders);
}

bool SFileHandler::LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext)
{
    m_sDirectory.clear();
    // Only the address is kept, so the array must outlive its use here. A null pointer is what
    // makes GetFilePath use the directory.
    m_pSearchPaths = &searchPaths;
    return true;
}

bool SFileHandler::LoadFromDirectory(std::string_view directory, SLoadContext)
{
    m_sDirectory = directory;
    m_pSearchPaths = nullptr;
    return true;
}

int SFileHandler::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitFileHandler(*this);
}

// A stored array may hold nulls; they count as out of range.
SFileFinder* SFileHandler::GetFinder(int index) const
{
    return index >= 0 && index < GetCount() ? m_aFinders[index].get() : nullptr;
}

bool SFileHandler::GetFilePath(int index, std::string& path) const
{
    const SFileFinder* finder = GetFinder(index);
    if (!finder)
        return false;
    if (!m_pSearchPaths) {
        path = FindInFolders({m_sDirectory}, finder->m_sFileName);
        return !path.empty();
    }
    path = FindInFolders(*m_pSearchPaths, finder->m_sFileName);
    // A refused name leaves `path` empty, whereas a file that is merely missing leaves its bare
    // name there.
    if (path.empty())
        return false;
    // FindInFolders also answers with a path when no folder has the file, so its existence is
    // checked separately.
    if (platform::Exists(path))
        return true;
    path = finder->m_sFileName;
    return false;
}

bool SFileHandler::FindFile(std::string_view key, std::string& path) const
{
    for (int index = 0; index < GetCount(); ++index)
        if (const SFileFinder* finder = GetFinder(index); finder && EqualsNoCase(finder->m_sKey, key))
            return GetFilePath(index, path);
    return false;
}

void SFileHandler::AddFinder(std::string_view fileName, std::string_view key, int firstValue, int secondValue)
{
    SFileFinder& finder = *m_aFinders.emplace_back(std::make_unique<SFileFinder>());
    finder.m_sFileName = fileName;
    finder.m_sKey = key;
    finder.m_iFirstValue = firstValue;
    finder.m_iSecondValue = secondValue;
}

void SFileHandler::RemoveFinder(int index)
{
    // Later finders move down by one: after removing index 1, the former 2 is the new 1. Null
    // slots can be removed too.
    if (index >= 0 && index < GetCount())
        m_aFinders.erase(m_aFinders.begin() + index);
}

std::string SFileHandler::GetKey(int index) const
{
    const SFileFinder* finder = GetFinder(index);
    return finder ? finder->m_sKey : std::string();
}

void SFileHandler::SetKey(int index, std::string_view key)
{
    if (SFileFinder* finder = GetFinder(index))
        finder->m_sKey = key;
}

void SFileHandler::SetFileName(int index, std::string_view fileName)
{
    if (SFileFinder* finder = GetFinder(index))
        finder->m_sFileName = fileName;
}

int SFileHandler::GetThirdValue(int index) const
{
    const SFileFinder* finder = GetFinder(index);
    return finder ? finder->m_iThirdValue : 0;
}

void SFileHandler::SetThirdValue(int index, int value)
{
    if (SFileFinder* finder = GetFinder(index))
        finder->m_iThirdValue = value;
}
