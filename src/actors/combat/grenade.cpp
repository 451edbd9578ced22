/*
 * Carries a hand grenade from the hand to its blast. The pin and the release are separate:
 * `PullPin` starts the fuse, while `Throw` or `Drop` frees the body, so a grenade can also go off
 * in the hand. When the fuse has burnt, `OnUpdate` sets off the blast, reports it and destroys the
 * object.
 */
#include "actors/combat/grenade.h"

#include <utility>
#include "core/app.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "level/level_desc.h"
#include "level/level_states.h"

namespace {

constexpr float DROP_STRENGTH = 0.1F;

}  // namespace

void Grenade::OnCreate() {
    ks::Grenade::OnCreate();
    m_rigidbody = GetComponentInChildren<engine::RigidBody>();
    // Physics must not move the grenade while the hand carries it; `Release` lifts this.
    if (m_rigidbody) m_rigidbody->setKinematic(true);
}

void Grenade::SetLightProbeAnchor(engine::Transform* anchor) {
    if (auto* renderer = GetComponentInChildren<engine::Renderer>()) renderer->_ProbeAnchor = anchor;
}

void Grenade::Throw() { Release(1); }

void Grenade::Drop() { Release(DROP_STRENGTH); }

void Grenade::Release(float strength) {
    // Only the first release counts, so a `Drop` after a `Throw` changes nothing.
    if (std::exchange(m_thrown, true)) return;
    if (m_rigidbody) {
        m_rigidbody->setKinematic(false);
        // Away from any run, as in the showroom, it is thrown straight ahead.
        const engine::Vec3 ahead = App::LStates() ? App::LStates()->Player_Direction : engine::FORWARD;
        // The throw is authored relative to the run and is turned to face along it; the spin is
        // already in the world's axes.
        m_rigidbody->AddImpulse(engine::LookRotation(ahead) * _ThrowImpulse * strength);
        m_rigidbody->AddTorqueImpulse(_TorqueImpulse * strength);
    }
    if (LevelDesc* level = App::currentLevel()) level->AddLightProbeObject(&gameObject(), false);
}

void Grenade::OnUpdate() {
    if (!m_pinPulled || !BurnFuse()) return;
    // The body may sit on a child that has flown away from this object, so the blast follows the
    // body.
    const engine::Vec3 center = (m_rigidbody ? m_rigidbody->transform() : transform()).position();
    const int kills = Detonate(center, DAMAGE_MULTIPLIER, KillKind::Grenade);
    if (App::LStates()) App::LStates()->SetMaxExplodedZombies(kills);
    // The handler is a member, so it must be called before the object is destroyed.
    if (m_explosionHandler) m_explosionHandler(_ExplosionLightDuration);
    engine::DestroyNow(&gameObject());
}

void Grenade::OnDestroy() {
    // A grenade that never left the hand was not handed to the level, so there is nothing to take
    // back.
    if (m_thrown && App::currentLevel()) App::currentLevel()->RemoveLightProbeObject(&gameObject());
}
