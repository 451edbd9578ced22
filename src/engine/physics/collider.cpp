/*
 * Turns the authored measures of colliders into world-sized shapes and answers geometric questions
 * from them. A `ColliderProxy` stands for the collider in the simulation from `OnEnable` to
 * `OnDisable`; setters merely mark it stale. `bounds` and `ClosestPoint` work out the solid
 * afresh, so they need no proxy.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_proxy.h"
#include "engine/physics/conversion.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace engine {

Collider::Collider() = default;
// Defined here, where `ColliderProxy` is a complete type, as the `unique_ptr` needs to delete it.
Collider::~Collider() = default;

Bounds Collider::bounds() const {
    const geometry::Extent extent = geometry::ExtentOf(SolidOf(*this));
    return {FromBullet(extent.min), FromBullet(extent.max)};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const geometry::Separation nearest = geometry::Separate(geometry::Point(ToBullet(point)), SolidOf(*this));
    return nearest.distance > 0 ? FromBullet(nearest.point) : point;
}

RigidBody* Collider::attachedRigidBody() const { return gameObject().GetComponentInParent<RigidBody>(); }

void Collider::OnEnable() { m_proxy = std::make_unique<ColliderProxy>(*this); }

void Collider::OnDisable() { m_proxy.reset(); }

// Made positive, so that mirrored objects keep positive sizes.
Vec3 Collider::scale() const { return glm::abs(transform().worldScale()); }

void Collider::MarkChanged() {
    if (m_proxy) m_proxy->MarkStale();
}

ColliderShape BoxCollider::shape() const { return {glm::abs(_Size) * scale() / 2.0F}; }

ColliderShape SphereCollider::shape() const {
    const Vec3 stretch = scale();
    return {.radius = _Radius * std::max({stretch.x, stretch.y, stretch.z})};
}

ColliderShape CapsuleCollider::shape() const {
    const Vec3 stretch = scale();
    const int axis = static_cast<int>(_Axis);
    // The two axes across: for Y (1) these are Z (2) and X (0). The larger stretch wins, as the
    // section stays round.
    ColliderShape shape{.radius = _Radius * std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3])};
    shape.halfSize[axis] = std::max(_Height * stretch[axis] / 2 - shape.radius, 0.0F);
    return shape;
}

}  // namespace engine
