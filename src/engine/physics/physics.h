#pragma once

#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/physics/collision.h"
#include "engine/scene/layers.h"

namespace engine {

/// Queries on the colliders in play, and the settings that start from content/Engine/Physics.json.
/// Queries see every move and activation at once, skip triggers, and take directions of any length.
/// A ray ignores a collider that it starts in; a cast shape ignores one that it only grazes at the start.
class Physics {
public:
    static constexpr float FAR = 10'000;

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = FAR, LayerMask mask = ALL_LAYERS);
    /// One hit for each collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = FAR, LayerMask mask = ALL_LAYERS);
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = FAR,
                                                LayerMask mask = ALL_LAYERS);
    /// One hit for each collider, nearest first, those that the sphere starts in included.
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = FAR,
                                                 LayerMask mask = ALL_LAYERS);
    /// `a` and `b` are the centres of the capsule's two round ends.
    static std::optional<RaycastHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float maxDistance = FAR,
                                                 LayerMask mask = ALL_LAYERS);
    /// In the order in which they came into play.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = ALL_LAYERS);

    /// Layer numbers count modulo 32.
    static bool LayersCollide(int first, int second);
    static void SetLayersCollide(int first, int second, bool collide);
    static Vec3 gravity();

    /// The frame loop's step: runs the fixed steps that `seconds` more of game time make due, with their callbacks.
    static void Simulate(float seconds);
};

}  // namespace engine
