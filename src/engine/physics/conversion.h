#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/scene/transform.h"

namespace engine {

// Bullet has no handedness of its own, so nothing is mirrored on the way.

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline Quat FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())};
}

/// Without the scale, which goes into the shapes.
btTransform PoseOf(const Transform& transform);
/// The pose of the collider's centre.
btTransform PoseOf(const Collider& collider);

geometry::Solid SolidOf(const ColliderShape& shape, const btTransform& pose);
inline geometry::Solid SolidOf(const Collider& collider) { return SolidOf(collider.shape(), PoseOf(collider)); }

}  // namespace engine
