// OpenGL's sampler objects, one for each way of reading a texture, kept as long as the context lasts.
#pragma once

#include "platform/gpu/gl/context.h"
#include "platform/gpu/gl/device_state.h"

#include <compare>

namespace platform {

struct Sampling {
    static Sampling From(const StateTable<StageState>& states, const DeviceCapabilities& capabilities);

    auto operator<=>(const Sampling&) const = default;

    GLint address = GL_CLAMP_TO_EDGE;
    GLint magnifying = GL_NEAREST;
    GLint minifying = GL_NEAREST;
    uint32_t biasBits = 0; // a float, kept as bits so that NaN cannot upset the order
    int largestLevel = 0;
    int anisotropy = 1;
};

GLuint SamplerFor(const Sampling& sampling);

} // namespace platform
