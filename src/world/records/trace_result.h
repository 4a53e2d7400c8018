// What a segment trace can be asked to test, and what it reports. The renderer owns the one result
// record; a field that a kind of hit does not write keeps its value from an earlier trace.
#pragma once

#include "world/records/actor_desc.h"

#include <cstdint>

enum STraceFlag : int32_t {
    TraceTrees = 0x1,
    TraceTreeSprites = 0x2, // as upright sprites, with their hit masks
    TraceTreeTrunks = 0x4,  // as cylinders, when sprites are not asked for
    TraceObjects = 0x8,
    TraceMapObjects = 0x10,
    TraceMaskedTriangles = 0x20, // collision groups, with their textures' hit masks
    TraceTriangles = 0x40,       // triangle-test groups, or else the collision box
    TraceSweptVolume = 0x80,
    TraceGround = 0x100,
    TraceWater = 0x200,
    TraceSkipCamera = 0x1000,
};

// Made of the flags of the test that hit. A map object adds TraceMapObjects to the object kinds.
enum SHitKind : int32_t {
    HitNothing = 0,
    HitTreeVolume = 0x1,
    HitTreeSprite = 0x3, // also a model tree's triangle
    HitTreeTrunk = 0x5,  // also a model tree's box
    HitMaskedTriangle = 0x28,
    HitBox = 0x48,
    HitTriangle = 0x68,
    HitSweptVolume = 0x88,
    HitGround = 0x100,
    HitWater = 0x400,
};

struct SParserTraceResult {
    void* hitObject = nullptr; // the description's owner, or else the linked object
    int32_t kind = HitNothing;
    float reserved[2] = {};
    SVector point; // where the trace stops
    ActorDesc object;
    float height = 0.0f; // of a tree's sprite or trunk
    uint8_t nodeFlags = 0;
    int8_t side = 0; // +1 when the tree stands to the right of the segment, -1 to the left
    int16_t treeKind = 0;
    uint8_t treeIndex = 0;
    int32_t cell = 0;
    float vertexShare = 0.0f; // of the vertices inside the swept volume
    int16_t group = 0;
    float distanceSquared = 0.0f;
    float firstPair[2] = {};  // on the sprite, or inside the triangle
    float secondPair[2] = {}; // texture coordinates
    int16_t face = 0;
    int16_t secondGroupValue = 0; // a tree's kind, or a masked group's texture
    SVector normal;               // not normalised
};
