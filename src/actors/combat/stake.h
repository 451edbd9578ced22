#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
class TrailRenderer;
}  // namespace engine
namespace ks {
class Zombie_Animated;
}

/// The stake gun's stake: a body with a trigger along +z. It sticks in the bone of the zombie that it hits, which then
/// owns it; anything else that it touches destroys it.
class Stake : public engine::Component {
public:
    float _HitImpulse = 0;  ///< Knocks the zombie back.
    float _UpForce = 0;     ///< Lifts it all through its flight.
    engine::Ref<engine::TrailRenderer> _TrailRenderer;
    AUTHORED_FIELDS(_HitImpulse, _UpForce, _TrailRenderer)

    void Launch(engine::Vec3 direction, float impulse, float damage);

    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    /// Seconds after which one that hit nothing is given up.
    static constexpr float DESTROY_TIME = 7;

    void Pierce(ks::Zombie_Animated& zombie);
    void Stick();

    engine::Ref<engine::RigidBody> m_rigidbody;
    float m_damage = 0;
    float m_launchTime = 0;
    bool m_sticked = false;
};
