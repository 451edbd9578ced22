/*
 * Reads shader files and turns them into programs on demand. Loading puts the common text before
 * the shader's own, takes the directives out as default render state or properties, and keeps the
 * rest as one source. Each combination of the textured and cutout switches gets its own program
 * from that source, compiled on first use.
 */
#include "engine/render/shader.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/assets/resources.h"
#include "engine/base/enum_names.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/shader_program.h"

namespace engine {
namespace {

std::optional<std::string> ReadShaderFile(const std::string& name) {
    const std::optional<std::string> file = Resources::Locate("shaders/" + name, {".glsl"});
    return file ? ReadFile(*file) : std::nullopt;
}

template <class E>
bool ReadEnum(std::istream& words, E& field) {
    std::string word;
    words >> word;
    // An unknown word leaves the field as it was, so the default survives a malformed directive.
    const std::optional<E> member = EnumFromName<E>(word);
    field = member.value_or(field);
    return member.has_value();
}

bool ReadProperty(std::istream& words, Shader::Property& property) {
    if (!ReadEnum(words, property.type)) return false;
    words >> property.name;
    const int count = property.type == Shader::PropertyType::Texture ? 0
                      : property.type == Shader::PropertyType::Float ? 1
                                                                     : 4;
    for (int i = 0; i < count; ++i) words >> property.initial[i];
    return !words.fail();
}

std::string Declaration(const Shader::Property& property) {
    const char* type = property.type == Shader::PropertyType::Texture ? "sampler2D"
                       : property.type == Shader::PropertyType::Float ? "float"
                                                                      : "vec4";
    return fmt::format("uniform {} {};", type, property.name);
}

}  // namespace

// Defined here, where `ShaderProgram` is a complete type, as unique pointers need in order to
// destroy it.
Shader::Shader() = default;
Shader::~Shader() = default;

Shader* Shader::Find(const std::string& name) { return Resources::Load<Shader>(name); }

std::unique_ptr<Shader> Shader::LoadAsset(const std::string& name) {
    const std::optional<std::string> text = ReadShaderFile(name);
    if (!text) return nullptr;

    auto shader = std::make_unique<Shader>();
    // Restarts the line count after the common text, so that the driver reports errors by the
    // shader's own lines. A directive leaves a blank line or a single declaration behind, which
    // keeps that count.
    shader->m_source = ReadShaderFile("common").value_or("") + "#line 1\n";
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line); shader->m_source += '\n') {
        // A malformed line is logged and left blank; the shader still loads.
        if (!shader->ReadLine(line)) LogError(fmt::format("shaders/{}.glsl: malformed line \"{}\"", name, line));
    }
    return shader;
}

bool Shader::ReadLine(const std::string& line) {
    std::istringstream words(line);
    std::string directive;
    words >> directive;
    if (directive == "#queue") return !(words >> m_defaultState.queue).fail();
    if (directive == "#blend") return ReadEnum(words, m_defaultState.blend);
    if (directive == "#depth") return ReadEnum(words, m_defaultState.depth);
    if (directive == "#cull") return ReadEnum(words, m_defaultState.cull);
    if (directive == "#filter") return ReadEnum(words, m_defaultState.filter);
    if (directive == "#property") {
        Property property;
        // Parsed into a local first, so that a malformed property never joins the list.
        if (!ReadProperty(words, property)) return false;
        m_source += Declaration(m_properties.emplace_back(property));
    } else {
        m_source += line;
    }
    return true;
}

std::optional<std::size_t> Shader::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(m_properties, name, &Property::name);
    if (found == m_properties.end()) return std::nullopt;
    return found - m_properties.begin();
}

const ShaderProgram* Shader::Program(bool textured, bool cutout) const {
    // Textured adds 1 and cutout adds 2, so both together use slot 3.
    std::unique_ptr<ShaderProgram>& program = m_programs[(textured ? 1 : 0) + (cutout ? 2 : 0)];
    if (!program || !program->inContext()) {
        const std::string variant =
            std::string(textured ? "#define TEXTURED\n" : "") + (cutout ? "#define CUTOUT\n" : "");
        // The defines go in front, so that the common text sees them too.
        program = std::make_unique<ShaderProgram>(*this, variant + m_source);
    }
    // A program that failed to link stays in its slot, so it is not compiled again at each call.
    return program->linked() ? program.get() : nullptr;
}

}  // namespace engine
