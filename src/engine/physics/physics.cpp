/*
 * Answers casts and overlap tests in two stages: PhysicsWorld finds the solids whose extents may
 * touch the query, and an exact geometric test then decides on each. Rays and spheres are capsules
 * whose ends coincide, a ray having radius 0, so every cast runs through CastAll. The single-hit
 * forms take the front of its sorted list. Layer and gravity calls pass straight on to the world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/conversion.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// Starting inside, a ray meets nothing, and a shape meets the solid unless it merely grazes it on its way.
std::optional<geometry::Impact> Cast(const geometry::Capsule& capsule, const btVector3& direction, btScalar length,
                                     const geometry::Solid& solid) {
    const geometry::Separation start = geometry::Separate(capsule, solid);
    // The limit scales with the shape: at radius 0.5 a start distance of -0.3 is still swept,
    // while -0.6 counts as an immediate hit. For a ray the limit is 0, so a negative distance
    // means that it starts inside.
    if (start.distance >= -capsule.radius) return geometry::Sweep(capsule, direction, length, solid);
    if (capsule.radius == 0) return std::nullopt;
    // Travel 0 sorts this hit ahead of those farther along, and the normal simply opposes the
    // motion.
    return geometry::Impact{0, start.point, -direction};
}

std::vector<RaycastHit> CastAll(const geometry::Capsule& capsule, Vec3 along, float maxDistance, LayerMask mask) {
    // A zero direction can't be normalized. Negating the comparison turns away NaN as well.
    if (!(LengthSquared(along) > 0)) return {};
    const btVector3 direction = ToBullet(along).normalized();
    // The cap keeps an infinite maxDistance from turning the extent below into infinities, or into
    // NaN where a component of the direction is 0.
    const btScalar length = std::min(maxDistance, Physics::FAR);
    geometry::Extent swept = geometry::ExtentOf(capsule);
    // Covers the start, the end and all between: an x range of -1 to 1 moved by 5 becomes -1 to 6.
    swept.min.setMin(swept.min + direction * length);
    swept.max.setMax(swept.max + direction * length);

    std::vector<RaycastHit> hits;
    for (const ColliderProxy* proxy : PhysicsWorld::Instance().FindSolids(swept, mask)) {
        if (const auto impact = Cast(capsule, direction, length, proxy->solid())) {
            hits.push_back({&proxy->collider(), FromBullet(impact->point), FromBullet(impact->normal),
                            static_cast<float>(impact->travel)});
        }
    }
    // The solids come oldest first, and a stable sort keeps that order among equal distances, such
    // as several hits at 0.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    return SphereCast(ray, 0, maxDistance, mask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    return CastAll(geometry::Point(ToBullet(ray.origin)), ray.direction, maxDistance, mask);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
    return CapsuleCast(ray.origin, ray.origin, radius, ray.direction, maxDistance, mask);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
    return CastAll({ToBullet(ray.origin), ToBullet(ray.origin), radius}, ray.direction, maxDistance, mask);
}

std::optional<RaycastHit> Physics::CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float maxDistance,
                                               LayerMask mask) {
    const std::vector<RaycastHit> hits = CastAll({ToBullet(a), ToBullet(b), radius}, direction, maxDistance, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    const geometry::Capsule sphere{ToBullet(center), ToBullet(center), radius};
    std::vector<Collider*> found;
    for (const ColliderProxy* proxy : PhysicsWorld::Instance().FindSolids(geometry::ExtentOf(sphere), mask)) {
        // Extents are boxes, so a solid near a corner of the sphere's box can be found without
        // touching the sphere.
        if (geometry::Overlap(sphere, proxy->solid())) found.push_back(&proxy->collider());
    }
    return found;
}

bool Physics::LayersCollide(int first, int second) {
    // One row is enough, since both rows of a pair are written together.
    return PhysicsWorld::Instance().settings().LayersMetBy(first).Has(second);
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    PhysicsWorld::Instance().SetLayersCollide(first, second, collide);
}

Vec3 Physics::gravity() { return PhysicsWorld::Instance().settings().gravity(); }

void Physics::Simulate(float seconds) { PhysicsWorld::Instance().Simulate(seconds); }

}  // namespace engine
