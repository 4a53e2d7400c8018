// The fixed numbers of the zone file: a header, then chunks that each begin with a type and a size.
#pragma once

#include <array>
#include <cstdint>

namespace zone_format {

inline constexpr std::array<char, 4> kSignature = {'S', 'M', 'A', 'P'};
inline constexpr uint8_t kVersion = 4;
inline constexpr int kHeaderSize = 38;

// Cells are numbered in 16 bits. The old chunks hold this many records whatever the grid's size.
inline constexpr int kMaxCells = 65536;
inline constexpr int kMaxTextLength = 2047;
inline constexpr int kMaxZoneTextLength = 4095;
// Heights are stored in eights.
inline constexpr float kHeightScale = 8.0f;

enum class Chunk : uint8_t {
    Tags = 1,
    Marker = 2, // has no data, whatever its size says
    ModelOutputs = 5,
    NameLists = 6,
    SoundOutputs = 7,
    OldCells = 8,
    OldHeights = 9,
    Zones = 10,
    Cells = 11,
    TreeKinds = 12,
    TreeAreas = 13,
    SingleTrees = 14,
    MoreMaterialNames = 15,
    Vertices = 16,
    Polygons = 17,
    CellPolygons = 18,
    Heights = 19,
    CelestialObjects = 20,
    CloudPlanes = 21,
    SecondModelOutputs = 22,
};

// Which of a sound's later values comes at each place in the file.
inline constexpr std::array<int, 7> kLaterSoundValueOrder = {2, 3, 4, 0, 1, 5, 6};

} // namespace zone_format
