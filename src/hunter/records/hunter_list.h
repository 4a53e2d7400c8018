// SHunterInfoList: all hunters, in the order in which they were made. The hub owns it, and it owns
// them. hunter_file.h reads and writes it.
#pragma once

#include "hunter/records/hunter_info.h"

#include <memory>
#include <vector>

class SHunterInfoList : public SObject {
    DECLARE_CLASS_RECORD;

    // Stores nothing at all unless IsDirty. Loading replaces the hunters, unless it fails. Afterwards
    // nothing is dirty.
    void Serialize(SArchive& archive) override;
    // The stored form, dirty or not. The flags stay, for a caller whose save may still fail.
    void Store(SArchive& archive) const;

    // Once the list or a hunter has been seen dirty, the answer stays until ClearDirty.
    bool IsDirty();
    void SetDirty() { m_bDirty = true; }
    void ClearDirty();

    int GetCount() const { return static_cast<int>(m_apHunters.size()); }
    bool IsEmpty() const { return m_apHunters.empty(); }
    // Null out of range.
    SHunterInfo* GetAt(int index) const;
    // -1 for one who is not in the list.
    int IndexOf(const SHunterInfo* hunter) const;
    // The first of that name, whatever its case.
    SHunterInfo* FindHunter(std::string_view name) const;
    auto begin() const { return m_apHunters.begin(); }
    auto end() const { return m_apHunters.end(); }

    // Neither makes the list dirty: a hunter who is not meant to be saved can be added too.
    SHunterInfo* AddTail(std::unique_ptr<SHunterInfo> hunter);
    bool RemoveAndDelete(const SHunterInfo* hunter);

    // The file on disk holds something that could not be read, and of which there is no copy yet.
    bool m_bFileUnread = false;

private:
    std::vector<std::unique_ptr<SHunterInfo>> m_apHunters;
    bool m_bDirty = false;
};
