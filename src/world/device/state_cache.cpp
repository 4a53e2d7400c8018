/*
 * Turns whole state blocks into the few device calls that change something. A request is first
 * held against the last one of its kind, and an equal one ends there; otherwise each value is
 * checked against the one last sent, and only news reaches the device. Render states also pass a
 * mask of groups, which an override narrows while it lives. A session start sets the device
 * directly and then empties both records, so that each state's next value is sent whatever it is.
 */
#include "world/device/state_cache.h"

#include "platform/gpu/device.h"
#include "world/device/device_matrix.h"

#include <cstring>
#include <type_traits>
#include <utility>

using platform::CullMode;
using platform::RenderState;
using platform::StageState;
using platform::StateValue;
using platform::TextureOperation;

namespace {

// Next to black: each light brings the scene's ambient level with it.
constexpr uint32_t kSessionAmbient = 0x01010101;

struct GroupedState {
    SRenderStateGroup group;
    RenderState state;
    StateValue value;
};

CullMode Mirrored(CullMode mode)
{
    if (mode == CullMode::Clockwise)
        return CullMode::CounterClockwise;
    return mode == CullMode::CounterClockwise ? CullMode::Clockwise : mode;
}

// A row's position is also its slot in m_aRenderStates, so the order must be the same in every
// call, and the number of rows must equal kRenderStateCount. The cull mode is mirrored here,
// before the comparison, so the cache holds what the device really received.
auto ListRenderStates(const SD3DRenderStates& states, bool mirrored)
{
    return std::to_array<GroupedState>({
        {kAlphaTestGroup, RenderState::AlphaFunction, states.alphaFunction},
        {kAlphaTestGroup, RenderState::AlphaReference, states.alphaReference},
        {kAlphaTestGroup, RenderState::AlphaTestEnable, states.alphaTestEnable},
        {kAlphaTestGroup, RenderState::ColorKeyEnable, states.colorKeyEnable},
        {kBlendGroup, RenderState::AlphaBlendEnable, states.alphaBlendEnable},
        {kBlendGroup, RenderState::DestinationBlend, states.destinationBlend},
        {kBlendGroup, RenderState::SourceBlend, states.sourceBlend},
        {kDepthGroup, RenderState::DepthEnable, states.depthEnable},
        {kDepthGroup, RenderState::DepthFunction, states.depthFunction},
        {kDepthGroup, RenderState::DepthWriteEnable, states.depthWriteEnable},
        {kDepthGroup, RenderState::DepthBias, states.depthBias},
        {kMaterialSourceGroup, RenderState::DiffuseMaterialSource, states.diffuseSource},
        {kMaterialSourceGroup, RenderState::AmbientMaterialSource, states.ambientSource},
        {kStencilGroup, RenderState::StencilEnable, states.stencilEnable},
        {kStencilGroup, RenderState::StencilFunction, states.stencilFunction},
        {kStencilGroup, RenderState::StencilReference, states.stencilReference},
        {kStencilGroup, RenderState::StencilMask, states.stencilMask},
        {kStencilGroup, RenderState::StencilWriteMask, states.stencilWriteMask},
        {kStencilGroup, RenderState::StencilDepthFail, states.stencilDepthFail},
        {kStencilGroup, RenderState::StencilFail, states.stencilFail},
        {kStencilGroup, RenderState::StencilPass, states.stencilPass},
        {kCullGroup, RenderState::CullMode, mirrored ? Mirrored(states.cullMode) : states.cullMode},
        {kLightingGroup, RenderState::Lighting, states.lighting},
        {kFillGroup, RenderState::FillMode, states.fillMode},
        {kSpecularGroup, RenderState::SpecularEnable, states.specularEnable},
    });
}

// Whether a request sends what the last one sent. Field by field, as the padding between them is
// seldom the same.
bool SendsTheSame(const SD3DRenderStates& last, const SD3DRenderStates& states)
{
    return last == states;
}

// A disabled stage sends the same whatever its other fields say; the rest are compared byte for byte,
// as their values are sent, so that padding that differs only costs a comparison of each value.
bool SendsTheSame(const SD3DStageStates& last, const SD3DStageStates& states)
{
    static_assert(std::is_trivially_copyable_v<SD3DStageStates>);
    if (!states.enabled || !last.enabled)
        return states.enabled == last.enabled;
    return std::memcmp(&last, &states, sizeof(SD3DStageStates)) == 0;
}

// Tells whether the states may differ from those last asked for, and keeps them if they do.
template <class States>
bool IsNewRequest(std::optional<States>& last, const States& states)
{
    if (last && SendsTheSame(*last, states))
        return false;
    // Copied as bytes, padding included, so that the same stage asked for again passes the memcmp;
    // a plain assignment need not carry the padding over.
    std::memcpy(&last.emplace(), &states, sizeof(States));
    return true;
}

// Notes the value as sent, and tells whether it still has to be.
template <class T>
bool IsNews(std::optional<T>& sent, const T& value)
{
    // An empty optional equals no value, so the first one after a reset is always sent.
    if (sent == value)
        return false;
    sent = value;
    return true;
}

} // namespace

SRenderStateCache::SRenderStateCache(platform::Device& device) : m_device(device) {}

void SRenderStateCache::ApplyRenderStates(const SD3DRenderStates& states, uint32_t request)
{
    // The force bit stays in groups but matches no row. Without it the mask decides: a request of
    // 0xFFFFFF under a mask of 0xFFFEFF loses only the specular group, 0x100.
    const uint32_t groups = request & kForceStateGroups ? request : request & m_nMask;
    const bool sameGroups = groups == std::exchange(m_nLastGroups, groups);
    // IsNewRequest stands first because it must run even when the groups differ: it records the
    // states. Equal states with other groups go on, since a group that was held back last time may
    // still have to be sent.
    if (!IsNewRequest(m_LastStates, states) && sameGroups)
        return;
    const std::array<GroupedState, kRenderStateCount> wanted = ListRenderStates(states, m_bMirrored);
    for (size_t i = 0; i < wanted.size(); ++i) {
        // The group is tested before IsNews, which notes the value as sent. The other way round, a
        // masked value would be recorded without reaching the device, and skipped once its group
        // is allowed.
        if ((groups & wanted[i].group) && IsNews(m_aRenderStates[i], wanted[i].value))
            m_device.SetRenderState(wanted[i].state, wanted[i].value);
    }
}

void SRenderStateCache::ApplyStageStates(const SD3DStageStates& states, int stage)
{
    if (stage < 0 || stage >= platform::kTextureStageCount)
        return;
    if (!IsNewRequest(m_aLastStages[stage], states))
        return;
    SentStage& sent = m_aStages[stage];
    const auto send = [&](StageState state, StateValue value) {
        if (IsNews(sent.values[static_cast<size_t>(state)], value))
            m_device.SetStageState(stage, state, value);
    };

    // A disabled stage sends only these four. Its other values stay on record as the device still
    // has them, so enabling it again sends just what differs.
    if (!states.enabled) {
        send(StageState::ColorOperation, TextureOperation::Disable);
        send(StageState::AlphaOperation, TextureOperation::Disable);
        send(StageState::CoordinateIndex, stage);
        send(StageState::TransformFlags, platform::TextureTransform::Disable);
        return;
    }

    send(StageState::ColorOperation, states.colorOperation);
    send(StageState::ColorArgument1, states.colorArgument1);
    send(StageState::ColorArgument2, states.colorArgument2);
    send(StageState::AlphaOperation, states.alphaOperation);
    send(StageState::AlphaArgument1, states.alphaArgument1);
    send(StageState::AlphaArgument2, states.alphaArgument2);
    send(StageState::Address, states.address);
    send(StageState::MagFilter, states.magFilter);
    send(StageState::MinFilter, states.minFilter);
    send(StageState::MipFilter, states.mipFilter);
    send(StageState::MipBias, states.mipBias);
    send(StageState::LargestMipLevel, states.largestMipLevel);
    // The set and the source travel in one number, so the bits of the source must not overlap
    // those of the set.
    send(StageState::CoordinateIndex, states.coordinateSet | static_cast<int32_t>(states.coordinateSource));
    send(StageState::TransformFlags, states.transformFlags);
    if (IsNews(sent.matrix, states.matrix))
        m_device.SetTextureTransform(stage, ToDeviceMatrix(states.matrix));
}

// The material and the textures are compared with the device's own: the address of one that has
// been freed could come back as another's.
void SRenderStateCache::ApplyStateBlock(const SD3DStateBlock& block)
{
    if (block.flags & SD3DStateBlock::kApplyRenderStates)
        ApplyRenderStates(block.renderStates, block.renderStates.groups);
    if (block.material && *block.material != m_device.GetMaterial())
        m_device.SetMaterial(block.material);

    for (int stage = 0; stage < platform::kTextureStageCount; ++stage) {
        // A disabled stage loses its texture on the device even if the block still names one. The
        // flags have no say in this: they hold back only the render states and the stage states.
        platform::Texture* texture = block.stages[stage].enabled ? block.textures[stage] : nullptr;
        if (texture != m_device.GetTexture(stage))
            m_device.SetTexture(stage, texture);
        if (block.flags & SD3DStateBlock::kApplyStages)
            ApplyStageStates(block.stages[stage], stage);
    }
}

void SRenderStateCache::SetSessionStates()
{
    m_device.SetRenderState(RenderState::TexturePerspective, true);
    m_device.SetRenderState(RenderState::FillMode, platform::FillMode::Solid);
    m_device.SetRenderState(RenderState::ShadeMode, platform::ShadeMode::Gouraud);
    m_device.SetRenderState(RenderState::MonoEnable, false);
    m_device.SetRenderState(RenderState::DitherEnable, true);
    m_device.SetRenderState(RenderState::SpecularEnable, false);
    m_device.SetRenderState(RenderState::Subpixel, true);
    m_device.SetRenderState(RenderState::Ambient, kSessionAmbient);
    m_device.SetRenderState(RenderState::SpecularMaterialSource, platform::MaterialSource::Material);

    // Emptied because the calls above bypass the cache, though FillMode and SpecularEnable have
    // slots in it: an old entry could claim a value that the device no longer has, and a block
    // that wants it would be skipped.
    m_aRenderStates = {};
    m_aStages = {};
    m_LastStates.reset();
    m_aLastStages = {};
    m_nMask = kAllStateGroups;
}

void SRenderStateCache::SetHuntStates(bool localViewer)
{
    SetSessionStates();
    m_device.SetRenderState(RenderState::LocalViewer, localViewer);
}

void SRenderStateCache::SetModelViewStates()
{
    SetSessionStates();
    // Models on show always shine, whatever their textures say.
    ApplyRenderStates({.specularEnable = true}, kSpecularGroup);
    // Closed only after the request above, which has to pass the mask itself. From here on a block
    // cannot change the specular state without force.
    m_nMask &= ~kSpecularGroup;
    m_device.SetRenderState(RenderState::LocalViewer, true);
    m_device.SetRenderState(RenderState::FogEnable, false);
}

SRenderStateOverride::SRenderStateOverride(SRenderStateCache& cache, const SD3DRenderStates& states, uint32_t groups)
    : m_cache(cache), m_nFormerMask(cache.GetMask())
{
    // Forced, so that an override also works inside another one that has closed the same groups.
    cache.ApplyRenderStates(states, groups | kForceStateGroups);
    // From a mask of 0xFFFFFF, overriding blend (2) and depth (4) leaves 0xFFFFF9.
    cache.SetMask(m_nFormerMask & ~groups);
}

SRenderStateOverride::~SRenderStateOverride()
{
    // Puts back the whole mask, not just its own groups, so nested overrides must end in the
    // reverse order of their start.
    m_cache.SetMask(m_nFormerMask);
}
