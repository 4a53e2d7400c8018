/*
 * Translates the device's texture stage states into OpenGL's sampler parameters and finds or makes
 * the sampler for them. Sampling::From reduces the states to plain values that can be compared,
 * and SamplerFor uses these as the key of a static map, so stages that read alike share one
 * object.
 */
#include "platform/gpu/gl/samplers.h"

#include <map>

namespace platform {
namespace {

GLint AddressOf(TextureAddress address)
{
    switch (address) {
    case TextureAddress::Mirror: return GL_MIRRORED_REPEAT;
    case TextureAddress::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureAddress::Wrap: break;
    }
    return GL_REPEAT;
}

GLint MinifyingOf(bool linear, MipFilter mip)
{
    switch (mip) {
    case MipFilter::Point: return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    case MipFilter::Linear: return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    case MipFilter::None: break;
    }
    // MipFilter::None reads the base level alone, as does a value outside the enum.
    return linear ? GL_LINEAR : GL_NEAREST;
}

GLuint CreateSampler(const Sampling& sampling)
{
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, sampling.address);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, sampling.address);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, sampling.magnifying);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, sampling.minifying);
    glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, std::bit_cast<float>(sampling.biasBits));
    // A largest level of 2 keeps levels 0 and 1 from being read; 0 needs no limit.
    if (sampling.largestLevel > 0)
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_LOD, sampling.largestLevel);
    if (sampling.anisotropy > 1)
        glSamplerParameteri(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.anisotropy);
    return sampler;
}

} // namespace

Sampling Sampling::From(const StateTable<StageState>& states, const DeviceCapabilities& capabilities)
{
    const auto minifying = states.Get<MinFilter>(StageState::MinFilter);
    // Without the capability an anisotropic filter still reads as linear, since it is not Point.
    // The maximum counts only where anisotropy applies: a linear stage with MaxAnisotropy 8 gets 1
    // and shares the sampler of one set to 4.
    const bool anisotropic = minifying == MinFilter::Anisotropic && capabilities.anisotropicFiltering;
    return {
        .address = AddressOf(states.Get<TextureAddress>(StageState::Address)),
        .magnifying = states[StageState::MagFilter] == MagFilter::Point ? GL_NEAREST : GL_LINEAR,
        .minifying = MinifyingOf(minifying != MinFilter::Point, states.Get<MipFilter>(StageState::MipFilter)),
        .biasBits = states[StageState::MipBias].bits,
        .largestLevel = states.Get<int>(StageState::LargestMipLevel),
        .anisotropy = anisotropic ? states.Get<int>(StageState::MaxAnisotropy) : 1,
    };
}

GLuint SamplerFor(const Sampling& sampling)
{
    static std::map<Sampling, GLuint> samplers;
    const auto [entry, isNew] = samplers.try_emplace(sampling);
    if (isNew)
        entry->second = CreateSampler(sampling);
    return entry->second;
}

} // namespace platform
