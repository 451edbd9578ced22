#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"
#include "engine/render/render_state.h"

namespace engine {

class ShaderProgram;

/// A file of content/shaders: GLSL for both stages, the properties that materials may set, and their default state.
/// It is compiled when first drawn with.
class Shader final : public Asset {
public:
    enum class PropertyType { Float, Vector, Color, Texture };

    struct Property {
        std::string name;
        PropertyType type = PropertyType::Float;
        Vec4 initial;
    };

    Shader();
    ~Shader() override;

    /// By its name, such as "Hollowmire/gui"; null when there is none.
    static Shader* Find(const std::string& name);
    static std::unique_ptr<Shader> LoadAsset(const std::string& name);

    const RenderState& defaultState() const { return m_defaultState; }
    const std::vector<Property>& properties() const { return m_properties; }
    std::optional<std::size_t> FindProperty(std::string_view name) const;

    /// For drawing. Null, and logged once, if it does not compile.
    const ShaderProgram* Program(bool textured, bool cutout) const;

private:
    bool ReadLine(const std::string& line);

    RenderState m_defaultState;
    std::vector<Property> m_properties;
    std::string m_source;
    mutable std::array<std::unique_ptr<ShaderProgram>, 4> m_programs;
};

}  // namespace engine
