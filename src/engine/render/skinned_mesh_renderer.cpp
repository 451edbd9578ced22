/*
 * Bends the mesh on the CPU whenever it is submitted. `Skin` makes one matrix per bind pose,
 * blends each vertex through its bones and appends the result to the queue's vertices; `Submit`
 * then adds the triangles of those submeshes that have a material. Drawing and skinning both stop
 * early if `isComplete` fails, since bones are indexed and dereferenced without further checks.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/draw_queue.h"

namespace engine {
namespace {

// Stops at the first weight that is not positive, so weights must come heaviest first. Dividing by
// w makes up for bones left out: weights 0.5, 0.3 and 0.2 with two bones allowed sum to 0.8, and
// so count as 0.625 and 0.375. With no weight at all the position stays as it was in the mesh.
Vertex Bent(Vertex vertex, const BoneWeight& binding, int maxBones, const std::vector<Mat4>& meshToWorld) {
    const Vec4 restPosition(vertex.position, 1);
    const Vec4 restNormal(vertex.normal, 0);
    Vec4 position;  // its w sums the weights
    Vec4 normal;
    for (int i = 0; i < maxBones && binding.weights[i] > 0; ++i) {
        const Mat4& matrix = meshToWorld[binding.bones[i]];
        position += matrix * restPosition * binding.weights[i];
        normal += matrix * restNormal * binding.weights[i];
    }
    vertex.position = position.w > 0 ? position / position.w : restPosition;
    vertex.normal = normal;
    return vertex;
}

}  // namespace

// Surplus bones are allowed, but a null among them still makes the whole incomplete.
bool SkinnedMeshRenderer::isComplete() const {
    return _Mesh && _Bones.size() >= _Mesh->data().bindPoses.size() &&
           std::ranges::all_of(_Bones, [](const Transform* bone) { return bone != nullptr; });
}

Bounds SkinnedMeshRenderer::bounds() const {
    std::optional<Bounds> all;
    const std::span<const float> reach = isComplete() ? std::span(_Mesh->boneReach()) : std::span<const float>();
    for (std::size_t bone = 0; bone < reach.size(); ++bone) {
        if (reach[bone] < 0) continue;
        const Vec3 scale = glm::abs(_Bones[bone]->worldScale());
        // A reach is a radius before scaling, so the largest axis scale covers every direction:
        // 0.5 under a scale of (1, 2, 1) gives a cube of side 2.
        const float diameter = 2 * reach[bone] * std::max({scale.x, scale.y, scale.z});
        const Bounds own = Bounds::Around(_Bones[bone]->position(), Vec3(diameter));
        all = all.value_or(own);
        all->Encapsulate(own);
    }
    return all.value_or(Bounds::Around(transform().position(), Vec3()));
}

void SkinnedMeshRenderer::Skin(std::vector<Vertex>& vertices) const {
    if (!isComplete()) return;
    const MeshData& mesh = _Mesh->data();
    std::vector<Mat4> meshToWorld = mesh.bindPoses;
    for (std::size_t bone = 0; bone < meshToWorld.size(); ++bone) {
        // The bind pose applies first, taking the vertex into the bone's space; the bone then
        // carries it into the world.
        meshToWorld[bone] = _Bones[bone]->localToWorld() * meshToWorld[bone];
    }
    const int maxBones = Clamp(_BonesPerVertex, 1, BoneWeight::MAX_BONES);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const BoneWeight binding = i < mesh.boneWeights.size() ? mesh.boneWeights[i] : BoneWeight();
        vertices.push_back(Bent(mesh.VertexAt(i), binding, maxBones, meshToWorld));
    }
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) const {
    if (!isComplete()) return;
    // Taken before `Skin` appends, as this is where the mesh's own vertices will begin in the
    // shared list.
    const std::size_t firstVertex = queue.vertices().size();
    Skin(queue.vertices());
    const auto& subMeshes = _Mesh->data().subMeshes;
    for (std::size_t subMesh = 0; subMesh < subMeshes.size(); ++subMesh) {
        if (const Material* material = MaterialOf(subMesh))
            queue.AddTriangles(*material, subMeshes[subMesh], firstVertex);
    }
}

}  // namespace engine
