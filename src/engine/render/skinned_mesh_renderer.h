#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace engine {

/// Draws a mesh bent by bones, which alone place it in the world. Mesh and bones may be swapped at any time; nothing is
/// drawn unless there is a bone for each of the mesh's bind poses.
class SkinnedMeshRenderer final : public Renderer {
public:
    Ref<Mesh> _Mesh;
    std::vector<Ref<Transform>> _Bones;
    /// How many of a vertex's heaviest bones count, from 1 to 4.
    int _BonesPerVertex = BoneWeight::MAX_BONES;
    AUTHORED_FIELDS_AFTER(Renderer, _Mesh, _Bones, _BonesPerVertex)

    Bounds bounds() const override;
    void Submit(DrawQueue& queue) const override;

    /// Appends the mesh's vertices as the bones pose them now, in world space.
    void Skin(std::vector<Vertex>& vertices) const;

private:
    bool isComplete() const;
};

}  // namespace engine
