/*
 * Rebuilds the light table, sizing the device lights first so that the entries' pointers into them
 * stay valid.
 */
#include "world/device/light_table.h"

#include <algorithm>

void SLightTable::Reset(int count)
{
    m_aDeviceLights.assign(std::max(count, 0), {});
    m_aEntries.clear();
    for (platform::Light& deviceLight : m_aDeviceLights)
        m_aEntries.push_back({.deviceLight = &deviceLight});
}
