/*
 * Keeps triangles in OpenGL buffers, with a vertex array that remembers their layout. The first
 * Fill creates all three objects and later ones replace the contents; Draw needs a Fill before it.
 * After Release, the next Fill starts anew.
 */
#include "engine/render/geometry_buffer.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {
namespace {

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
}

}  // namespace

void GeometryBuffer::Fill(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    // Must be asked before the layout is created, which makes the buffer count as filled. Data
    // that is filled again is taken to change often.
    const GLenum usage = filled() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!filled()) CreateLayout();
    // The vertex array brings its index buffer along, but not the array buffer, which is therefore
    // bound separately.
    glBindVertexArray(m_layout.name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void GeometryBuffer::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(m_layout.name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   Offset(firstIndex * sizeof(std::uint32_t)));
}

void GeometryBuffer::Release() {
    m_layout.Release();
    m_vertices.Release();
    m_indices.Release();
}

void GeometryBuffer::CreateLayout() {
    glBindVertexArray(m_layout.Create(GpuHandle::Kind::VertexArray));
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Create(GpuHandle::Kind::Buffer));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Create(GpuHandle::Kind::Buffer));
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}  // namespace engine
