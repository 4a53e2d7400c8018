// The render-state cache: the passes apply whole state blocks, and the device receives only what
// differs. It is valid for one device only, so the back-end owns it.
#pragma once

#include "world/device/state_block.h"

#include <array>
#include <cstdint>
#include <optional>

namespace platform {
class Device;
}

class SRenderStateCache {
public:
    explicit SRenderStateCache(platform::Device& device);

    // Applies the requested groups that the mask allows, or all of them with kForceStateGroups.
    void ApplyRenderStates(const SD3DRenderStates& states, uint32_t request);
    // A stage number that the device lacks is ignored.
    void ApplyStageStates(const SD3DStageStates& states, int stage);
    void ApplyStateBlock(const SD3DStateBlock& block);

    // The groups that a request may change without force.
    uint32_t GetMask() const { return m_nMask; }
    void SetMask(uint32_t mask) { m_nMask = mask; }

    // While set, the clockwise and counter-clockwise cull modes change places.
    void SetMirrored(bool mirrored)
    {
        if (mirrored != m_bMirrored)
            m_LastStates.reset();
        m_bMirrored = mirrored;
    }

    // The device states with which each kind of session begins. Both forget all that was cached.
    void SetHuntStates(bool localViewer);
    void SetModelViewStates();

private:
    static constexpr size_t kRenderStateCount = 25;
    static constexpr size_t kStageStateLimit = static_cast<size_t>(platform::StageState::TransformFlags) + 1;

    // Empty until the value has been sent.
    using Sent = std::optional<platform::StateValue>;

    struct SentStage {
        std::array<Sent, kStageStateLimit> values; // by the number of the state
        std::optional<SMatrix> matrix;
    };

    void SetSessionStates();

    platform::Device& m_device;
    uint32_t m_nMask = kAllStateGroups;
    bool m_bMirrored = false;
    std::array<Sent, kRenderStateCount> m_aRenderStates;
    std::array<SentStage, platform::kTextureStageCount> m_aStages;

    // What was last asked for: the same again finds every value sent already, and is answered without a
    // look at each. A third of the draws in a frame repeat the states of the one before, and most blocks
    // have the same disabled stages. Empty when a session starts.
    std::optional<SD3DRenderStates> m_LastStates;
    uint32_t m_nLastGroups = 0; // that the mask let through
    std::array<std::optional<SD3DStageStates>, platform::kTextureStageCount> m_aLastStages;
};

// Forces some groups of render states and shields them from the state blocks that are applied while
// it lives. Afterwards the mask is as before; the states stay until a block changes them.
class SRenderStateOverride {
public:
    SRenderStateOverride(SRenderStateCache& cache, const SD3DRenderStates& states, uint32_t groups);
    ~SRenderStateOverride();
    SRenderStateOverride(const SRenderStateOverride&) = delete;
    SRenderStateOverride& operator=(const SRenderStateOverride&) = delete;

private:
    SRenderStateCache& m_cache;
    uint32_t m_nFormerMask;
};
