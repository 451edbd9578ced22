/*
 * Offers a rigid mesh to the draw queue one sub-mesh at a time, each with the material at its own
 * index, and places its box in the world.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/culling.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/transform.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    return Transformed(_Mesh ? _Mesh->bounds() : Bounds(), transform().localToWorld());
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (!_Mesh) return;
    for (std::size_t subMesh = 0; subMesh < _Mesh->data().subMeshes.size(); ++subMesh) {
        if (const Material* material = MaterialOf(subMesh)) queue.AddMesh(*material, *_Mesh, subMesh);
    }
}

}  // namespace engine
