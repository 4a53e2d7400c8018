// The callback for the hunter's journal: definitions with a "Page" and an "Entry".
#include "app/callbacks/callbacks.h"
#include "app/hub/game_objects.h"
#include "hunter/records/hunter_info.h"

#include <cstring>
#include <set>
#include <span>

namespace {

constexpr const char* kPageKey = "Page";
constexpr const char* kEntryKey = "Entry";
constexpr size_t kNumberSize = sizeof(int32_t);

// Copied byte by byte, because the caller's buffer need not be aligned for an integer. Null reads
// as 0.
int32_t ReadNumber(const void* data)
{
    int32_t number = 0;
    if (data)
        std::memcpy(&number, data, kNumberSize);
    return number;
}

int CountPages(const SObjectDefList& journal, std::span<char> buffer)
{
    std::set<int> pages;
    for (const SObjectDef* entry : journal)
        pages.insert(entry->GetInt(kPageKey));
    // Page 0 does not count as a page: entries on pages 0, 1, 1 and 3 give 2.
    pages.erase(0);
    const auto count = static_cast<int32_t>(pages.size());
    // The count itself goes into the buffer; the return value is the number of bytes written.
    std::memcpy(buffer.data(), &count, kNumberSize);
    return kNumberSize;
}

int ReadPage(const SObjectDefList& journal, std::span<char> buffer)
{
    // The buffer serves both ways, so the page number must be read before the first entry
    // overwrites it.
    const int32_t page = ReadNumber(buffer.data());
    size_t written = 0;
    for (const SObjectDef* entry : journal) {
        const SString& text = entry->GetValue(kEntryKey);
        const size_t length = text.GetLength() + 1;
        // Entries follow each other, each with its terminating zero. One that does not fit is left
        // out, and a shorter one after it may still get in. The total stays below the buffer's
        // size: with 10 bytes, "abcd" takes 5 and a second such entry is skipped.
        if (entry->GetInt(kPageKey) == page && written + length < buffer.size()) {
            std::memcpy(&buffer[written], text.c_str(), length);
            written += length;
        }
    }
    return static_cast<int>(written);
}

void AddEntry(SObjectDefList& journal, std::span<const char> buffer)
{
    const std::string_view text(buffer.data() + kNumberSize, buffer.size() - kNumberSize);
    SObjectDef* entry = journal.AddTail(std::make_unique<SObjectDef>());
    entry->Set(kPageKey, ReadNumber(buffer.data()));
    // The text ends at the first zero, or at the end of the buffer when it holds none.
    entry->Set(kEntryKey, text.substr(0, text.find('\0')));
}

void DeletePage(SObjectDefList& journal, int page)
{
    // Walks a copy, as entries are removed from the journal on the way. Later pages move up to
    // close the gap: when page 2 goes, page 3 becomes page 2.
    for (SObjectDef* entry : std::vector(journal.begin(), journal.end())) {
        const int entryPage = entry->GetInt(kPageKey);
        if (entryPage == page)
            journal.RemoveAndDelete(entry);
        else if (entryPage > page)
            entry->Set(kPageKey, entryPage - 1);
    }
}

} // namespace

int CbJournal(SJournalOperation operation, void* data, int size)
{
    SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!hunter)
        return 0;
    // Null data or a negative size gives an empty buffer, which the size checks below then turn
    // away.
    const std::span buffer(static_cast<char*>(data), data ? std::max(size, 0) : 0);
    const bool hasNumber = buffer.size() >= kNumberSize;

    // Only the lowest byte of the operation counts.
    switch (static_cast<SJournalOperation>(static_cast<uint8_t>(operation))) {
    case SJournalOperation::CountPages: return hasNumber ? CountPages(hunter->m_lJournal, buffer) : 0;
    case SJournalOperation::ReadPage: return hasNumber ? ReadPage(hunter->m_lJournal, buffer) : 0;
    case SJournalOperation::AddEntry:
        if (!hasNumber)
            return 0;
        AddEntry(hunter->m_lJournal, buffer);
        break;
    case SJournalOperation::DeletePage:
        // Null data is accepted here and means page 0, while a buffer has to hold a whole number.
        if (data && !hasNumber)
            return 0;
        DeletePage(hunter->m_lJournal, ReadNumber(data));
        break;
    case SJournalOperation::Clear: hunter->m_lJournal.DeleteAll(); break;
    default: return 0;
    }
    // Reached only by the operations that change the journal; counting and reading have returned
    // by now.
    hunter->SetDirty();
    return 0;
}
