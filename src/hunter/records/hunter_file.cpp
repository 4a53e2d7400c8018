#include "hunter/records/hunter_file.h"

#include "core/archive/archive.h"
#include "core/files/file_system.h"
#include "core/files/try_file.h"
#include "hunter/host.h"
#include "hunter/records/scrambled_bytes.h"
#include "platform/files/installation.h"
#include "platform/files/path.h"

namespace {

constexpr std::string_view kUsualKey = "Tq5#eightPointBuck!~";
static_assert(kUsualKey.size() == 20);

// An unscrambled copy that an interrupted run may have left: it holds the password in the clear.
constexpr std::string_view kWorkCopyName = "~hunter.tmp";

// Null for bytes that are no hunter list.
std::unique_ptr<SHunterInfoList> Decode(std::span<const uint8_t> bytes)
try {
    auto hunters = std::make_unique<SHunterInfoList>();
    SArchive archive(bytes);
    hunters->Serialize(archive);
    archive.Close();
    // Any rubbish that begins with two zeros would pass for a list without hunters.
    if (hunters->IsEmpty() && archive.GetRemaining() > 0)
        return nullptr;
    return hunters;
} catch (const SArchiveException&) {
    return nullptr;
}

// The hunters that were read whole before the bytes stopped making sense.
std::unique_ptr<SHunterInfoList> Salvage(std::span<const uint8_t> bytes)
{
    auto hunters = std::make_unique<SHunterInfoList>();
    try {
        SArchive archive(bytes);
        const std::size_t count = archive.TransferCount(0);
        for (std::size_t i = 0; i < count; ++i) {
            std::unique_ptr<SHunterInfo> hunter = archive.ReadObject<SHunterInfo>();
            if (!hunter)
                break;
            hunters->AddTail(std::move(hunter));
        }
    } catch (const SArchiveException&) {
    }
    hunters->ClearDirty();
    return hunters;
}

// Whichever form gives more hunters; the scrambled one when both give as many.
std::unique_ptr<SHunterInfoList> SalvageScrambledOrPlain(std::vector<uint8_t> bytes, std::string_view key)
{
    SFileSystem::ScrambleBlocks(bytes, key);
    std::unique_ptr<SHunterInfoList> scrambled = Salvage(bytes);
    SFileSystem::ScrambleBlocks(bytes, key);
    std::unique_ptr<SHunterInfoList> plain = Salvage(bytes);
    return plain->GetCount() > scrambled->GetCount() ? std::move(plain) : std::move(scrambled);
}

bool Encode(const SHunterInfoList& hunters, std::vector<uint8_t>& bytes)
try {
    SArchive archive(bytes, SArchive::Mode::Store);
    hunters.Store(archive);
    archive.Close();
    return true;
} catch (const SArchiveException&) {
    return false;
} catch (const SMemoryException&) {
    return false;
}

// The first name that is free or holds these very bytes, so that every start does not add a copy.
std::string FindNameForCopy()
{
    for (int number = 1;; ++number) {
        std::string name = FormatText("hunter%02d.bad", number);
        if (!SFileSystem::Exists(name) || SFileSystem::CompareFiles(kHunterFileName, name))
            return name;
    }
}

// The name of the copy, or empty when none could be made.
std::string KeepCopy(std::span<const uint8_t> bytes)
{
    std::string name = FindNameForCopy();
    const bool kept = SFileSystem::Exists(name) ||
                      TryFileOperation([&] { platform::SaveFile(name, bytes, platform::Privacy::OwnerOnly); });
    return kept ? name : std::string();
}

// A file can be renamed even when it cannot be read.
bool MoveUnreadFileAside()
{
    return !SFileSystem::Exists(kHunterFileName) || platform::Rename(kHunterFileName, FindNameForCopy());
}

SHunterFileContents NoHunters(std::string message, bool fileUnread)
{
    SHunterFileContents contents{std::make_unique<SHunterInfoList>(), std::move(message)};
    contents.hunters->m_bFileUnread = fileUnread;
    return contents;
}

} // namespace

std::string GetScrambleKey(const platform::Installation& installation)
{
    const std::string key = installation.Text("ScrambleKey");
    return key.empty() ? std::string(kUsualKey) : key;
}

SHunterFileContents ReadHunterFile(std::string_view key)
{
    constexpr const char* kInvalid = "Invalid Hunter File!\n";

    SFileSystem::DeleteFile(kWorkCopyName);
    try {
        const std::vector<uint8_t> bytes = platform::ReadFile(kHunterFileName);
        if (auto hunters = DecodeScrambledOrPlain(bytes, key, Decode))
            return {std::move(hunters), {}};
        // The player keeps whom the damage spares, and learns where the rest can still be found.
        const std::string copy = KeepCopy(bytes);
        SHunterFileContents contents{SalvageScrambledOrPlain(bytes, key), kInvalid};
        if (copy.empty())
            contents.hunters->m_bFileUnread = true;
        else
            contents.message += FormatText("The damaged file is kept as %s.\n", platform::ShownPath(copy).c_str());
        return contents;
    } catch (const SMemoryException&) {
        return NoHunters(kInvalid, true);
    } catch (const platform::FileError& error) {
        if (error.GetCause() == platform::FileError::Cause::FileNotFound)
            return NoHunters({}, false);
        return NoHunters(FormatText("Error loading file: %s", platform::ShownPath(error.GetPath()).c_str()), true);
    }
}

bool IsHunterFile(std::vector<uint8_t> bytes, std::string_view key)
try {
    return DecodeScrambledOrPlain(std::move(bytes), key, Decode) != nullptr;
} catch (const SMemoryException&) {
    return false;
}

bool WriteHunterFile(SHunterInfoList& hunters, std::string_view key)
{
    if (!hunters.IsDirty())
        return true;

    std::vector<uint8_t> bytes;
    if (!Encode(hunters, bytes) || !SFileSystem::ScrambleBlocks(bytes, key))
        return false;

    // No save is even begun over a folder.
    if (hunters.m_bFileUnread && SFileSystem::IsDirectory(kHunterFileName))
        MoveUnreadFileAside();
    try {
        platform::SafeFile file(kHunterFileName, platform::Privacy::OwnerOnly);
        file.Write(bytes.data(), bytes.size());
        if (hunters.m_bFileUnread && !MoveUnreadFileAside())
            return false;
        file.Commit();
    } catch (const platform::FileError&) {
        return false;
    }
    hunters.m_bFileUnread = false;
    hunters.ClearDirty();
    return true;
}

bool SaveHunterFile(SaveFailure failure)
{
    SHunterHost& host = HunterHost();
    SHunterInfoList* hunters = host.LoadHunterFile(false);
    if (!hunters || WriteHunterFile(*hunters, GetScrambleKey(host.GetInstallation())))
        return true;
    if (failure == SaveFailure::Told)
        host.ShowMessage("Failed to create hunter file!\n");
    return false;
}
