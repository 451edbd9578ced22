/*
 * Gives its object a capsule and pushes a rigid body once as it enters, with a direction taken
 * from a cast of that capsule along the body's velocity.
 */
#include "actors/player/kicker.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace ks {

void Kicker::SetCapsuleColliderParams(float radius, float height, engine::Vec3 center) {
    auto& capsule = gameObject().AddComponent<engine::CapsuleCollider>();
    capsule.setRadius(radius);
    capsule.setHeight(height);
    capsule.setCenter(center);
    // Kept for the cast in OnTriggerEnter, which needs the same shape.
    m_center = center;
    m_radius = radius;
}

void Kicker::OnTriggerEnter(engine::Collider& other) {
    engine::RigidBody* body = other.attachedRigidBody();
    if (m_impulse <= 0 || !body) return;
    const engine::Vec3 origin = transform().position();
    const auto hit = engine::Physics::CapsuleCast(origin - m_center, origin + m_center, m_radius, body->velocity());
    // A hit normal faces back towards the capsule, hence the minus. Without a hit, the push runs
    // from the capsule's centre to the body's centre of mass.
    const engine::Vec3 away = hit ? -hit->normal : engine::Normalize(body->worldCenterOfMass() - (origin + m_center));
    body->AddImpulse(away * m_impulse);
}

}  // namespace ks
