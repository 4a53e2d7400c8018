// The one buffer through which all vertices and indices reach OpenGL. Draws append to it, and it
// starts afresh when it is full, so that the driver never has to wait for an earlier draw.
#pragma once

#include "platform/gpu/gl/context.h"
#include "platform/gpu/vertex_format.h"

#include <map>
#include <span>

namespace platform {

class VertexStream {
public:
    explicit VertexStream(GlContext& context);
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    // Without indices, the vertices are taken in order. False when the driver has no memory for them.
    bool Draw(Primitive primitive, VertexFormat format, std::span<const std::byte> vertices,
              std::span<const uint16_t> indices);

private:
    void BindLayout(VertexFormat format);
    std::byte* Map(size_t size, size_t alignment);

    GlContext& m_context;
    GLuint m_nBuffer = 0;
    size_t m_nCapacity = 0;
    size_t m_nUsed = 0;
    std::map<VertexFormat, GLuint> m_vertexArrays;
};

} // namespace platform
