/*
 * Stores a virtual season and passes the game library's world and deer in and out as opaque
 * blocks. SaveWorld has the host write each into an archive over a byte buffer, and RestoreWorld
 * hands the kept bytes back the same way. Both go through RunLibraryStep, which turns an exception
 * into a trace and a false result. Serialize then carries the blocks along with the dates,
 * counters and statistics, without looking inside them.
 */
#include "hunter/records/season_info.h"

#include "core/archive/archive.h"
#include "core/utilities/calendar.h"
#include "core/values/object_def.h"
#include "hunter/host.h"
#include "platform/system/clock.h"
#include "platform/system/message_box.h"

DEFINE_CLASS_RECORD(SSeasonInfo, SObject, 1);

namespace {

using LibraryStep = void (SHunterHost::*)(SArchive&);

std::time_t GetFirstSeasonDate()
{
    return platform::FromLocalTime({.year = 1971});
}

// The file has a word of no meaning between each two counters.
void TransferCounters(SArchive& archive, int32_t& first, int32_t& second)
{
    // Written as zero when storing; when loading, it takes the word read and is dropped.
    int32_t gap = 0;
    archive.Transfer(first, gap, second);
}

// The season goes on whatever the library makes of its block, so a failure is only traced.
bool RunLibraryStep(LibraryStep step, SArchive& archive)
try {
    (HunterHost().*step)(archive);
    // Closed inside the try, so that an exception from closing also counts as a failure.
    archive.Close();
    return true;
} catch (const std::exception& error) {
    platform::Trace(
        FormatText("The season's world was not %s: %s", archive.IsStoring() ? "saved" : "restored", error.what()));
    return false;
}

bool SaveBlock(LibraryStep save, std::vector<uint8_t>& block)
{
    // The library writes into a buffer of its own, and the block is replaced only after success. A
    // step that fails halfway cannot spoil the bytes kept from before.
    std::vector<uint8_t> bytes;
    SArchive archive(bytes, SArchive::Mode::Store);
    if (!RunLibraryStep(save, archive))
        return false;
    block = std::move(bytes);
    return true;
}

bool RestoreBlock(LibraryStep load, std::span<const uint8_t> block)
{
    SArchive archive(block);
    // An empty block, as in a new or reset record, counts as restored without the library being
    // called.
    return block.empty() || RunLibraryStep(load, archive);
}

} // namespace

SSeasonInfo::SSeasonInfo() : m_tSeasonDate(GetFirstSeasonDate()) {}

void SSeasonInfo::Serialize(SArchive& archive)
{
    int32_t version = 1;
    archive.Transfer(version);
    archive.TransferTime(m_tSeasonDate);
    archive.Transfer(m_strRuleObject, m_iTimeHunted);
    // The does come before the bucks in the file, the reverse of the order in which the fields are
    // declared.
    TransferCounters(archive, m_iDoesTaken, m_iBucksTaken);
    TransferCounters(archive, m_aiSpareCounters[0], m_aiSpareCounters[1]);
    TransferCounters(archive, m_aiSpareCounters[2], m_aiSpareCounters[3]);
    archive.TransferWithCount32(m_aWorldData);
    archive.Transfer(m_HuntStats, m_SeasonStats);
    archive.TransferWithCount32(m_aDeerData);
    archive.Transfer(m_strMapFile, m_iYearNumber);
}

void SSeasonInfo::Reset()
{
    m_tSeasonDate = GetFirstSeasonDate();
    m_strRuleObject.clear();
    m_iTimeHunted = m_iBucksTaken = m_iDoesTaken = 0;
    // Assigning a new vector lets go of the old memory, which clear() would keep.
    m_aWorldData = std::vector<uint8_t>();
    m_aDeerData = std::vector<uint8_t>();
    m_HuntStats.Clear();
    m_SeasonStats.Clear();
    m_strMapFile.clear();
    m_iYearNumber = 1;
}

std::time_t SSeasonInfo::GetSeasonDate() const
{
    return MoveToCurrentYear(m_tSeasonDate);
}

const SObjectDef* SSeasonInfo::FindRuleObject() const
{
    const SObjectDefList* library = HunterHost().GetObjectList();
    return library ? library->Find(m_strRuleObject) : nullptr;
}

bool SSeasonInfo::SaveWorld()
{
    // The world has to be taken before ClearWorld. Its result is held back, so that the deer are
    // saved even when the world could not be.
    const bool worldSaved = SaveBlock(&SHunterHost::SaveWorld, m_aWorldData);
    HunterHost().ClearWorld();
    return SaveBlock(&SHunterHost::SaveVSDeer, m_aDeerData) && worldSaved;
}

bool SSeasonInfo::RestoreWorld() const
{
    const bool worldRestored = RestoreBlock(&SHunterHost::LoadWorld, m_aWorldData);
    // The call stands left of the &&, so the deer are restored even after the world has failed.
    return RestoreBlock(&SHunterHost::LoadVSDeer, m_aDeerData) && worldRestored;
}

bool MatchesRuleSet(const SObjectDef& ruleObject, std::string_view permitName)
{
    // Asks for RuleSet00, RuleSet01 and so on. If RuleSet01 is empty, a permit under RuleSet02 is
    // not reached, so the list must have no gaps.
    for (int number = 0;; ++number) {
        const SString& listed = ruleObject.GetValue(FormatText("RuleSet%02d", number));
        if (listed == permitName)
            return true;
        if (listed.IsEmpty())
            return false;
    }
}
