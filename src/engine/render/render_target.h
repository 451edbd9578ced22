#pragma once

#include "engine/render/gpu_handle.h"

namespace engine {

/// A framebuffer of its own, with colour and depth.
class RenderTarget {
public:
    /// The framebuffer's name, after making it anew if it is missing or differs. `samples` is 0 for a plain one.
    unsigned Prepare(int width, int height, int samples);

private:
    void Attach(GpuHandle& buffer, unsigned attachment, unsigned format) const;

    GpuHandle m_framebuffer;
    GpuHandle m_color;
    GpuHandle m_depth;
    int m_width = 0;
    int m_height = 0;
    int m_samples = 0;
};

}  // namespace engine
