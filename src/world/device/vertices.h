// The vertex records that the renderer hands to the 3D device. Colours are 0xAARRGGBB.
#pragma once

#include "core/math/vector.h"
#include "platform/gpu/vertex_format.h"

#include <cstdint>

// The vertex of all frame passes.
struct SD3D6LitVertex {
    static constexpr auto kFormat = platform::VertexFormat::NormalColorTex2;

    SVector position;
    SVector normal;
    uint32_t color = 0;
    float u = 0.0f, v = 0.0f;
    float u2 = 0.0f, v2 = 0.0f; // the second coordinate set
};

struct SBillboardVertex {
    static constexpr auto kFormat = platform::VertexFormat::NormalColorTex1;

    SVector position;
    SVector normal;
    uint32_t color = 0;
    float u = 0.0f, v = 0.0f;
};

struct STexturedVertex {
    static constexpr auto kFormat = platform::VertexFormat::ColorTex1;

    SVector position;
    uint32_t color = 0;
    float u = 0.0f, v = 0.0f;
};

struct SColorVertex {
    static constexpr auto kFormat = platform::VertexFormat::Color;

    SVector position;
    uint32_t color = 0;
};

// A vertex that brings its own light, for SRaster::DrawTriangles.
struct SPrelitVertex {
    static constexpr auto kFormat = platform::VertexFormat::ReservedColorSpecularTex1;

    SVector position;
    uint32_t reserved = 0;
    uint32_t color = 0;
    uint32_t specular = 0;
    float u = 0.0f, v = 0.0f;
};
