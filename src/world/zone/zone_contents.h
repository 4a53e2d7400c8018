// Everything that a zone file holds, in the zone's own units. SMapTQ3 reads it.
#pragma once

#include "core/values/object_def.h"
#include "world/zone/map_records.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

enum class SPolygonKind : uint8_t { Fan = 0, Triangles = 1, Strip = 2 };
enum class SSurfaceKind : uint8_t { Ground = 0, Water = 1 };

struct SMapPoint {
    float x = 0.0f;
    float z = 0.0f;
};

struct SMapVertex {
    SVector position;
    SVector normal;
};

struct SMapCorner {
    int32_t vertex = 0;
    float u = 0.0f;
    float v = 0.0f;
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
};

struct SMapPolygon {
    SPolygonKind kind = SPolygonKind::Triangles;
    SSurfaceKind surface = SSurfaceKind::Ground;
    uint16_t material = 0; // an index into the material names
    std::vector<SMapCorner> corners;
};

// The renderer uses only the polygons; the rest is the editor's.
struct SMapCell {
    static constexpr int kLayerSize = 8;
    using Layer = std::array<uint8_t, kLayerSize>;

    Layer layerA{};
    Layer layerB{};
    Layer layerC{};
    std::array<std::array<uint8_t, 2>, kLayerSize> pairs{};
    uint8_t firstByte = 0;
    uint8_t secondByte = 0;
    std::vector<int32_t> polygons;
};

// Tree kinds count the sprite kinds first, then the model kinds.
inline constexpr uint16_t kNoTreeKind = 0xFFFF;

// Trees scattered along a line.
struct SMapTreeArea {
    static constexpr int kVariantCount = 5;

    // Any other value is Either too.
    enum class Side : uint8_t { Either = 0, Right = 1, Left = 2 };

    struct Variant {
        uint8_t minSize = 255; // in 255ths of the kind's size
        uint8_t maxSize = 255;
        uint16_t kind = 0;
        uint16_t farKind = 0;  // the sprite kind that stands for a model kind at a distance
        float minScale = 0.0f; // a model tree is turned by its scale, in radians
        float maxScale = 0.0f;
    };

    uint16_t treeCount = 0;
    int32_t seed = 0;
    Side side = Side::Either;
    std::array<Variant, kVariantCount> variants{};
    float spread = 0.0f;        // the largest distance from the line
    uint8_t angleJitter = 0;    // degrees
    float spacing = 0.0f;       // half the least distance between two trees
    float thinningStart = 0.0f; // percent: how likely an outer tree is to be pulled in...
    float thinningPull = 0.0f;  // ...and by how much
    bool closed = false;        // only for the editor: no trees grow between the last point and the first
    std::vector<SMapPoint> points;

    bool PlantsTrees() const { return treeCount > 0 && points.size() >= 2; }
};

struct SMapSingleTree {
    uint8_t valueA = 0;
    uint16_t kind = 0;
    SMapPoint position;
    float valueB = 0.0f;
};

using SMapTQ3Tree = std::variant<SMapTreeArea, SMapSingleTree>;

// One key of a sun's or moon's path. Objects with the same track number make one body, whose flags
// and textures are those of the first.
struct CelestialObject {
    using Color = std::array<uint8_t, 3>;

    uint8_t trackNumber = 0;
    uint16_t minute = 0;
    SVector angles; // radians; all zero is light from straight above
    Color lightColor{};
    std::vector<std::string> textureNames; // files on the catalog's search paths
    float flareIntensity = 0.0f;
    float flareAngle = 0.0f;
    float flareExponent = 0.0f;
    Color flareColor{};
    int32_t flags = 0; // SParserTrackKey::Flag
};

struct CloudPlane {
    float speed = 0.0f;
    std::string textureName;
    float scaleU = 1.0f;
    float scaleV = 1.0f;
    float height = 0.0f; // percent of the view distance
};

// A named region of the map.
struct SParserZone {
    SString name;
    std::vector<SMapPoint> points;
    std::shared_ptr<SObjectDef> properties = std::make_shared<SObjectDef>();
    bool flag = false;
};

struct SZoneContents {
    int32_t gridWidth = 0; // cells along x
    int32_t gridHeight = 0;
    float cellSize = 0.0f;
    SVector origin;

    std::vector<SMapTQ3Tag> tags;
    std::vector<std::string> materialNames; // texture names
    std::vector<std::string> secondNames;
    std::vector<std::string> spriteTreeNames;
    std::vector<std::string> modelTreeNames;
    std::vector<SMapTQ3Model_Output> modelOutputs;       // named by the key of a model resource
    std::vector<SMapTQ3Model_Output> secondModelOutputs; // named by a file on the search paths
    std::vector<SMapTQ3Sound_Output> soundOutputs;
    std::vector<SParserZone> zones;

    std::vector<float> heights;  // at the cells' corners, row by row
    std::vector<SMapCell> cells; // row by row
    std::vector<SMapVertex> vertices;
    std::vector<SMapPolygon> polygons;
    std::vector<SMapTQ3Tree> trees;
    std::vector<CelestialObject> celestialObjects;
    std::vector<CloudPlane> cloudPlanes;
};
