/*
 * Keeps the hunters and decides when they need writing. A change is noted either on the list or on
 * a single hunter, and IsDirty gathers both into the list's own flag. Serialize clears all flags
 * once it is through, whereas Store leaves them for a caller that must first see its save succeed.
 */
#include "hunter/records/hunter_list.h"

#include "core/archive/archive.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SHunterInfoList, SObject, 1);

void SHunterInfoList::Serialize(SArchive& archive)
{
    if (archive.IsLoading()) {
        auto hunters = archive.Read<decltype(m_apHunters)>();
        // The other methods use every entry without a null check. Throwing before the move also
        // leaves the present hunters in place.
        if (!std::ranges::all_of(hunters, [](const auto& hunter) { return hunter != nullptr; }))
            throw SArchiveException(SArchiveException::Cause::BadData, "a hunter is missing");
        m_apHunters = std::move(hunters);
    } else if (IsDirty()) {
        Store(archive);
    }
    ClearDirty();
}

void SHunterInfoList::Store(SArchive& archive) const
{
    archive.Write(m_apHunters);
}

bool SHunterInfoList::IsDirty()
{
    // Remembered in the list, so the answer holds even if the dirty hunter is removed afterwards.
    m_bDirty = m_bDirty || std::ranges::any_of(m_apHunters, &SHunterInfo::IsDirty);
    return m_bDirty;
}

void SHunterInfoList::ClearDirty()
{
    m_bDirty = false;
    // A flag left on one hunter would make the next IsDirty true again.
    for (const auto& hunter : m_apHunters)
        hunter->SetDirty(false);
}

SHunterInfo* SHunterInfoList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_apHunters[index].get() : nullptr;
}

int SHunterInfoList::IndexOf(const SHunterInfo* hunter) const
{
    const auto found = std::ranges::find(m_apHunters, hunter, &std::unique_ptr<SHunterInfo>::get);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

SHunterInfo* SHunterInfoList::FindHunter(std::string_view name) const
{
    for (const auto& hunter : m_apHunters) {
        if (EqualsNoCase(hunter->m_strName, name))
            return hunter.get();
    }
    return nullptr;
}

SHunterInfo* SHunterInfoList::AddTail(std::unique_ptr<SHunterInfo> hunter)
{
    return m_apHunters.emplace_back(std::move(hunter)).get();
}

bool SHunterInfoList::RemoveAndDelete(const SHunterInfo* hunter)
{
    return std::erase_if(m_apHunters, [hunter](const auto& owned) { return owned.get() == hunter; }) > 0;
}
