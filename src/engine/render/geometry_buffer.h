#pragma once

#include <span>

#include "engine/render/gpu_handle.h"
#include "engine/render/vertex.h"

namespace engine {

/// Vertices and their indices in the drawing context, which every call but `Release` needs.
class GeometryBuffer {
public:
    bool filled() const { return m_layout.exists(); }
    void Fill(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    void Release();

private:
    void CreateLayout();

    GpuHandle m_layout;
    GpuHandle m_vertices;
    GpuHandle m_indices;
};

}  // namespace engine
