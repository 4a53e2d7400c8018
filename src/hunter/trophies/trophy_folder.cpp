/*
 * Writes trophies to the exchange folder and reads them back. Export encodes the definition, picks
 * a free number and writes the pair of files, while Import decodes a file in memory and reports
 * whether it was missing, invalid or good. Both use the folder and the key set in the constructor.
 * GetTrophyResourceName stands apart and checks the resource names that a trophy carries.
 */
#include "hunter/trophies/trophy_folder.h"

#include "core/archive/archive.h"
#include "core/files/try_file.h"
#include "hunter/host.h"
#include "hunter/records/hunter_file.h"
#include "hunter/records/scrambled_bytes.h"
#include "hunter/trophies/trophy_page.h"
#include "platform/files/path.h"

namespace {

// An unscrambled copy that an interrupted run may have left. A file is now unscrambled in memory.
constexpr std::string_view kWorkCopyName = "trophy.tmp";

std::vector<uint8_t> Encode(const SObjectDef& trophy, std::string_view key)
{
    std::vector<uint8_t> bytes;
    SArchive archive(bytes, SArchive::Mode::Store);
    archive.Write(trophy);
    archive.Close();
    // Scrambling works on the finished bytes, so the archive is closed first.
    SFileSystem::ScrambleBlocks(bytes, key);
    return bytes;
}

// Null for bytes that are no trophy.
std::unique_ptr<SObjectDef> Decode(std::span<const uint8_t> bytes)
try {
    auto trophy = std::make_unique<SObjectDef>();
    SArchive archive(bytes);
    archive.Transfer(*trophy);
    // Any rubbish that begins with a few zeros would pass for a definition without values.
    return trophy->GetCount() > 0 || archive.GetRemaining() == 0 ? std::move(trophy) : nullptr;
} catch (const SArchiveException&) {
    return nullptr;
}

bool IsWithinGameData(std::string_view name)
{
    constexpr std::string_view kFilePrefixes[] = {"file;", "id;"};
    const std::string baseFolder[] = {HunterHost().GetBasePath()};

    // The prefixes are removed in this order, so "file;id;name" is reduced to "name". In
    // "id;file;name" the second one stays, and its semicolon gets the name refused.
    for (const std::string_view prefix : kFilePrefixes)
        if (name.starts_with(prefix))
            name.remove_prefix(prefix.size());
    // A stranger has no business with steps up, even those that come back down.
    if (name.find("..") != name.npos || name.find(';') != name.npos)
        return false;
    return !platform::FindInside(baseFolder, name).empty();
}

} // namespace

STrophyFolder::STrophyFolder()
    : m_strPath(HunterHost().GetBasePath() + "\\trophy"), m_strKey(GetScrambleKey(HunterHost().GetInstallation()))
{
}

std::string STrophyFolder::PathOf(std::string_view fileName) const
{
    return SFileSystem::JoinPath(m_strPath, fileName);
}

SExportedTrophy STrophyFolder::FindFreeNames() const
{
    // Gaps are filled: with 01 and 03 present the next is 02. Two digits are the least, so 100
    // gives "Trophy100".
    for (int number = 1;; ++number) {
        const std::string stem = FormatText("Trophy%02d", number);
        if (!SFileSystem::Exists(PathOf(stem + ".cfg")))
            return {stem + ".cfg", stem + ".html"};
    }
}

std::optional<SExportedTrophy> STrophyFolder::Export(const SObjectDef& trophy) const
{
    // The folder has to exist before a file can be opened in it.
    platform::MakeFolder(m_strPath);
    const SExportedTrophy names = FindFreeNames();
    const std::vector<uint8_t> bytes = Encode(trophy, m_strKey);

    const bool written = TryFileOperation([&] {
        platform::SafeFile definition(PathOf(names.definitionFile));
        definition.Write(bytes.data(), bytes.size());
        platform::SaveFile(PathOf(names.pageFile), platform::WithFileLineEnds(BuildTrophyPage(trophy)));
        // Committed last, because the definition file is what claims the number. If the page
        // cannot be saved, the number is not used up.
        definition.Commit();
    });
    return written ? std::optional(names) : std::nullopt;
}

// The folder is cut off, as Import puts it in front again.
std::vector<std::string> STrophyFolder::ListFiles() const
{
    std::vector<std::string> names = SFileSystem::ListFiles(PathOf("*.cfg"));
    for (std::string& name : names)
        name = SFileSystem::GetFileName(name);
    return names;
}

SImportedTrophy STrophyFolder::Import(std::string_view fileName) const
{
    // A missing file gives no trophy but is not called invalid; that is kept for files that exist
    // and cannot be used.
    if (fileName.empty() || !SFileSystem::Exists(PathOf(fileName)))
        return {};
    SFileSystem::DeleteFile(PathOf(kWorkCopyName));
    try {
        if (auto trophy = DecodeScrambledOrPlain(platform::ReadFile(PathOf(fileName)), m_strKey, Decode))
            return {std::move(trophy)};
    } catch (const platform::FileError&) {
    } catch (const SMemoryException&) {
    }
    return {nullptr, true};
}

std::string GetTrophyResourceName(const SObjectDef& trophy, std::string_view key)
{
    const SString& name = trophy.GetValue(key);
    // The name is returned with its prefix; only the check works on a shortened view.
    return IsWithinGameData(name) ? name.ToString() : std::string();
}
