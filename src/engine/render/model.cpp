/*
 * Loads a .glb file as a model and builds scene objects from it. Building first finds or makes an
 * object for each node, parents before children, then puts the renderers on them and last adds the
 * animation. The built objects point to meshes and clips that the model goes on owning.
 */
#include "engine/render/model.h"

#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/render/gltf_reader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {
namespace {

template <class T>
T* FindByName(const std::vector<std::unique_ptr<T>>& assets, std::string_view name) {
    const auto found = std::ranges::find(assets, name, &Asset::name);
    return found == assets.end() ? nullptr : found->get();
}

template <class T>
T& AddRenderer(GameObject& object, const Model::Node& node) {
    T& renderer = object.AddComponent<T>();
    renderer._Mesh = node.mesh;
    renderer._Materials.assign(node.materials.begin(), node.materials.end());
    return renderer;
}

void AddMesh(GameObject& object, const Model::Node& node, const std::vector<Transform*>& built) {
    if (node.bones.empty()) {
        AddRenderer<MeshRenderer>(object, node);
        return;
    }
    auto& renderer = AddRenderer<SkinnedMeshRenderer>(object, node);
    for (const std::size_t bone : node.bones) renderer._Bones.emplace_back(built[bone]);
}

}  // namespace

std::unique_ptr<Model> Model::LoadAsset(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".glb"});
    return file ? ReadGlb(*file) : nullptr;
}

Mesh* Model::FindMesh(std::string_view name) const { return FindByName(meshes, name); }

AnimationClip* Model::FindClip(std::string_view name) const { return FindByName(clips, name); }

void Model::BuildInto(GameObject& root) const {
    std::vector<Transform*> built;
    // With the root standing in for node 0, the loop starts at node 1, and children of node 0 find
    // the root at `built[0]`.
    if (hasPlainTopNode()) built.push_back(&root.transform());
    while (built.size() < nodes.size()) {
        const Node& node = nodes[built.size()];
        // The size of `built` is the next node's index, and a parent comes earlier in the list, so
        // its transform is there already.
        built.push_back(
            &GameObject::Create(node.name, node.parent ? built[*node.parent] : &root.transform()).transform());
        built.back()->SetLocalPose(node.position, node.rotation, node.scale);
    }
    // A second pass, because a skin may name bones that come later in the list than its mesh.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].mesh) AddMesh(built[i]->gameObject(), nodes[i], built);
    }
    if (clips.empty()) return;

    auto animation = std::make_unique<Animation>();
    animation->_Clip = clips.front().get();
    for (const auto& clip : clips) animation->_Clips.emplace_back(clip.get());
    // Filled in before it is added, so the object takes it with its clips in place.
    root.AddComponent(std::move(animation));
}

void Model::Unload() {
    for (const auto& mesh : meshes) mesh->Unload();
    for (const auto& texture : textures) texture->Unload();
}

bool Model::hasPlainTopNode() const {
    if (nodes.empty() || !clips.empty()) return false;
    const Node& top = nodes.front();
    const bool unmoved = top.position == Vec3() && top.rotation == Quat() && top.scale == Vec3(1);
    // A second mesh without a parent would end up below the root, and so below the first mesh.
    const bool onlyMeshAtTop =
        std::all_of(nodes.begin() + 1, nodes.end(), [](const Node& node) { return node.parent || !node.mesh; });
    return top.mesh && top.bones.empty() && unmoved && onlyMeshAtTop;
}

}  // namespace engine
