/*
 * Copies each draw's vertices, followed by its indices, into one shared buffer and draws from
 * there. Draw binds the buffer, then the vertex array of the format, then maps room at a multiple
 * of the vertex size, and moves m_nUsed past the data once the draw is issued. Up to that point
 * m_nUsed marks where this draw's vertices start. Growing or wrapping replaces the storage but
 * keeps the buffer's name, so the vertex arrays stay valid.
 */
#include "platform/gpu/gl/vertex_stream.h"

#include "platform/gpu/gl/shader_source.h"

#include <cstring>

namespace platform {
namespace {

// 2 MiB.
constexpr size_t kLeastCapacity = 2 << 20;

// OpenGL takes offsets into a bound buffer through pointer parameters.
const void* BufferOffset(size_t offset)
{
    return reinterpret_cast<const void*>(offset);
}

// Records into the bound vertex array, and each attribute remembers the buffer then bound to
// GL_ARRAY_BUFFER, so both must be bound before the call.
void DescribeLayout(const VertexLayout& layout)
{
    const struct {
        Attribute attribute;
        size_t offset;
        GLint components;
    } fields[] = {
        {Attribute::Position, 0, 3},
        {Attribute::Normal, layout.normal, 3},
        {Attribute::Diffuse, layout.diffuse, GL_BGRA},
        {Attribute::Specular, layout.specular, GL_BGRA},
        {Attribute::Coordinates0, layout.coordinates[0], 2},
        {Attribute::Coordinates1, layout.coordinates[1], 2},
    };
    for (const auto& field : fields) {
        // Offset 0 belongs to the position, so in any other field it means that the format lacks
        // the attribute, which then stays disabled.
        if (field.offset == 0 && field.attribute != Attribute::Position)
            continue;
        const auto location = static_cast<GLuint>(field.attribute);
        // GL_BGRA as the component count is allowed only with normalised bytes, so this flag picks
        // the type and the normalisation together.
        const bool isColor = field.components == GL_BGRA;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, field.components, isColor ? GL_UNSIGNED_BYTE : GL_FLOAT, isColor,
                              static_cast<GLsizei>(layout.size), BufferOffset(field.offset));
    }
}

} // namespace

// Only the name is made here. The capacity of 0 makes the first Map allocate storage.
VertexStream::VertexStream(GlContext& context) : m_context(context)
{
    glGenBuffers(1, &m_nBuffer);
}

VertexStream::~VertexStream()
{
    for (const auto& [format, vertexArray] : m_vertexArrays)
        m_context.DeleteVertexArray(vertexArray);
    m_context.DeleteBuffer(m_nBuffer);
}

void VertexStream::BindLayout(VertexFormat format)
{
    const auto [entry, isNew] = m_vertexArrays.try_emplace(format);
    if (isNew)
        glGenVertexArrays(1, &entry->second);
    m_context.BindVertexArray(entry->second);
    if (isNew) {
        // The index buffer binding is part of the vertex array's state, so it is set once, after
        // the array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_nBuffer);
        DescribeLayout(VertexLayoutOf(format));
    }
}

// Leaves m_nUsed at the start of the mapped part.
std::byte* VertexStream::Map(size_t size, size_t alignment)
{
    if (size > m_nCapacity) {
        m_nCapacity = std::max(size, kLeastCapacity);
        m_nUsed = 0;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_nCapacity), nullptr, GL_STREAM_DRAW);
    }

    // No draw since the storage was last renewed has used anything from m_nUsed on, so the driver
    // need not synchronise.
    GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
    // Rounds up by division because a vertex size need not be a power of two: 100 with a size of
    // 24 becomes 120.
    m_nUsed = (m_nUsed + alignment - 1) / alignment * alignment;
    // Going back to the start would overwrite data that queued draws may still read. Invalidating
    // the whole buffer, without the unsynchronised flag, lets the driver supply fresh storage
    // instead.
    if (m_nUsed + size > m_nCapacity) {
        m_nUsed = 0;
        access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT;
    }
    return static_cast<std::byte*>(
        glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(m_nUsed), static_cast<GLsizeiptr>(size), access));
}

bool VertexStream::Draw(Primitive primitive, VertexFormat format, std::span<const std::byte> vertices,
                        std::span<const uint16_t> indices)
{
    glBindBuffer(GL_ARRAY_BUFFER, m_nBuffer);
    BindLayout(format);

    // Starting at a whole vertex lets every draw share its format's attribute offsets.
    const size_t stride = VertexLayoutOf(format).size;
    std::byte* mapped = Map(vertices.size() + indices.size_bytes(), stride);
    if (!mapped)
        return false;
    std::memcpy(mapped, vertices.data(), vertices.size());
    if (!indices.empty())
        std::memcpy(mapped + vertices.size(), indices.data(), indices.size_bytes());
    // OpenGL refuses to draw from a buffer that is still mapped.
    glUnmapBuffer(GL_ARRAY_BUFFER);

    const GLenum mode = primitive == Primitive::TriangleList ? GL_TRIANGLES : GL_TRIANGLE_STRIP;
    // Exact, because Map aligned the start to the stride: byte 120 with a stride of 24 is vertex
    // 5.
    const auto first = static_cast<GLint>(m_nUsed / stride);
    const auto count = static_cast<GLsizei>(vertices.size() / stride);
    if (indices.empty()) {
        glDrawArrays(mode, first, count);
    } else {
        // Indices count from this draw's own first vertex, and first is added to each. The range
        // promises the driver that every index is below count.
        glDrawRangeElementsBaseVertex(mode, 0, count - 1, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT,
                                      BufferOffset(m_nUsed + vertices.size()), first);
    }
    m_nUsed += vertices.size() + indices.size_bytes();
    return true;
}

} // namespace platform
