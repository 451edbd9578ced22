#pragma once

#include <string>
#include <vector>

#include "engine/render/gpu_handle.h"
#include "engine/render/shader.h"

namespace engine {

/// One variant of a shader, compiled in the current context, with the places of its uniforms (-1 for an unused one).
class ShaderProgram {
public:
    /// Those of content/shaders/common.glsl.
    struct Uniforms {
        int model, viewProjection, mainTextureTiling, cameraPosition, fogPlane, fogColor;
        int ambientSky, ambientGround, sunColor, toSun, probeColor;
        int lightCount, lightPosition, lightColor, lightCone;
    };

    /// `source` lacks only the version and the stage. A failure is logged.
    ShaderProgram(const Shader& shader, const std::string& source);

    bool inContext() const { return m_program.exists(); }
    bool linked() const { return m_linked; }
    unsigned name() const { return m_program.name(); }
    const Uniforms& uniforms() const { return m_uniforms; }
    /// One for each of the shader's properties.
    const std::vector<int>& properties() const { return m_properties; }

private:
    void FindUniforms(const Shader& shader);

    GpuHandle m_program;
    bool m_linked = false;
    Uniforms m_uniforms{};
    std::vector<int> m_properties;
};

}  // namespace engine
