#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

namespace ks {

/// Knows, for a mesh, the names of its bones in the order that it expects them, so that it can be put on another
/// figure's skeleton.
class SkinnedMeshBonesProvider {
public:
    /// Learns the names from a template that shows the mesh. The first template given for a mesh counts.
    static void AddSkinPrefab(const engine::GameObject* prefab, const engine::Mesh* mesh);
    /// Null for a mesh that was never added.
    static const std::vector<std::string>* GetMeshBones(const engine::Mesh* mesh);

private:
    static inline std::map<const engine::Mesh*, std::vector<std::string>> m_prefabToBones;
};

}  // namespace ks
