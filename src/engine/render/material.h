#pragma once

#include "engine/authoring/authored_fields.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// A shader with values for its properties: a .json resource, or made at run time and owned by its maker.
/// Setting a property that the shader lacks does nothing, and reading one gives zero.
class Material final : public Asset {
public:
    struct Value {
        Vec4 numbers;
        Ref<Texture> texture;
    };

    explicit Material(const Shader& shader);
    static std::unique_ptr<Material> LoadAsset(const std::string& path);

    std::unique_ptr<Material> Clone() const;

    const Shader& shader() const { return m_shader; }
    const RenderState& state() const { return m_state; }
    RenderState& state() { return m_state; }
    int renderQueue() const { return m_state.queue; }
    void setRenderQueue(int queue) { m_state.queue = queue; }

    /// "_MainTex", which every shader has. Without one the material draws as if it were white.
    Texture* mainTexture() const { return m_mainTexture; }
    void setMainTexture(Texture* texture) { m_mainTexture = texture; }
    /// The part of the main texture that a mesh's coordinates from 0 to 1 cover: its offset and its scale.
    const Rect& mainTextureRegion() const { return m_mainTextureRegion; }
    void setMainTextureRegion(const Rect& region) { m_mainTextureRegion = region; }

    bool HasProperty(std::string_view name) const { return m_shader.FindProperty(name).has_value(); }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }

    /// One for each of the shader's properties.
    const std::vector<Value>& values() const { return m_values; }

private:
    void ReadMember(const std::string& key, const AuthoredValue& value);
    void ReadProperty(const std::string& name, const AuthoredValue& value);

    const Shader& m_shader;
    RenderState m_state;
    Ref<Texture> m_mainTexture;
    Rect m_mainTextureRegion{0, 0, 1, 1};
    std::vector<Value> m_values;
};

}  // namespace engine
