// The part of a texture that a frame is drawn into, as the caller of RenderToTexture gives it.
#pragma once

// A part of a texture, as fractions of its size.
struct STextureArea {
    float left = 0.0f;
    float top = 0.0f;
    float right = 1.0f;
    float bottom = 1.0f;
};
