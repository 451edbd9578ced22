/*
 * Draws one camera's view: it clears as the camera asks, gathers the visible items into a queue,
 * and for each one sets program, material, pose and lights before issuing the draw call. View
 * uniforms are uploaded only when the program changes, which m_program tracks within a pass. GL
 * state outlasts a draw, so each item sets all the state it depends on.
 */
#include "engine/render/camera_pass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light_probes.h"
#include "engine/render/nearby_lights.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

void SetUniform(GLint location, Vec3 value) { glUniform3fv(location, 1, glm::value_ptr(value)); }
void SetUniform(GLint location, Vec4 value) { glUniform4fv(location, 1, glm::value_ptr(value)); }
void SetUniform(GLint location, const Mat4& value) { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value)); }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void ApplyState(const RenderState& state) {
    Switch(GL_BLEND, state.blend == BlendMode::Alpha || state.blend == BlendMode::Additive);
    // The source factor is always one, so shaders must output colours already multiplied by alpha.
    // With additive blending the destination is kept whole; with alpha it is dimmed by the
    // source's alpha.
    glBlendFunc(GL_ONE, state.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, state.depth != DepthMode::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depth == DepthMode::Write);
    Switch(GL_POLYGON_OFFSET_FILL, state.depth == DepthMode::Decal);
    // Pulls decals slightly towards the viewer, so that they win over the surface they lie on. It
    // has no effect while the capability is off.
    glPolygonOffset(-1, -2);
    Switch(GL_CULL_FACE, state.cull == CullMode::Back);
}

void CreateSampler(GpuHandle& handle, TextureFilter filter, TextureWrap wrap) {
    const GLuint sampler = handle.Create(GpuHandle::Kind::Sampler);
    const GLint magnify = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magnify);
    // Only minifying can use mipmaps; GL accepts no mipmap filter for magnifying.
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                        filter == TextureFilter::Mipmap ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, edge);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, edge);
}

Vec4 FogPlane(const Environment& environment, const DrawQueue::View& view) {
    if (!environment.hasFog()) return {};
    // The dot product of this plane with (position, 1) is the share of fog: 0 at the start, 1 at
    // the end. With fog from 10 to 50, a point 30 ahead gets (30 - 10) / 40 = 0.5. The zero plane
    // returned without fog gives 0 everywhere.
    return Vec4(view.forward, -Dot(view.forward, view.position) - environment._FogStart) /
           (environment._FogEnd - environment._FogStart);
}

Vec3 ProbeLight(const DrawItem& item) {
    const Renderer& renderer = *item.renderer;
    if (!renderer._UseLightProbes) return {};
    // An anchor replaces the item's own centre, so several renderers can share one sample and be
    // lit alike.
    return LightProbes::Sample(renderer._ProbeAnchor ? renderer._ProbeAnchor->position() : item.bounds.center());
}

void SetPose(const DrawItem& item, const ShaderProgram::Uniforms& uniforms) {
    // Items without a mesh have vertices in world space already, so the object's transform must
    // not be applied again.
    const Mat4 model = item.mesh ? item.renderer->transform().localToWorld() : Mat4();
    const Vec3 scale = item.isSprites ? Vec3(1) : item.renderer->transform().worldScale();
    SetUniform(uniforms.model, model);
    // Front faces are normally clockwise. Mirroring along an odd number of axes reverses the
    // winding: a scale of (-1, 1, 1) needs counterclockwise, while (-1, -1, 1) doesn't. Without
    // the switch, culling would remove the wrong side.
    glFrontFace(scale.x * scale.y * scale.z < 0 ? GL_CCW : GL_CW);
}

void SetLights(const DrawItem& item, const ShaderProgram::Uniforms& uniforms) {
    // A negative location means that the program doesn't use the uniform. GL would ignore the
    // upload anyway, but the test saves sampling probes and searching for lights.
    if (uniforms.probeColor >= 0) SetUniform(uniforms.probeColor, ProbeLight(item));
    if (uniforms.lightCount < 0) return;
    const NearbyLights lights(item.bounds);
    glUniform1i(uniforms.lightCount, lights.count);
    glUniform4fv(uniforms.lightPosition, lights.count, glm::value_ptr(lights.positions[0]));
    glUniform3fv(uniforms.lightColor, lights.count, glm::value_ptr(lights.colors[0]));
    glUniform4fv(uniforms.lightCone, lights.count, glm::value_ptr(lights.cones[0]));
}

}  // namespace

void CameraPass::Draw(const Camera& camera, DrawStats& stats) {
    m_environment = &Environment::Of(camera);
    // Past the fog's end everything has the fog's colour, so the view can stop there. The same
    // distance limits both the matrix and the gathering.
    const float farClip = m_environment->hasFog() ? std::min(camera._FarClip, m_environment->_FogEnd) : camera._FarClip;
    m_viewProjection = camera.ViewProjection(farClip);
    // Makes the first item upload the view uniforms even if the previous camera ended with the
    // same program, whose uniforms would still hold that camera's values.
    m_program = nullptr;
    Clear(camera);

    m_queue.Gather(camera, farClip);
    // All world-space geometry is uploaded once, before the loop; items without a mesh then draw
    // their own range of its indices.
    if (!m_queue.indices().empty()) m_worldSpaceGeometry.Fill(m_queue.vertices(), m_queue.indices());
    for (const DrawItem& item : m_queue.items()) {
        if (!Prepare(item)) continue;
        item.mesh ? item.mesh->DrawSubMesh(item.subMesh, item.firstIndex, item.indexCount)
                  : m_worldSpaceGeometry.Draw(item.firstIndex, item.indexCount);
        stats.triangles += static_cast<int>(item.indexCount / 3);
        ++stats.drawCalls;
    }
}

void CameraPass::ClearAll(Color color) {
    // glClear obeys the depth mask, which the last item drawn may have left off. Without this the
    // old depth would survive.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CameraPass::Clear(const Camera& camera) const {
    switch (camera._Clear) {
        case Camera::Clear::Fog: return ClearAll(m_environment->_FogColor);
        case Camera::Clear::Color: return ClearAll(camera._BackgroundColor);
        case Camera::Clear::Depth: glDepthMask(GL_TRUE); return glClear(GL_DEPTH_BUFFER_BIT);
        case Camera::Clear::Nothing: return;
    }
}

/// False if the item's shader is unusable.
bool CameraPass::Prepare(const DrawItem& item) {
    const Material& material = *item.material;
    // An item's own texture takes precedence over the material's.
    const Texture* texture = item.texture ? item.texture : material.mainTexture();
    const ShaderProgram* program = material.shader().Program(texture, material.state().blend == BlendMode::Cutout);
    // Returns before any GL state is touched, and Draw leaves the item out of the statistics.
    if (!program) return false;
    const ShaderProgram::Uniforms& uniforms = program->uniforms();
    // The exchange records the new program and yields the previous one, so neighbouring items with
    // the same program skip the switch and the view uniforms.
    if (std::exchange(m_program, program) != program) {
        glUseProgram(program->name());
        SetViewUniforms(uniforms);
    }

    if (texture) BindTexture(0, *texture, material.state());
    // The material's region belongs to its own texture, so an item's texture is used whole. The
    // uniform carries size in xy and position in zw.
    const Rect region = item.texture ? Rect{0, 0, 1, 1} : material.mainTextureRegion();
    SetUniform(uniforms.mainTextureTiling, Vec4(region.size(), region.position()));
    SetMaterial(material, *program);
    SetPose(item, uniforms);
    SetLights(item, uniforms);
    return true;
}

void CameraPass::SetViewUniforms(const ShaderProgram::Uniforms& uniforms) const {
    const Environment& environment = *m_environment;
    SetUniform(uniforms.viewProjection, m_viewProjection);
    SetUniform(uniforms.cameraPosition, m_queue.view().position);
    SetUniform(uniforms.fogPlane, FogPlane(environment, m_queue.view()));
    SetUniform(uniforms.fogColor, Rgb(environment._FogColor));
    SetUniform(uniforms.ambientSky, Rgb(environment._AmbientSky));
    SetUniform(uniforms.ambientGround, Rgb(environment._AmbientGround));
    SetUniform(uniforms.sunColor, Rgb(environment._SunColor));
    // Shaders get the direction towards the sun, the reverse of the way its light travels.
    SetUniform(uniforms.toSun, -Normalize(environment._SunDirection));
}

void CameraPass::SetMaterial(const Material& material, const ShaderProgram& program) {
    ApplyState(material.state());
    // Unit 0 belongs to the main texture, so the material's further textures count from 1.
    int lastUnit = 0;
    for (std::size_t i = 0; i < material.values().size(); ++i) {
        const Material::Value& value = material.values()[i];
        // The material's values, the program's locations and the shader's properties run in
        // parallel: index i must mean the same property in all three.
        const GLint location = program.properties()[i];
        switch (material.shader().properties()[i].type) {
            case Shader::PropertyType::Float: glUniform1f(location, value.numbers.x); break;
            case Shader::PropertyType::Vector:
            case Shader::PropertyType::Color: SetUniform(location, value.numbers); break;
            case Shader::PropertyType::Texture:
                // A texture left unset falls back to m_white, so the unit never keeps what an
                // earlier material bound.
                BindTexture(++lastUnit, value.texture ? *value.texture : m_white, material.state());
                glUniform1i(location, lastUnit);
                break;
        }
    }
}

void CameraPass::BindTexture(int unit, const Texture& texture, const RenderState& state) {
    // One sampler serves each pair of filter and wrap, and is created at first use. A bound
    // sampler overrides the texture's own parameters, so one texture can be drawn with different
    // filters in different materials.
    GpuHandle& sampler = m_samplers[{state.filter, state.wrap}];
    if (!sampler.exists()) CreateSampler(sampler, state.filter, state.wrap);
    // The unit must be made active before Bind, because GL binds textures to the active unit,
    // whereas glBindSampler is given its unit directly.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, sampler.name());
    texture.Bind(state.filter == TextureFilter::Mipmap);
}

}  // namespace engine
