/*
 * Records the bone names of a mesh from a prefab that uses it, in the renderer's order, and looks
 * them up by mesh. The table is static, so all callers share it.
 */
#include "actors/zombie/skinned_mesh_bones_provider.h"

#include "core/ksi_app.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace ks {

void SkinnedMeshBonesProvider::AddSkinPrefab(const engine::GameObject* prefab, const engine::Mesh* mesh) {
    if (!prefab || !mesh || m_prefabToBones.contains(mesh)) return;
    const auto complain = [&](const char* fault) { ksi::App::Error("skinned prefab " + prefab->name() + fault); };
    const auto* renderer = prefab->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    if (!renderer) return complain(" has no skinned mesh renderer");
    if (!renderer->_Mesh) return complain(" has no mesh");
    if (renderer->_Mesh != mesh) return complain(" mesh mismatch");

    // The entry is created only after every check has passed, so a rejected prefab leaves the mesh
    // free to be added from another.
    std::vector<std::string>& names = m_prefabToBones[mesh];
    for (const engine::Transform* bone : renderer->_Bones) names.push_back(bone->name());
}

const std::vector<std::string>* SkinnedMeshBonesProvider::GetMeshBones(const engine::Mesh* mesh) {
    const auto found = m_prefabToBones.find(mesh);
    // Map entries do not move, so the pointer stays valid while other meshes are added.
    return found == m_prefabToBones.end() ? nullptr : &found->second;
}

}  // namespace ks
