// ActorDesc, the description of one object that the renderer draws or traces. Actors, map objects,
// trees and decals each own theirs; the renderer only borrows them. The game library fills
// descriptions of its own, so the order of the fields is shared with it.
#pragma once

#include "core/math/vector.h"
#include "core/text/string.h"

#include <cstdint>
#include <span>

class QFMHandle;

// The renderer measures in sixteenths of the unit of zones and actors.
inline constexpr float kRendererUnitsPerZoneUnit = 16.0f;

// A texture index that names no texture.
inline constexpr int16_t kNoTextureIndex = -1;

struct ActorDesc {
    enum Flag : int32_t {
        Draw = 0x01,
        NeverTraced = 0x02, // the object that a trace starts from
        Traceable = 0x04,
        Camera = 0x08,     // passed over by traces that ask for it
        TreeModel = 0x10,  // its transform is kept in its tree
        FixedScale = 0x20, // `scale` replaces the active group's scale
        DecalsOnly = 0x40,
    };

    enum class Kind : int16_t {
        Model = 0,
        Particles = 1,
        TagItem = 2, // no model: only a place on its parent's tag
    };

    // What `subKind` means for a model...
    enum ModelKind : int16_t { Actor = 0, MapObject = 1, Tree = 2 };
    // ...and for particles, whose records are in particles.h.
    enum ParticleKind : int16_t {
        OrientedQuads = 0, // by the description's angles
        FacingQuads = 1,   // toward the camera
        UprightSprites = 2,
        Mesh = 4,
        TumblingQuads = 5, // each by its own angles
    };

    // Drawing and traces follow children this far below the root.
    static constexpr int kMaxDepth = 3;

    QFMHandle* model = nullptr;
    void* particleData = nullptr;
    void* owner = nullptr; // what a trace reports
    int32_t flags = 0;
    int16_t groupValue = 0;
    int32_t decalD = 0;
    int32_t decalE = 0;
    int16_t textureIndex = kNoTextureIndex; // for a tree, its kind
    int16_t particleCount = 0;              // for a decal, its second index
    float attachmentFraction = 0.0f;        // from the parent tag's first point to its second
    float faceWeightA = 0.0f;
    float faceWeightB = 0.0f;
    SVector position; // renderer units
    SVector angles;   // pitch, yaw and roll in radians
    int32_t spare = 0;
    float scale = 1.0f;
    float detailBias = 0.0f;
    uint32_t color = 0xFFFFFFFF; // of particles
    Kind kind = Kind::Model;
    int16_t subKind = 0;
    int16_t childCount = 0;
    int16_t secondSpare = 0;
    int16_t faceIndex = -1;      // the parent's face that a child sits on
    int16_t parentTagIndex = -1; // the parent's marker group that a child hangs on
    ActorDesc** children = nullptr;
    SString name;
    int32_t decalTag = 0;

    bool Has(Flag flag) const { return (flags & flag) != 0; }

    // Entries may be null.
    std::span<ActorDesc* const> Children() const
    {
        return {children, children && childCount > 0 ? static_cast<std::size_t>(childCount) : 0};
    }
};

// The flag byte with which an object is linked into the world. All of it reaches ActorDescCallback.
enum SLinkFlag : uint8_t {
    LinkResolved = 0x1, // the object is no ActorDesc: the callback finds its description
    LinkActor = 0x2,    // the object is an SActor
};
