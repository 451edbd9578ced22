/*
 * Builds a material from a shader's defaults and lays the values of a JSON file over them. The
 * values sit in a list parallel to the shader's properties, so one index from FindProperty serves
 * both. Render state and the main texture are kept apart from that list and have their own keys in
 * the file.
 */
#include "engine/render/material.h"

#include "engine/authoring/field_list.h"
#include "engine/render/sprite.h"

namespace engine {

Material::Material(const Shader& shader) : m_shader(shader), m_state(shader.defaultState()) {
    // Keeps the shader's order, which each lookup by index relies on.
    for (const Shader::Property& property : shader.properties()) m_values.push_back({property.initial});
}

std::unique_ptr<Material> Material::LoadAsset(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".json"});
    if (!file) return nullptr;

    std::unique_ptr<Material> material;
    ReadAuthoredFile(*file, [&material](const AuthoredValue& description) {
        const Shader* shader = Shader::Find(description.Member("shader").AsString());
        // Without a shader there are no properties to fill, so the material stays null and the
        // load fails. An unknown property, by contrast, is reported and the rest still loads.
        if (!shader) return description.Member("shader").Report("unknown shader");
        material = std::make_unique<Material>(*shader);
        // A second pass, since the shader must be known before the other members can be read,
        // wherever it stands in the file.
        description.ForEachMember([&material](const std::string& key, const AuthoredValue& value) {
            if (key != "shader") material->ReadMember(key, value);
        });
    });
    return material;
}

void Material::ReadMember(const std::string& key, const AuthoredValue& value) {
    if (key == "queue") return Read(m_state.queue, value);
    if (key == "blend") return Read(m_state.blend, value);
    if (key == "depth") return Read(m_state.depth, value);
    if (key == "cull") return Read(m_state.cull, value);
    if (key == "filter") return Read(m_state.filter, value);
    if (key == "wrap") return Read(m_state.wrap, value);
    if (key != "_MainTex") return ReadProperty(key, value);

    // Reading it as a sprite yields both the texture and the part of it to use, so a material can
    // show one picture out of a larger texture.
    Sprite sprite;
    Read(sprite, value);
    m_mainTexture = sprite.texture;
    m_mainTextureRegion = sprite.uv();
}

void Material::ReadProperty(const std::string& name, const AuthoredValue& value) {
    const std::optional<std::size_t> index = m_shader.FindProperty(name);
    if (!index) return value.Report("unknown property of the shader " + m_shader.name());

    switch (m_shader.properties()[*index].type) {
        case Shader::PropertyType::Float: return Read(m_values[*index].numbers.x, value);
        case Shader::PropertyType::Vector: return Read(m_values[*index].numbers, value);
        case Shader::PropertyType::Texture: return Read(m_values[*index].texture, value);
        case Shader::PropertyType::Color: {
            Color color;
            Read(color, value);
            // Colours share the four numbers that vectors use, so GetVector and GetColor read the
            // same storage.
            return SetColor(name, color);
        }
    }
}

std::unique_ptr<Material> Material::Clone() const {
    // The constructor sets the shader's defaults, and the lines below replace them with this
    // material's current values. Both materials then refer to the same textures, but changing a
    // number in one leaves the other alone.
    auto copy = std::make_unique<Material>(m_shader);
    copy->setName(name());
    copy->m_state = m_state;
    copy->m_mainTexture = m_mainTexture;
    copy->m_mainTextureRegion = m_mainTextureRegion;
    copy->m_values = m_values;
    return copy;
}

Vec4 Material::GetVector(std::string_view name) const {
    const std::optional<std::size_t> index = m_shader.FindProperty(name);
    return index ? m_values[*index].numbers : Vec4();
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 numbers = GetVector(name);
    return {numbers.r, numbers.g, numbers.b, numbers.a};
}

void Material::SetVector(std::string_view name, Vec4 value) {
    // The property's type isn't checked: the numbers are stored even for a texture property.
    if (const std::optional<std::size_t> index = m_shader.FindProperty(name)) m_values[*index].numbers = value;
}

}  // namespace engine
