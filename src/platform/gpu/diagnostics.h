// What tests and benchmarks can see of the graphics layer's work, and switch off.
#pragma once

#include <cstdint>

namespace platform {

struct GpuCounters {
    uint64_t draws = 0; // that had some of the target to touch
    uint64_t triangles = 0;
    uint64_t stateChanges = 0;     // states, textures, materials and matrices sent, changed or not
    uint64_t textureUploads = 0;   // one for each level
    uint64_t textureReadBacks = 0; // of levels that lived only on the device
    uint64_t surfaceUploads = 0;   // a back surface's pixels on their way to the 3D device
    uint64_t readBacks = 0;        // and on their way back
    uint64_t readBackPixels = 0;
    uint64_t surfaceUploadPixels = 0;
    uint64_t shadersBuilt = 0;
    uint64_t presents = 0;
    uint64_t picturesSent = 0;      // of those, the ones whose picture had changed and went to the window
    uint64_t picturePixelsSent = 0; // of those pictures, the pixels that had changed since the one before
    // On the wall clock: mostly the wait for the rasteriser to finish what was drawn before.
    uint64_t readBackMicroseconds = 0;
    uint64_t presentMicroseconds = 0;
};

const GpuCounters& GetGpuCounters();
void ResetGpuCounters();

// While on, draws are checked and counted and then dropped, and so are clears and the pictures on their
// way to the window, which leaves only the caller's own cost.
void SetDiscardDraws(bool discard);

// While on, each draw (its vertices and indices, every state and matrix it is drawn by, the contents of its
// textures), each clear and each upload of a back surface's pixels goes into one hash, discarded or not: two
// runs that send the same are told apart from two that do not. Textures are hashed when first drawn with
// after a change, so it is switched on before the first texture is.
void SetDrawHashing(bool on);
void ResetDrawHash();
uint64_t GetDrawHash();

} // namespace platform
