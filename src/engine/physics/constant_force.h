#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// Pushes its object's `RigidBody` in every physics step.
class ConstantForce : public Component {
public:
    Vec3 _Force;  ///< Newtons, in world space.
    AUTHORED_FIELDS(_Force)

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
