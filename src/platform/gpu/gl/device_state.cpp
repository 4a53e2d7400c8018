/*
 * Gives a new device its starting states and answers two questions about the current ones: how
 * many texture stages take part, and which lights do. The constructor lays the two tables of
 * defaults over zeroed states, then sets what differs from stage to stage. The answers are worked
 * out afresh at each call, so nothing has to be kept in step when a state changes.
 */
#include "platform/gpu/gl/device_state.h"

#include <utility>

namespace platform {
namespace {

constexpr uint32_t kAllBits = 0xFFFFFFFF;

// States that are not listed start at 0.
constexpr std::pair<RenderState, StateValue> kRenderDefaults[] = {
    {RenderState::TexturePerspective, true},
    {RenderState::DepthEnable, true},
    {RenderState::FillMode, FillMode::Solid},
    {RenderState::ShadeMode, ShadeMode::Gouraud},
    {RenderState::DepthWriteEnable, true},
    {RenderState::SourceBlend, Blend::One},
    {RenderState::DestinationBlend, Blend::Zero},
    {RenderState::CullMode, CullMode::CounterClockwise},
    {RenderState::DepthFunction, Compare::LessEqual},
    {RenderState::AlphaFunction, Compare::Always},
    {RenderState::FogEnd, 1.0f},
    {RenderState::StencilFail, StencilOperation::Keep},
    {RenderState::StencilDepthFail, StencilOperation::Keep},
    {RenderState::StencilPass, StencilOperation::Keep},
    {RenderState::StencilFunction, Compare::Always},
    {RenderState::StencilMask, kAllBits},
    {RenderState::StencilWriteMask, kAllBits},
    {RenderState::TextureFactor, kAllBits},
    {RenderState::Lighting, true},
    {RenderState::LocalViewer, true},
    {RenderState::DiffuseMaterialSource, MaterialSource::Color1},
    {RenderState::SpecularMaterialSource, MaterialSource::Color2},
};

constexpr std::pair<StageState, StateValue> kStageDefaults[] = {
    {StageState::ColorOperation, TextureOperation::Disable},
    {StageState::ColorArgument1, TextureArgument::Texture},
    {StageState::ColorArgument2, TextureArgument::Current},
    {StageState::AlphaOperation, TextureOperation::Disable},
    {StageState::AlphaArgument1, TextureArgument::Texture},
    {StageState::AlphaArgument2, TextureArgument::Current},
    {StageState::Address, TextureAddress::Wrap},
    {StageState::MagFilter, MagFilter::Point},
    {StageState::MinFilter, MinFilter::Point},
    {StageState::MipFilter, MipFilter::None},
    {StageState::MaxAnisotropy, 1},
};

} // namespace

DeviceState::DeviceState()
{
    for (const auto& [state, value] : kRenderDefaults)
        render[state] = value;

    for (int i = 0; i < kTextureStageCount; ++i) {
        for (const auto& [state, value] : kStageDefaults)
            stages[i].states[state] = value;
        // Differs per stage, so it cannot stand in the table: stage 2 starts with coordinate set
        // 2.
        stages[i].states[StageState::CoordinateIndex] = i;
    }
    // Overrides the table's Disable, so a new device has exactly one active stage.
    stages[0].states[StageState::ColorOperation] = TextureOperation::Modulate;
    stages[0].states[StageState::AlphaOperation] = TextureOperation::SelectArg1;
}

int DeviceState::ActiveStageCount() const
{
    int count = 0;
    // The first disabled stage ends the chain: with 0 and 2 on but 1 disabled, the count is 1. The
    // bound is tested first, so no stage past the last is read.
    while (count < kTextureStageCount && stages[count].states[StageState::ColorOperation] != TextureOperation::Disable)
        ++count;
    return count;
}

// The pointers lead into `lights`, so they hold only until that vector is resized or the slot's
// light is replaced.
ActiveLights DeviceState::GetActiveLights() const
{
    ActiveLights active;
    for (const LightSlot& slot : lights) {
        // Once the list is full, further enabled lights are passed over, so lower slots win.
        if (!slot.enabled || active.count == kMaxActiveLights)
            continue;
        Light const*& last = active.lights[active.count++];
        last = &*slot.light;
        // A light that is not a point light changes places with the first point light. Point P,
        // then directional D and E, goes from P to D P to D E P.
        if (last->type != LightType::Point)
            std::swap(last, active.lights[active.directionalCount++]);
    }
    return active;
}

} // namespace platform
