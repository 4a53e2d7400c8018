// The part of the device's state that OpenGL handles outside the shaders. The defaults are those of
// a new context: every pixel is written as it comes.
#pragma once

#include <epoxy/gl.h>

namespace platform {

struct DeviceState;

struct FixedState {
    struct Blending {
        bool enabled = false;
        GLenum source = GL_ONE;
        GLenum destination = GL_ZERO;

        bool operator==(const Blending&) const = default;
    };

    struct Depth {
        bool enabled = false;
        bool write = true;
        GLenum function = GL_LESS;

        bool operator==(const Depth&) const = default;
    };

    struct Stencil {
        bool enabled = false;
        GLenum function = GL_ALWAYS;
        GLint reference = 0;
        GLuint mask = ~0u;
        GLuint writeMask = ~0u;
        GLenum fail = GL_KEEP;
        GLenum depthFail = GL_KEEP;
        GLenum pass = GL_KEEP;

        bool operator==(const Stencil&) const = default;
    };

    static FixedState From(const DeviceState& state);
    void SendChangesFrom(const FixedState& former) const;

    Blending blending;
    Depth depth;
    Stencil stencil;
    int depthBias = 0;
    GLenum culledFace = GL_NONE;
    bool wireframe = false;
    bool clipPlane = false;
};

} // namespace platform
