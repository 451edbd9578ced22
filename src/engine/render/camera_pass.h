#pragma once

#include <map>

#include "engine/render/draw_queue.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_program.h"

namespace engine {

class Environment;

/// Turns one camera's draw queue into calls to the drawing context. One is kept for good, for its buffers' sake.
class CameraPass {
public:
    /// Into the framebuffer that is bound.
    void Draw(const Camera& camera, DrawStats& stats);

    static void ClearAll(Color color);

private:
    void Clear(const Camera& camera) const;
    bool Prepare(const DrawItem& item);
    void SetViewUniforms(const ShaderProgram::Uniforms& uniforms) const;
    void SetMaterial(const Material& material, const ShaderProgram& program);
    void BindTexture(int unit, const Texture& texture, const RenderState& state);

    DrawQueue m_queue;
    GeometryBuffer m_worldSpaceGeometry;
    std::map<std::pair<TextureFilter, TextureWrap>, GpuHandle> m_samplers;
    Texture m_white{Image{1, 1, {255, 255, 255, 255}}};

    // Of the camera being drawn.
    const Environment* m_environment = nullptr;
    Mat4 m_viewProjection;
    const ShaderProgram* m_program = nullptr;
};

}  // namespace engine
