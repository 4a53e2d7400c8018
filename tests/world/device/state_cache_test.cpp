/*
 * Applies render and stage states through a cache to a device, then checks what the device holds
 * and how many state changes were counted on the way. The fixture keeps one device, one cache in
 * front of it and one block that a test edits and applies again. The cache's answer depends on
 * earlier requests, so the order of calls within a test is part of what is tested.
 */
#include "world/device/state_cache.h"

#include "tests/platform/gpu/device_fixture.h"
#include "world/device/device_matrix.h"

#include <functional>

namespace {

using namespace platform;

class StateCache : public DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        cache.emplace(*device);
    }

    // Counts the changes of this one call, as the counters are reset first. Tests also call it for
    // its effect alone and drop the number.
    uint64_t SentBy(const SD3DStateBlock& applied)
    {
        ResetGpuCounters();
        cache->ApplyStateBlock(applied);
        return GetGpuCounters().stateChanges;
    }
    StateValue Get(RenderState state) const { return device->GetRenderState(state); }

    // Optional because the cache takes the device, which is there only once the base class has run
    // its SetUp.
    std::optional<SRenderStateCache> cache;
    SD3DStateBlock block;
};

TEST_F(StateCache, SendsOnlyWhatDiffers)
{
    const auto texture = RowTexture({0xFF336699});
    const Material material{.power = 3};
    block.material = &material;
    block.textures[0] = block.textures[2] = texture.get();
    block.renderStates.lighting = false;
    block.stages[0].colorOperation = TextureOperation::SelectArg2;
    SentBy(block);
    EXPECT_EQ(Drawn(FullQuad(0)), 0x336699u);
    EXPECT_EQ(device->GetMaterial(), material);
    EXPECT_EQ(device->GetTexture(2), nullptr); // its stage is not enabled
    EXPECT_EQ(SentBy(block), 0u);

    // Four fields change, yet exactly two state changes must be counted. The transform read back
    // equals the matrix alone, so the scale of 4 has no part in it.
    block.renderStates.alphaReference = 7;
    block.stages[0].matrix.m[3][0] = 0.5f;
    block.stages[0].scaleU = 4.0f;
    block.stages[1].address = TextureAddress::Clamp;
    EXPECT_EQ(SentBy(block), 2u);
    EXPECT_EQ(FromDeviceMatrix(device->GetTextureTransform(0)), block.stages[0].matrix);
}

// A repeated request is answered without sending anything; whatever came between it and its twin is undone.
TEST_F(StateCache, ARepeatSendsNothingButUndoesWhatCameBetween)
{
    block.renderStates.stencilReference = 5;
    block.renderStates.depthBias = 4;
    block.stages[0].address = TextureAddress::Clamp;
    SentBy(block);
    EXPECT_EQ(SentBy(block), 0u);

    const struct {
        const char* between;
        std::function<void()> change;
    } cases[] = {
        {"render states", [&] { cache->ApplyRenderStates({.stencilReference = 1}, kStencilGroup); }},
        {"stages",
         [&] {
             cache->ApplyStageStates({.enabled = true, .address = TextureAddress::Mirror}, 0);
             // The block leaves stage 1 disabled, so applying it again has to switch this stage
             // off, not just put stage 0 right.
             cache->ApplyStageStates({.enabled = true, .colorOperation = TextureOperation::Add}, 1);
         }},
        {"the same states, fewer groups",
         [&] {
             // Resets both groups, then brings back the stencil reference of 5 alone. The last
             // request now names the block's own states, but the depth bias is still 0, so a cache
             // that compared states without their groups would take the block for a repeat and
             // never restore the 4.
             cache->ApplyRenderStates({}, kAllStateGroups);
             cache->ApplyRenderStates(block.renderStates, kStencilGroup);
         }},
        {"a session", [&] { cache->SetHuntStates(false); }},
    };
    // The cases share one cache, and each begins with the block in force because the one before
    // ended by applying it.
    for (const auto& c : cases) {
        c.change();
        SentBy(block);
        EXPECT_EQ(Get(RenderState::StencilReference), 5) << c.between;
        EXPECT_EQ(Get(RenderState::DepthBias), 4) << c.between;
        EXPECT_EQ(device->GetStageState(0, StageState::Address), TextureAddress::Clamp) << c.between;
        EXPECT_EQ(device->GetStageState(1, StageState::ColorOperation), TextureOperation::Disable) << c.between;
        EXPECT_EQ(SentBy(block), 0u) << c.between;
    }
}

TEST_F(StateCache, TheFlagsChooseWhatABlockApplies)
{
    block.renderStates.depthBias = 3;
    block.stages[0].address = TextureAddress::Mirror;
    block.flags = SD3DStateBlock::kApplyStages;
    SentBy(block);
    EXPECT_EQ(Get(RenderState::DepthBias), 0);

    // What a flag left out is not lost: the depth bias of 3 goes out now, while the new Clamp
    // stays behind and the device keeps Mirror.
    block.stages[0].address = TextureAddress::Clamp;
    block.flags = SD3DStateBlock::kApplyRenderStates;
    SentBy(block);
    EXPECT_EQ(Get(RenderState::DepthBias), 3);
    EXPECT_EQ(device->GetStageState(0, StageState::Address), TextureAddress::Mirror);
}

TEST_F(StateCache, DisablingAStageResetsItsCoordinatesToo)
{
    SD3DStageStates stage{.enabled = true,
                          .colorOperation = TextureOperation::Add,
                          .coordinateSet = 1,
                          .coordinateSource = CoordinateSource::CameraSpaceReflection,
                          .transformFlags = TextureTransform::TwoCoordinates};
    cache->ApplyStageStates(stage, 2);
    // The low part is the coordinate set, 1, and the 0x30000 above it comes from the reflection
    // source.
    EXPECT_EQ(device->GetStageState(2, StageState::CoordinateIndex), 0x30001);

    // The other fields still ask for set 1 and a transform. A disabled stage ignores them and goes
    // back to its own number, 2, as coordinate index.
    stage.enabled = false;
    cache->ApplyStageStates(stage, 2);
    EXPECT_EQ(device->GetStageState(2, StageState::ColorOperation), TextureOperation::Disable);
    EXPECT_EQ(device->GetStageState(2, StageState::CoordinateIndex), 2);
    EXPECT_EQ(device->GetStageState(2, StageState::TransformFlags), 0);
}

TEST_F(StateCache, AnOverrideShieldsItsGroupsFromAllButForce)
{
    block.renderStates.depthBias = 2;
    {
        // The shield lasts as long as this named object. The depth bias of 9 lies outside the
        // stencil group, so it is not applied.
        const SRenderStateOverride stencil(*cache, {.depthBias = 9, .stencilReference = 1}, kStencilGroup);
        EXPECT_EQ(Get(RenderState::DepthBias), 0);
        // The block asks for a stencil reference of 0 and a depth bias of 2: the first is held
        // off, the second goes through.
        SentBy(block);
        EXPECT_EQ(Get(RenderState::StencilReference), 1);
        EXPECT_EQ(Get(RenderState::DepthBias), 2);

        cache->ApplyRenderStates({.stencilReference = 2}, kStencilGroup | kForceStateGroups);
        EXPECT_EQ(Get(RenderState::StencilReference), 2);
    }
    SentBy(block);
    EXPECT_EQ(Get(RenderState::StencilReference), 0);
}

TEST_F(StateCache, TheMirrorExchangesTheCullModes)
{
    using enum CullMode;
    // Only the first pair spells out its type; the other braces convert to it.
    for (const auto& [asked, mirrored] :
         {std::pair{Clockwise, CounterClockwise}, {CounterClockwise, Clockwise}, {None, None}}) {
        block.renderStates.cullMode = asked;
        cache->SetMirrored(false);
        SentBy(block);
        EXPECT_EQ(Get(RenderState::CullMode), asked);
        // The block is the same as in the call before, so the mirror has to count as a difference,
        // or the repeat would be skipped and the old cull mode kept.
        cache->SetMirrored(true);
        SentBy(block);
        EXPECT_EQ(Get(RenderState::CullMode), mirrored);
    }
}

TEST_F(StateCache, ASessionStartsWithNothingCached)
{
    block.renderStates.specularEnable = true;
    block.renderStates.fillMode = FillMode::Wireframe;
    const uint64_t everything = SentBy(block);
    // Neither this mask nor the remembered states may outlive the start of the session: the block
    // must then cost as many changes as on the fresh cache.
    cache->SetMask(0);

    cache->SetHuntStates(false);
    EXPECT_EQ(Get(RenderState::LocalViewer), false);
    EXPECT_EQ(SentBy(block), everything);
    EXPECT_EQ(Get(RenderState::SpecularEnable), true);
    EXPECT_EQ(Get(RenderState::FillMode), FillMode::Wireframe);
}

TEST_F(StateCache, AModelViewKeepsItsHighlightsAndHasNoFog)
{
    // Set on the device directly, past the cache, so the fog goes off only if the model view
    // really sends that state.
    Set(RenderState::FogEnable, true);
    cache->SetModelViewStates();
    SentBy(block);
    EXPECT_EQ(Get(RenderState::SpecularEnable), true);
    EXPECT_EQ(Get(RenderState::FogEnable), false);
}

} // namespace
