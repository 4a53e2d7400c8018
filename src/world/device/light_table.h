// Light descriptions, and the tables of them that the back-end keeps for the renderer.
#pragma once

#include "core/math/vector.h"
#include "platform/gpu/lighting.h"

#include <cstdint>
#include <vector>

struct SLightDesc {
    enum Type : int32_t { kDirectional = 0, kPoint = 1 }; // any other value is directional too

    void SetDefaults() { *this = {.deviceLight = deviceLight}; }

    int32_t type = kDirectional;
    SVector direction{0.0f, -1.0f, 0.0f};
    float range = 2.0f;
    platform::Light* deviceLight = nullptr; // an entry's record, which its table owns; else ignored
    int32_t spare = 0;
    float alpha = 1.0f;
    SVector color{1.0f, 1.0f, 1.0f}; // red, green, blue
    SVector position;
};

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
