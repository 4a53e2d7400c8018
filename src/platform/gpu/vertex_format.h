// The layouts of the vertices that the 3D device draws.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Every vertex starts with three floats of position. Then come, where the format has them: a
// reserved word, a normal (three floats), the diffuse and the specular colour (0xAARRGGBB each)
// and the texture coordinate pairs.
enum class VertexFormat : uint32_t {
    Color = 0x042,
    ColorTex1 = 0x142,
    NormalColorTex1 = 0x152,
    NormalColorTex2 = 0x252,
    ReservedColorSpecularTex1 = 0x1E2,
};

// Byte offsets within a vertex; 0 for what the format lacks.
struct VertexLayout {
    size_t normal = 0;
    size_t diffuse = 0;
    size_t specular = 0;
    size_t coordinates[2] = {};
    size_t size = 0;
};

constexpr VertexLayout VertexLayoutOf(VertexFormat format)
{
    switch (format) {
    case VertexFormat::Color: return {.diffuse = 12, .size = 16};
    case VertexFormat::ColorTex1: return {.diffuse = 12, .coordinates = {16, 0}, .size = 24};
    case VertexFormat::NormalColorTex1: return {.normal = 12, .diffuse = 24, .coordinates = {28, 0}, .size = 36};
    case VertexFormat::NormalColorTex2: return {.normal = 12, .diffuse = 24, .coordinates = {28, 36}, .size = 44};
    case VertexFormat::ReservedColorSpecularTex1:
        return {.diffuse = 16, .specular = 20, .coordinates = {24, 0}, .size = 32};
    }
    return {};
}

// A vertex record is the caller's own struct; it names its layout in a constant `kFormat`.
template <class T>
concept Vertex = sizeof(T) == VertexLayoutOf(T::kFormat).size;

enum class Primitive { TriangleList, TriangleStrip };

} // namespace platform
