#pragma once

namespace engine {

/// Owns one object of the drawing context, but needs no context itself: a released object is deleted by the next draw,
/// and one whose context is gone just reads as missing, so that its owner makes it again.
class GpuHandle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Program, Sampler, Framebuffer, Renderbuffer };

    GpuHandle() = default;
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;
    ~GpuHandle() { Release(); }

    bool exists() const;
    unsigned name() const { return m_name; }

    /// Makes a new object in place of the old one and answers its name. Needs the context.
    unsigned Create(Kind kind);
    void Release();

    /// Needs the context.
    static void DeleteReleased();
    /// Every handle loses its object.
    static void ForgetContext();

private:
    Kind m_kind = Kind::Texture;
    unsigned m_name = 0;
    int m_context = 0;
};

}  // namespace engine
