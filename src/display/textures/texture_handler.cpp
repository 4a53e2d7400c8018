/*
 * Manages a list of texture entries, each with a file name, a day range, two scales and a texture,
 * of which one entry is current. The list is kept from being empty: the constructor adds an entry,
 * reading refuses an empty list and RemoveEntry refills it, so the current entry can be used
 * without a test. A successful search remembers its directory, and later selections and saves
 * build their paths from it. Archives carry the entries' settings but not their textures, which
 * are loaded from their own files.
 */
#include "display/textures/texture_handler.h"

#include "core/archive/archive.h"
#include "core/files/file_system.h"
#include "core/resources/resource_visitor.h"
#include "platform/files/folder.h"
#include "platform/system/message_box.h"

#include <algorithm>

DEFINE_CLASS_RECORD(STextureData, SObject, 1);
DEFINE_CLASS_RECORD(STextureHandler, SResource, 1);

namespace {

std::string PathIn(std::string_view directory, const STextureData& entry)
{
    return directory.empty() ? SFileSystem::JoinInside({}, entry.fileName)
                             : FindInFolders({SString(directory)}, entry.fileName);
}

// Creates a texture only where there is none, so pixels already loaded stay.
STexture2& EnsureTexture(STextureData& entry)
{
    if (!entry.texture)
        entry.texture = std::make_unique<STexture2>();
    return *entry.texture;
}

} // namespace

void STextureData::Serialize(SArchive& archive)
{
    // This order is the order in the archive; changing it would make stored data read back into
    // the wrong fields.
    archive.Transfer(fileName, firstDay, lastDay, firstScale, secondScale);
}

STextureHandler::STextureHandler()
{
    AddEntry();
}

void STextureHandler::Serialize(SArchive& archive)
{
    SResource::Serialize(archive);
    if (archive.IsStoring()) {
        archive.Write(m_apEntries);
    } else {
        // Read into a local list first, so that bad data throws before the present entries are
        // replaced.
        auto entries = archive.Read<STextureDataArray>();
        if (entries.empty() || std::ranges::any_of(entries, std::logical_not()))
            throw SArchiveException(SArchiveException::Cause::BadData, "a texture list lacks an entry");
        m_apEntries = std::move(entries);
        m_iCurrentEntry = 0;
        // -1 means that no format is chosen until a load or an import sets one. Only the first
        // entry gets a texture here; the others get theirs when selected.
        m_iCurrentFormat = -1;
        EnsureTexture(*m_apEntries.front());
    }
    m_oProperties.Serialize(archive);
}

bool STextureHandler::LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context)
{
    // Stops at the first directory that has the file. A file that is found but fails to load
    // throws, so later directories are not tried.
    return std::ranges::any_of(searchPaths, [&](const SString& path) { return LoadFromDirectory(path, context); });
}

bool STextureHandler::LoadFromDirectory(std::string_view directory, SLoadContext context)
{
    STextureData& entry = *m_apEntries[m_iCurrentEntry];
    const std::string path = PathIn(directory, entry);
    if (entry.fileName.empty() || !platform::Exists(path))
        return false;
    // Select passes m_sDirectory itself as the directory, so the text is copied before it is
    // assigned. The directory is remembered even when only the file's presence was asked for.
    m_sDirectory = std::string(directory);
    // With an unset context, finding the file is enough and nothing is loaded.
    if (!context.IsSet())
        return true;

    STexture2& texture = EnsureTexture(entry);
    if (!texture.Load(path, true)) {
        platform::ShowMessageBox("File load failed");
        throw SUserException();
    }
    if (texture.GetFormatCount() > 0)
        m_iCurrentFormat = 0;
    return true;
}

int STextureHandler::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitTextureHandler(*this);
}

// The getters and setters resolve their index here: kCurrentEntry becomes the current one, and an
// index out of range gives null, which they turn into zeros, an empty text or no change.
STextureData* STextureHandler::FindEntry(int index) const
{
    if (index == kCurrentEntry)
        index = m_iCurrentEntry;
    return index >= 0 && index < GetCount() ? m_apEntries[index].get() : nullptr;
}

std::string STextureHandler::GetFilePath(int index) const
{
    const STextureData* entry = FindEntry(index);
    return entry ? PathIn(m_sDirectory, *entry) : std::string();
}

void STextureHandler::GetDayRange(int& first, int& last, int index) const
{
    const STextureData* entry = FindEntry(index);
    first = entry ? entry->firstDay : 0;
    last = entry ? entry->lastDay : 0;
}

void STextureHandler::GetScale(float& first, float& second, int index) const
{
    const STextureData* entry = FindEntry(index);
    first = entry ? entry->firstScale : 0.0f;
    second = entry ? entry->secondScale : 0.0f;
}

STexture2* STextureHandler::GetTexture(int index) const
{
    const STextureData* entry = FindEntry(index);
    // Null also for an entry that has not been given a texture yet.
    return entry ? entry->texture.get() : nullptr;
}

void STextureHandler::SetFileName(std::string_view fileName, int index)
{
    // Only the name changes; the texture in memory stays until the entry is loaded again.
    if (STextureData* entry = FindEntry(index))
        entry->fileName = fileName;
}

void STextureHandler::SetDayRange(int first, int last, int index)
{
    if (STextureData* entry = FindEntry(index)) {
        entry->firstDay = first;
        entry->lastDay = last;
    }
}

void STextureHandler::SetScale(float first, float second, int index)
{
    if (STextureData* entry = FindEntry(index)) {
        entry->firstScale = first;
        entry->secondScale = second;
    }
}

void STextureHandler::AddEntry()
{
    EnsureTexture(*m_apEntries.emplace_back(std::make_unique<STextureData>()));
    // The new entry stands last and becomes the current one.
    m_iCurrentEntry = GetCount() - 1;
}

void STextureHandler::RemoveEntry(int index)
{
    const STextureData* doomed = FindEntry(index);
    if (!doomed)
        return;
    // The entry is found by its address, so kCurrentEntry works here as well; the pointer must not
    // be used once the entry is erased.
    std::erase_if(m_apEntries, [doomed](const auto& entry) { return entry.get() == doomed; });
    if (m_apEntries.empty())
        AddEntry();
    // The last entry becomes current and is loaded again, whichever was removed. Of three entries,
    // removing index 0 selects index 1.
    Select(GetCount() - 1);
}

void STextureHandler::SetCurrent(int index)
{
    // Unlike Select, this neither creates nor loads a texture; a bad index changes nothing.
    if (index >= 0 && index < GetCount())
        m_iCurrentEntry = index;
}

void STextureHandler::Select(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    // Set before the load, because LoadFromDirectory works on the current entry. If the file is
    // missing, the entry stays selected with the texture it had.
    m_iCurrentEntry = index;
    EnsureTexture(*m_apEntries[index]);
    LoadFromDirectory(m_sDirectory, SLoadContext::FromFlag(true));
}

std::string STextureHandler::GetProperty(std::string_view name) const
{
    return m_oProperties.GetValue(name).c_str();
}

void STextureHandler::GetPropertyAt(int index, std::string& name, std::string& value) const
{
    name = m_oProperties.GetName(index).c_str();
    value = m_oProperties.GetValue(index).c_str();
}

void STextureHandler::SetProperty(std::string_view name, std::string_view value)
{
    m_oProperties.Set(name, value);
}

void STextureHandler::RemoveProperty(int index)
{
    m_oProperties.RemoveAt(index);
}

STexFormat* STextureHandler::FindFormat(std::string_view name) const
{
    STexture2* texture = GetTexture();
    // Without a texture the loop does not run. Names are compared with regard to case, unlike
    // those of regions.
    for (int i = 0; texture && i < texture->GetFormatCount(); ++i) {
        if (texture->GetFormat(i)->GetName() == name)
            return texture->GetFormat(i);
    }
    return nullptr;
}

STexFormat* STextureHandler::GetCurrentFormat() const
{
    STexture2* texture = GetTexture();
    // The test for -1 keeps an unset choice from being recorded as an index error in the texture.
    return texture && m_iCurrentFormat >= 0 ? texture->GetFormat(m_iCurrentFormat) : nullptr;
}

bool STextureHandler::ImportImage(std::string_view imagePath, std::string_view formatDefinition)
{
    if (!EnsureTexture(*m_apEntries[m_iCurrentEntry]).ImportImage(imagePath, ParseTexFormat(formatDefinition)))
        return false;
    // An import leaves exactly one format, so index 0 is the new one. A failed import keeps the
    // earlier choice.
    m_iCurrentFormat = 0;
    return true;
}

bool STextureHandler::AddConvertedFormat(std::unique_ptr<STexFormat> format)
{
    const STexFormat* source = GetCurrentFormat();
    // Taken before the move empties format, and used only once AddFormat has succeeded and the
    // texture owns the object. The source pointer stays valid too, since a growing list moves the
    // owning pointers and not the formats.
    STexFormat* target = format.get();
    if (!source || !GetTexture()->AddFormat(std::move(format)))
        return false;
    for (int level = 0; level < target->GetMIPCount(); ++level) {
        target->StoreColours(level, source->ReadColours(level));
        // Alpha is copied only if both formats have it; otherwise the target keeps what AddFormat
        // created.
        if (source->HasAlpha() && target->HasAlpha())
            target->SetAlphaMIP(level, source->ReadAlpha(level));
    }
    return true;
}

void STextureHandler::SaveTexture(int index)
{
    STexture2* texture = GetTexture(index);
    // A missing texture and a failed save both end in the same exception.
    if (!texture || !texture->Save(GetFilePath(index)))
        throw SUserException();
}
