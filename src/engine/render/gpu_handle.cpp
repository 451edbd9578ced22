/*
 * Ties each GL object to the context it was made in, so that a handle can be dropped while no
 * context is current. Releasing one only queues its name in a shared list. DeleteReleased later
 * empties that list through GL, while ForgetContext discards it and raises the context number,
 * after which handles from before read as missing.
 */
#include "engine/render/gpu_handle.h"

#include <GLES3/gl3.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

using Kind = GpuHandle::Kind;

// Starts at 1 because an empty handle holds 0 and so never matches.
int g_context = 1;

/// Never freed, since handles may be released while the program exits.
std::vector<std::pair<Kind, GLuint>>& Released() {
    static auto* const released = new std::vector<std::pair<Kind, GLuint>>;
    return *released;
}

void Delete(Kind kind, GLuint name) {
    switch (kind) {
        case Kind::Texture: return glDeleteTextures(1, &name);
        case Kind::Buffer: return glDeleteBuffers(1, &name);
        case Kind::VertexArray: return glDeleteVertexArrays(1, &name);
        case Kind::Program: return glDeleteProgram(name);
        case Kind::Sampler: return glDeleteSamplers(1, &name);
        case Kind::Framebuffer: return glDeleteFramebuffers(1, &name);
        case Kind::Renderbuffer: return glDeleteRenderbuffers(1, &name);
    }
}

}  // namespace

bool GpuHandle::exists() const { return m_context == g_context; }

unsigned GpuHandle::Create(Kind kind) {
    // Queues an object still held, whose name would otherwise be overwritten and lost.
    Release();
    m_kind = kind;
    m_context = g_context;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &m_name); break;
        case Kind::Buffer: glGenBuffers(1, &m_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_name); break;
        case Kind::Program: m_name = glCreateProgram(); break;
        case Kind::Sampler: glGenSamplers(1, &m_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
    }
    return m_name;
}

void GpuHandle::Release() {
    // Names from a lost context stay out of the queue, since they may now belong to new objects.
    if (exists()) Released().emplace_back(m_kind, m_name);
    m_name = 0;
    m_context = 0;
}

void GpuHandle::DeleteReleased() {
    for (const auto& [kind, name] : Released()) Delete(kind, name);
    Released().clear();
}

void GpuHandle::ForgetContext() {
    Released().clear();
    ++g_context;
}

}  // namespace engine
