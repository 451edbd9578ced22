#pragma once

#include "engine/math/vector.h"

namespace engine {

class Collider;

/// The first touch of two colliders, as one of them is told of it.
struct Collision {
    Collider& collider;  ///< The other one.
    Vec3 point;
    Vec3 normal;  ///< From the other one towards the receiver.
};

/// Something that a character controller's move ran into, or landed on.
struct ControllerHit {
    Collider& collider;
    Vec3 point;   ///< Against an upright face, the highest point of the touch.
    Vec3 normal;  ///< Towards the controller.
};

/// What a ray or a cast shape met.
struct RaycastHit {
    Collider* collider = nullptr;  ///< Never null.
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

}  // namespace engine
