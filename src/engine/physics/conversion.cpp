#include "engine/physics/conversion.h"

#include "engine/physics/character_controller.h"

namespace engine {

btTransform PoseOf(const Transform& transform) {
    const Quat q = transform.rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(transform.position()));
}

btTransform PoseOf(const Collider& collider) {
    btTransform pose = PoseOf(collider.transform());
    const btVector3 center = ToBullet(collider.center() * collider.transform().worldScale());
    if (!dynamic_cast<const CharacterController*>(&collider)) return btTransform(pose.getBasis(), pose * center);

    // A controller turns with its object but does not lean, or a roll would lift its feet off the ground.
    const btVector3 forward = pose.getBasis().getColumn(2);
    pose.setRotation(btQuaternion({0, 1, 0}, btAtan2(forward.x(), forward.z())));
    return btTransform(btMatrix3x3::getIdentity(), pose * center);
}

geometry::Solid SolidOf(const ColliderShape& shape, const btTransform& pose) {
    const btVector3 halfSize = ToBullet(shape.halfSize);
    if (shape.radius > 0) return geometry::Capsule{pose * -halfSize, pose * halfSize, shape.radius};
    return geometry::Box{pose, halfSize};
}

}  // namespace engine
