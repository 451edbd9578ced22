/*
 * Builds one GLSL source into a program by compiling it twice, once for each stage, and then
 * linking the two. The order matters: uniforms are looked up only after a successful link, since
 * they have no locations before it. Compile status is not queried separately, because a stage that
 * failed makes the link fail; the stage logs collected on the way are reported then.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int MAX_LOG_LENGTH = 2048;

/// Answers the compiler's remarks.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // GLSL ES wants the version directive before anything else, so it is a piece of its own ahead
    // of the define that selects the stage.
    const char* parts[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                           source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    char log[MAX_LOG_LENGTH] = "";
    glGetShaderInfoLog(shader, MAX_LOG_LENGTH, nullptr, log);
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while attached and goes with the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

ShaderProgram::ShaderProgram(const Shader& shader, const std::string& source) {
    const GLuint program = m_program.Create(GpuHandle::Kind::Program);
    std::string remarks = AttachStage(program, GL_VERTEX_SHADER, source);
    remarks += AttachStage(program, GL_FRAGMENT_SHADER, source);
    glLinkProgram(program);

    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    m_linked = status == GL_TRUE;
    // After a failed link the uniforms stay zero, not -1, and the property list stays empty, so
    // `linked()` has to be asked before either is used.
    if (m_linked) {
        FindUniforms(shader);
    } else {
        char log[MAX_LOG_LENGTH] = "";
        glGetProgramInfoLog(program, MAX_LOG_LENGTH, nullptr, log);
        LogError("the shader " + shader.name() + " does not compile: " + remarks + log);
    }
}

void ShaderProgram::FindUniforms(const Shader& shader) {
    const auto find = [this](const char* uniform) { return glGetUniformLocation(name(), uniform); };
    m_uniforms = {.model = find("u_model"),
                  .viewProjection = find("u_viewProjection"),
                  .mainTextureTiling = find("u_mainTextureTiling"),
                  .cameraPosition = find("u_cameraPosition"),
                  .fogPlane = find("u_fogPlane"),
                  .fogColor = find("u_fogColor"),
                  .ambientSky = find("u_ambientSky"),
                  .ambientGround = find("u_ambientGround"),
                  .sunColor = find("u_sunColor"),
                  .toSun = find("u_toSun"),
                  .probeColor = find("u_probeColor"),
                  .lightCount = find("u_lightCount"),
                  .lightPosition = find("u_lightPosition"),
                  .lightColor = find("u_lightColor"),
                  .lightCone = find("u_lightCone")};
    // An unused property is stored as -1 rather than skipped, which keeps the two lists in step
    // index by index.
    for (const Shader::Property& property : shader.properties()) m_properties.push_back(find(property.name.c_str()));
}

}  // namespace engine
