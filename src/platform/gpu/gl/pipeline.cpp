/*
 * Turns the device's recorded state into what a draw needs: a program, fixed state, textures with
 * samplers, and uniforms. The change notices only mark derived values as stale, and Bind rebuilds
 * them at the next draw, so many changes between two draws cost one rebuild. A change made without
 * its notice would leave the old values in use.
 */
#include "platform/gpu/gl/pipeline.h"

#include "platform/gpu/gl/programs.h"
#include "platform/gpu/gl/samplers.h"
#include "platform/gpu/gl/texture_copies.h"

namespace platform {

Pipeline::Pipeline(GlContext& context)
    : m_context(context), m_transforms(context), m_lighting(context), m_pixels(context)
{
}

void Pipeline::OnRenderStateChanged(RenderState state)
{
    m_fixedState.reset();
    m_pixels.Invalidate();
    if (state == RenderState::Ambient)
        m_lighting.Invalidate();
}

void Pipeline::OnStageStateChanged(int stage)
{
    // 0 stands for unknown; BindTextures looks the sampler up again.
    m_aSamplers[stage] = 0;
}

void Pipeline::OnTransformChanged()
{
    m_transforms.Invalidate();
    m_lighting.Invalidate(); // lights are sent in the camera's space
}

void Pipeline::OnLightingChanged()
{
    m_lighting.Invalidate();
}

bool Pipeline::Bind(const DeviceState& state, VertexFormat format)
{
    // The key is cheap and is made for every draw: a texture can gain a colour key unannounced.
    const ShaderKey key = ShaderKey::From(state, format);
    // A program that could not be had stays 0, so the next draw asks for it again even with the
    // same key.
    if (!m_nProgram || key != m_key) {
        m_key = key;
        m_nProgram = ProgramFor(m_context, key);
    }
    if (!m_nProgram)
        return false;
    if (!m_fixedState)
        m_fixedState = FixedState::From(state);

    m_context.UseProgram(m_nProgram);
    m_context.SetViewport(state.viewport, state.Reach());
    m_context.SetFixedState(*m_fixedState);
    // Reads the stage count and colour keys from m_key, so it must follow the key's update above.
    BindTextures(state);
    m_transforms.Bind(state);
    m_lighting.Bind(state);
    m_pixels.Bind(state);
    return true;
}

void Pipeline::BindTextures(const DeviceState& state)
{
    for (int i = 0; i < m_key.stageCount; ++i) {
        const TextureStage& stage = state.stages[i];
        if (!stage.texture)
            continue;
        if (!m_aSamplers[i])
            m_aSamplers[i] = SamplerFor(Sampling::From(stage.states, m_context.Capabilities()));
        const StageKey::ColorKey key = m_key.stages[i].colorKey;
        const PreparedTexture copy =
            TextureCopies::Get().Prepare(m_context, *stage.texture, key != StageKey::ColorKey::None);
        m_context.BindTexture(i, copy.colors, m_aSamplers[i]);
        // Coverage shares the stage's sampler, so both are filtered alike.
        if (key == StageKey::ColorKey::AlphaTexture)
            m_context.BindTexture(GlContext::kCoverageUnit + i, copy.coverage, m_aSamplers[i]);
    }
}

} // namespace platform
