#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class GameObject;

/// The contents of a .glb resource, turned left-handed: a tree of nodes with meshes, skins, materials and clips.
/// A material whose name is the path of a material resource is replaced by that.
class Model final : public Asset {
public:
    struct Node {
        std::string name;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
        /// An index into `nodes`, always of an earlier one; none at the top.
        std::optional<std::size_t> parent;
        Mesh* mesh = nullptr;
        std::vector<Ref<Material>> materials;
        /// Indices into `nodes`, for a skinned mesh.
        std::vector<std::size_t> bones;
    };

    std::vector<Node> nodes;
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<std::unique_ptr<AnimationClip>> clips;
    std::vector<std::unique_ptr<Material>> materials;
    std::vector<std::unique_ptr<Texture>> textures;

    static std::unique_ptr<Model> LoadAsset(const std::string& path);

    Mesh* FindMesh(std::string_view name) const;
    AnimationClip* FindClip(std::string_view name) const;

    /// Makes the nodes children of `root`, with their renderers, and gives `root` an `Animation` if there are clips.
    /// In a model without clips, a first node that is the only mesh at the top, and unmoved, becomes `root` itself.
    void BuildInto(GameObject& root) const;

    void Unload() override;

private:
    bool hasPlainTopNode() const;
};

}  // namespace engine
