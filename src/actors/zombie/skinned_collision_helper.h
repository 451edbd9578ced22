#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/geometry.h"

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace bmor {

/// Finds where a ray meets a figure as its bones pose it now. It skins the whole mesh for every test, so it is for rare
/// events. It keeps to the mesh and bones that the renderer had at `Init`.
class SkinnedCollisionHelper {
public:
    struct Hit {
        std::size_t triangle = 0;  ///< The place of its first index in the mesh's index list.
        engine::Vec3 point;
        engine::Ref<engine::Transform> bone;  ///< The one that weighs most on the triangle's corners.
    };

    void Init(const engine::SkinnedMeshRenderer& renderer);

    /// The first triangle of the mesh that faces the ray's line and is crossed by it: not the nearest, and possibly
    /// one behind the origin.
    std::optional<Hit> Raycast(const engine::Ray& ray) const;

    /// Misses triangles that are seen from behind, edge on, or smaller than 0.005 m².
    static std::optional<engine::Vec3> TestIntersection(std::span<const std::uint32_t> triangles, std::size_t first,
                                                        std::span<const engine::Vec3> vertices, const engine::Ray& ray);

private:
    std::vector<engine::Vec3> SkinVertices() const;
    engine::Transform* HeaviestBone(std::span<const std::uint32_t> corners) const;

    engine::Ref<engine::Mesh> m_mesh;
    std::vector<engine::Ref<engine::Transform>> m_bones;
};

}  // namespace bmor
