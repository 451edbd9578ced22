/*
 * Keeps a framebuffer with its colour and depth buffers, and rebuilds all three when the size or
 * the sample count changes.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include "engine/base/log.h"

namespace engine {

unsigned RenderTarget::Prepare(int width, int height, int samples) {
    if (m_framebuffer.exists() && width == m_width && height == m_height && samples == m_samples) {
        return m_framebuffer.name();
    }
    // Stored first, because `Attach` sizes both buffers from these.
    m_width = width;
    m_height = height;
    m_samples = samples;
    // It must stay bound while the buffers are attached, as they go to whichever framebuffer is
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Create(GpuHandle::Kind::Framebuffer));
    Attach(m_color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    Attach(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("the graphics driver refuses a picture of this size");
    }
    return m_framebuffer.name();
}

void RenderTarget::Attach(GpuHandle& buffer, unsigned attachment, unsigned format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(GpuHandle::Kind::Renderbuffer));
    // 0 samples give ordinary storage; both buffers need the same count for a complete
    // framebuffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, format, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
}

}  // namespace engine
