/*
 * Manages the materials that a renderer draws with, and the shared list of enabled renderers.
 * Copies made for one renderer are kept beside its material list, so replacing an entry there
 * frees no copy.
 */
#include "engine/render/renderer.h"

#include "engine/authoring/field_list.h"

namespace engine {

void MaterialList::ReadShorthand(const AuthoredValue& value) {
    if (value.isArray()) return Read(static_cast<vector&>(*this), value);
    clear();
    Read(emplace_back(), value);
}

void Renderer::setSharedMaterial(Material* material) {
    if (_Materials.empty()) _Materials.emplace_back();
    _Materials.front() = material;
}

Material* Renderer::OwnMaterial() {
    Material* material = sharedMaterial();
    // Checked against all copies made so far, so going back to an earlier one makes no new copy.
    const bool isOwn = std::ranges::count(m_ownMaterials, material, &std::unique_ptr<Material>::get) > 0;
    if (material && !isOwn) setSharedMaterial(m_ownMaterials.emplace_back(material->Clone()).get());
    return sharedMaterial();
}

ActiveList<Renderer>& Renderer::all() {
    static ActiveList<Renderer> renderers;
    return renderers;
}

const Material* Renderer::MaterialOf(std::size_t subMesh) const {
    return subMesh < _Materials.size() ? _Materials[subMesh].get() : nullptr;
}

}  // namespace engine
