/*
 * Tests a ray against a skinned mesh in its current pose. Init stores the mesh and bones; Raycast
 * then skins every vertex into world space, so the ray must be in world space too. It walks the
 * index list three at a time, and for the first triangle hit it also names the bone that moves it
 * most.
 */
#include "actors/zombie/skinned_collision_helper.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"

namespace bmor {
namespace {

using engine::BoneWeight;
using engine::Vec3;

constexpr float MIN_DETERMINANT = 0.01F;  // twice the area that a triangle shows to the ray

}  // namespace

void SkinnedCollisionHelper::Init(const engine::SkinnedMeshRenderer& renderer) {
    m_mesh = renderer._Mesh;
    m_bones = renderer._Bones;
}

std::optional<SkinnedCollisionHelper::Hit> SkinnedCollisionHelper::Raycast(const engine::Ray& ray) const {
    // Skinning reads one bone for each bind pose, so a shorter bone list counts as a miss instead
    // of being read past its end.
    if (!m_mesh || m_bones.size() < m_mesh->data().bindPoses.size()) return std::nullopt;
    const std::vector<Vec3> vertices = SkinVertices();
    const std::vector<std::uint32_t> triangles = m_mesh->data().Triangles();
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        if (const std::optional<Vec3> point = TestIntersection(triangles, first, vertices, ray))
            return Hit{first, *point, HeaviestBone(std::span(triangles).subspan(first, 3))};
    }
    return std::nullopt;
}

std::optional<Vec3> SkinnedCollisionHelper::TestIntersection(std::span<const std::uint32_t> triangles,
                                                             std::size_t first, std::span<const Vec3> vertices,
                                                             const engine::Ray& ray) {
    const Vec3 corner = vertices[triangles[first]];
    const Vec3 edge1 = vertices[triangles[first + 1]] - corner;
    const Vec3 edge2 = vertices[triangles[first + 2]] - corner;

    // This is the Möller–Trumbore test. For corner (0,0,0), edges (1,0,0) and (0,1,0), and a ray
    // from (0.25,0.25,1) along (0,0,-1), the determinant is 1, u and w are both 0.25, and the hit
    // lies 1 along the ray at (0.25,0.25,0).
    const Vec3 p = engine::Cross(ray.direction, edge2);
    const float determinant = engine::Dot(edge1, p);
    if (determinant < MIN_DETERMINANT) return std::nullopt;

    const Vec3 s = ray.origin - corner;
    const float u = engine::Dot(s, p);
    // Both u and w are still scaled by the determinant, so they are compared with it and not with
    // 1. The one division waits until a hit is certain.
    if (u < 0 || u > determinant) return std::nullopt;

    const Vec3 q = engine::Cross(s, edge1);
    const float w = engine::Dot(ray.direction, q);
    if (w < 0 || u + w > determinant) return std::nullopt;
    return ray.At(engine::Dot(edge2, q) / determinant);
}

std::vector<Vec3> SkinnedCollisionHelper::SkinVertices() const {
    const engine::MeshData& mesh = m_mesh->data();
    std::vector<engine::Mat4> meshToWorld;
    // The bind pose takes a vertex from mesh space into the bone's space, and the bone's matrix
    // takes it on into the world. Each product is built once here and shared by all vertices.
    for (std::size_t bone = 0; bone < mesh.bindPoses.size(); ++bone)
        meshToWorld.push_back(m_bones[bone]->localToWorld() * mesh.bindPoses[bone]);

    std::vector<Vec3> skinned(mesh.vertices.size());
    for (std::size_t vertex = 0; vertex < mesh.boneWeights.size(); ++vertex) {
        const auto& [bones, weights] = mesh.boneWeights[vertex];
        // An exporter may leave a zero between two real influences, so each slot is read.
        for (int i = 0; i < BoneWeight::MAX_BONES; ++i) {
            if (weights[i] == 0) continue;
            skinned[vertex] += Vec3(meshToWorld[bones[i]] * engine::Vec4(mesh.vertices[vertex], 1)) * weights[i];
        }
    }
    return skinned;
}

engine::Transform* SkinnedCollisionHelper::HeaviestBone(std::span<const std::uint32_t> corners) const {
    std::vector<float> sums(m_bones.size());
    for (const std::uint32_t corner : corners) {
        const auto& [bones, weights] = m_mesh->data().boneWeights[corner];
        // Adds up each bone's share over the three corners: 0.6, 0.5 and 0.2 make 1.3 for one
        // bone, so another with 0.4, 0.5 and 0.8 wins with 1.7.
        for (int i = 0; i < BoneWeight::MAX_BONES; ++i) sums[bones[i]] += weights[i];
    }
    // On a tie the bone with the lowest index wins.
    return m_bones[std::ranges::max_element(sums) - sums.begin()];
}

}  // namespace bmor
