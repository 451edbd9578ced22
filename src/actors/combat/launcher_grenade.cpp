/*
 * Pushes the grenade off with a spin and burns its fuse every frame; touching a zombie only cuts
 * the fuse, so the burst itself always comes from `OnUpdate`.
 */
#include "actors/combat/launcher_grenade.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

void LauncherGrenade::Throw(engine::Vec3 direction, float impulse) {
    auto* body = GetComponent<engine::RigidBody>();
    if (!body) return;
    body->AddImpulse(direction * impulse);
    body->AddTorqueImpulse(_TorqueImpulse);
}

void LauncherGrenade::OnUpdate() {
    if (!BurnFuse()) return;
    // The burst needs this object's position, so it comes before `DestroyNow`.
    Detonate(transform().position(), DAMAGE_MULTIPLIER, KillKind::Weapon);
    engine::DestroyNow(&gameObject());
}

void LauncherGrenade::OnCollisionEnter(const engine::Collision& collision) {
    if (ks::Layers::enemies().Has(collision.collider.gameObject().layer())) CutFuse();
}
