/*
 * Flies a launched stake and fixes it in the zombie that it hits. `Launch` starts the flight and
 * its clock, `OnUpdate` keeps the stake pointing along its velocity, and `OnTriggerEnter` decides
 * between destroying it, letting it fly on and `Pierce`. `m_sticked` ends all of that: once it is
 * set, neither callback does anything more.
 */
#include "actors/combat/stake.h"

#include "actors/zombie/zombie_animated.h"
#include "core/app.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "level/level_states.h"

namespace {

using engine::Vec3;

constexpr float RAY_LEAD = 2;       // the stake may be well inside the body by the time that it is reported
constexpr float PROTRUSION = 0.4F;  // of its length, from the wound back to its middle

float LengthOf(const engine::Collider& collider) {
    const engine::ColliderShape shape = collider.shape();
    // The radius counts at both ends: a half size of 0.4 with a radius of 0.1 makes a length of 1.
    return 2 * (shape.halfSize.z + shape.radius);
}

}  // namespace

void Stake::OnCreate() { m_rigidbody = GetComponent<engine::RigidBody>(); }

void Stake::Launch(Vec3 direction, float impulse, float damage) {
    if (!m_rigidbody) return;
    m_damage = damage;
    m_launchTime = App::gameTime();
    m_rigidbody->AddImpulse(direction * impulse);
    gameObject().AddComponent<engine::ConstantForce>()._Force = engine::UP * _UpForce;
}

void Stake::OnUpdate() {
    if (m_sticked) return;
    if (m_rigidbody) transform().LookAt(transform().position() + m_rigidbody->velocity());
    // A stuck stake has already returned above, so this timeout ends only those still in flight.
    if (App::gameTime() > m_launchTime + DESTROY_TIME) engine::Destroy(&gameObject());
}

void Stake::OnTriggerEnter(engine::Collider& other) {
    if (m_sticked) return;
    if (!ks::Layers::enemies().Has(other.gameObject().layer())) return engine::DestroyNow(&gameObject());
    // Only a body that can be hit where its bones pose it takes a stake.
    if (!other.GetComponentInChildren<engine::SkinnedMeshRenderer>()) return;
    if (auto* zombie = other.GetComponent<Zombie_Animated>()) Pierce(*zombie);
}

void Stake::Pierce(Zombie_Animated& zombie) {
    const float length = LengthOf(*GetComponent<engine::Collider>());
    const Vec3 direction = engine::Normalize(m_rigidbody->velocity());
    // The ray starts 2 metres back along the flight, so that it meets the skin from outside even
    // when the stake is already in the body.
    const auto hit = zombie.Raycast({transform().position() - direction * RAY_LEAD, direction});
    // When the ray misses, the wound is assumed half a stake's length in front of the chest.
    const Vec3 wound = hit ? hit->point : zombie.chestPosition() - direction * (length / 2);

    // Has to follow the reads of length and velocity above, because it destroys the collider and
    // the rigid body that they come from.
    Stick();
    // With a length of 1 the middle ends up 0.4 before the wound, and the tip, 0.5 ahead of the
    // middle, 0.1 inside.
    transform().setPosition(wound - direction * (PROTRUSION * length));
    transform().SetParent(hit ? hit->bone.get() : &zombie.chest());
    zombie.AttachGameObject(&gameObject());
    // The damage is dealt whether or not there are level states; only the counting of the kill
    // depends on them.
    if (zombie.HurtWithImpulse(m_damage, direction, _HitImpulse, true) && App::LStates())
        App::LStates()->AddKilledZombie_Weapon(zombie.enemyType());
}

void Stake::Stick() {
    m_sticked = true;
    engine::DestroyNow(GetComponent<engine::ConstantForce>());
    engine::DestroyNow(GetComponent<engine::Collider>());
    engine::DestroyNow(m_rigidbody.get());
    engine::DestroyNow(_TrailRenderer.get());
}
