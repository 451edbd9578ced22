#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace ks {

/// A capsule that kicks away the rigid bodies which enter it as a trigger. Without an impulse it does nothing.
class Kicker : public engine::Component {
public:
    /// Adds the capsule to its object.
    void SetCapsuleColliderParams(float radius, float height, engine::Vec3 center);
    void SetImpulse(float impulse) { m_impulse = impulse; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    float m_impulse = 0;
    engine::Vec3 m_center;
    float m_radius = 0;
};

}  // namespace ks

using Kicker = ks::Kicker;
