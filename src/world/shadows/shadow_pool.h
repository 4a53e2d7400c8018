// The textures that shadows are drawn into, and the casters that compete for them in this frame. The
// hunt's set-up makes the textures, the object pass registers the casters, and the shadow scheduler
// hands out the slots.
#pragma once

#include "models/model/model_data.h"
#include "world/session/frame_buffer.h"
#include "world/shadows/shadow_caster.h"

#include <array>
#include <cstdint>
#include <vector>

class SD3D6Lock;

struct SD3D6ShadowSlot {
    enum class State : int16_t { Free, InUse, ToRelease };

    // A corner of the ground that the shadow lies on.
    struct Corner {
        SVector position;
        SVector normal;
        QFMTexCoord texCoord;
    };

    // Whose shadow it holds. Map objects share instances, so the instance alone does not tell. These
    // are only compared: both may be gone.
    struct Owner {
        const ActorDesc* object = nullptr;
        const QFMHandle* instance = nullptr;

        bool operator==(const Owner&) const = default;
    };

    int32_t textureIndex = -1;
    SD3D6Lock* texture = nullptr;
    int32_t size = 0; // in texels; 0 without a texture
    int32_t sizeClass = -1;
    std::vector<Corner> mesh; // three a triangle; freeing it keeps its memory for the next shadow

    // Kept by the shadow scheduler.
    State state = State::Free;
    Owner owner;
    uint32_t updateTime = 0; // ticks
    SVector viewDirection;
    SVector cameraPosition;
};

struct SShadowPool {
    struct SizeClass {
        int size; // in texels
        int end;  // its slots run from the end of the class before to here
    };

    static constexpr std::array<SizeClass, 3> kSizeClasses = {{{64, 8}, {32, 24}, {16, 56}}};
    static constexpr int kSlotCount = kSizeClasses.back().end;
    static constexpr int kMaxCasters = 80;

    static constexpr int GetSizeClass(int slot)
    {
        int sizeClass = 0;
        while (slot >= kSizeClasses[sizeClass].end)
            ++sizeClass;
        return sizeClass;
    }

    std::array<SD3D6ShadowSlot, kSlotCount> slots;
    std::array<SD3D6ShadowSlot, kSizeClasses.size()> workSlots; // where each class's silhouettes are drawn
    SFrameBuffer<SD3D6ShadowCaster> casters{kMaxCasters};
};
