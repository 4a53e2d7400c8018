// SMapList: the hunting areas, from the headers of the zone files under the base path, and the current
// hunter's choice among them. The program has one, which the menus reach through the main menu.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SMapTQ3;

// A picture's name or a description, and the days of the year to which it applies.
struct SMapSeasonalValue {
    int32_t firstDay = 1;
    int32_t lastDay = 365;
    std::string text;
};

struct SMapData {
    std::string file; // without its folder
    std::string name;
    std::string state;
    std::vector<SMapSeasonalValue> shots;
    std::vector<SMapSeasonalValue> descriptions;
    int32_t mapX = 0; // on the map of the region
    int32_t mapY = 0;
};

using SMapDataArray = std::vector<SMapData>;

// Only the header and its tags. False after a message, which names the file without the folder.
bool ReadZoneHeader(const std::string& folder, const std::string& fileName, SMapTQ3& zone);

class SMapList {
public:
    // The target range first, then by file name. A file that cannot be read gets a message and is left out.
    void BuildMapList();
    // Appends the tags prefix00, prefix01 and so on, each "text:first day:last day", up to the first gap.
    static void ReadSeasonalValues(std::vector<SMapSeasonalValue>& values, std::string_view prefix,
                                   const SMapTQ3& zone);

    int GetMapCount() const { return static_cast<int>(m_aMaps.size()); }
    // Null out of range. It lasts until the list is built again.
    const SMapData* GetMapData(int index) const;

    // These leave the text as it was when there is no such area. Case does not matter.
    void GetMapFile(int index, std::string& file) const;
    void GetMapNameForFile(std::string_view file, std::string& name) const;
    void GetMapFileForName(std::string_view name, std::string& file) const;

    // 0 when the hunter's area is not in the list.
    int GetCurrentMapIndex() const;
    // An index out of range ends the program: an installation needs at least one area.
    void SetCurrentMap(int index) const;

    // The current area's picture for the hunt's date, without an extension.
    std::string GetSeasonalMapName() const;
    static bool IsWinterDate();

    // What the menus show of an area: its row in a list, and the text beside it.
    std::string GetMapRowText(int index) const;
    std::string GetMapDescription(int index) const;

private:
    SMapDataArray m_aMaps;
};
