// The tables of lights that the back-end keeps for the renderer.
#pragma once

#include "platform/gpu/lighting.h"
#include "world/records/light_desc.h"

#include <vector>

class SLightTable {
public:
    SLightTable() = default;
    SLightTable(const SLightTable&) = delete;
    SLightTable& operator=(const SLightTable&) = delete;

    // Replaces all entries by default descriptions, each with a default device record.
    void Reset(int count);

    int GetCount() const { return static_cast<int>(m_aEntries.size()); }
    // Null outside the table.
    SLightDesc* Find(int index) { return index >= 0 && index < GetCount() ? &m_aEntries[index] : nullptr; }

    auto begin() { return m_aEntries.begin(); }
    auto end() { return m_aEntries.end(); }

private:
    std::vector<SLightDesc> m_aEntries;
    std::vector<platform::Light> m_aDeviceLights;
};
