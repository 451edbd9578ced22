/*
 * Applies damage and carries out each way of dying: falling, being knocked down, losing the head,
 * freezing and going to pieces. The damage methods lower m_health and pick a death state; SetState
 * then calls back into OnDie, which uses m_alive to run once per life and deals with the capsule
 * and the hat. Burst and Shatter scatter the pieces first, then change the state, and take the
 * body out of the physics last. Pieces and blood are spawned through the sector manager, and
 * without one they are left out.
 */
#include "actors/zombie/zombie_animated.h"
#include "core/layers.h"
#include "core/rand.h"
#include "core/render/particles.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "level/sector_manager_interface.h"

namespace ks {
namespace {

using engine::GameObject;
using engine::RigidBody;
using engine::Vec3;

const Vec3 WOUND_OFFSET{0, 1.4F, 0};  // from the feet to where blood and pieces start
constexpr float PIECE_SPREAD = 15;    // degrees about each axis
constexpr float PIECE_SPIN = 0.05F;   // torque for each unit of impulse
constexpr float HAT_BLOWN_OFF = 10;   // how much harder than it falls

// The braces fix the order of the draws.
Vec3 RandomVector() { return Vec3{Rand::Value(), Rand::Value(), Rand::Value()}; }

Vec3 RandomHatDirection(float rise) {
    return engine::Normalize(Vec3{Rand::Value() - 0.5F, rise, Rand::Value() - 0.5F});
}

/// Roughly along the hit, or anywhere upwards without one.
Vec3 RandomPieceDirection(Vec3 hit) {
    // Shifts the draw so that x and z lie between -0.5 and 0.5 and y between 0.5 and 1.5: a draw
    // of (0.5, 0.5, 0.5) gives (0, 1, 0), straight up.
    if (hit == Vec3()) return RandomVector() + Vec3(-0.5F, 0.5F, -0.5F);
    return engine::Euler(Rand::Vector_2S() * PIECE_SPREAD) * hit;
}

}  // namespace

// Returns true only for the hit that kills; a hit on a corpse returns false.
bool Zombie_Animated::Hurt(float amount, Vec3 direction, bool fragmentOnDeath, bool showBlood) {
    if (amount <= 0 || !m_alive) return false;
    m_health -= amount;
    if (showBlood) EmitHurtParticles(direction);
    if (m_health > 0) {
        m_zombieAnimation.Hurt();
        return false;
    }
    if (fragmentOnDeath) {
        Burst();
        // Has to follow Burst, because entering Dead_Expode silences the voice.
        m_voice.PlaySound(SoundType::Burst);
    } else {
        SetState(State::Die);
    }
    return true;
}

bool Zombie_Animated::HurtWithImpulse(float amount, Vec3 direction, float impulse, bool knockDown) {
    if (amount <= 0 || !m_alive) return false;
    m_health -= amount;
    EmitHurtParticles(direction);
    // The push is given to survivors too. For a knock-down it supplies the speed that keeps the
    // body in Dead_KnockDown until it comes to rest.
    m_rigidBody->AddImpulse(direction * impulse);
    if (m_health > 0) {
        m_zombieAnimation.Hurt();
        return false;
    }
    SetState(knockDown ? State::Dead_KnockDown : State::Die);
    return true;
}

bool Zombie_Animated::Explode(float amount, Vec3 direction) {
    // Unlike the other kinds of damage this one also reaches corpses, as long as they are not yet
    // in pieces.
    if (amount <= 0 || m_state == State::Dead_Expode || m_state == State::FrozenBroken) return false;
    m_health -= _ExplosionDamageMultiplier * amount;

    const bool frozen = m_state == State::Frozen;
    // The body bursts once health has gone as far below zero as _Health is above it. With _Health
    // 100, a multiplier of 2 and 80 health left, an amount of 60 gives -40 and an ordinary fall,
    // while 90 gives -100 and a burst. A corpse keeps its negative health, so further explosions
    // add up.
    if (frozen || m_health <= -static_cast<float>(_Health)) {
        if (!frozen) Particles::EmitParticles(_ExplodeParticles, Pos() + WOUND_OFFSET);
        Burst();
        return true;
    }
    EmitHurtParticles(direction);
    if (m_health > 0) {
        m_zombieAnimation.Hurt();
        return false;
    }
    // A corpse that holds together stays down, rather than standing up to fall again.
    if (m_alive) {
        Face(-direction);
        SetState(State::Die);
    }
    return true;
}

void Zombie_Animated::HeadShot() {
    if (!m_alive) return;
    // The list is empty when no headless body could be set up; the zombie then keeps its head but
    // dies all the same.
    if (!m_noHeadBones.empty()) {
        m_skinnedRenderer->_Mesh = _NoHeadMesh;
        // Mesh and bones have to change together, since the list is ordered for that one mesh.
        m_skinnedRenderer->_Bones = m_noHeadBones;
    }
    if (m_head) ScatterHead();
    m_health = 0;
    SetState(State::Die_HeadShot);
}

void Zombie_Animated::Freeze() {
    m_health = 0;
    if (_FrozenMaterial && m_skinnedRenderer) m_skinnedRenderer->setSharedMaterial(_FrozenMaterial);
    if (_FrozenMaterial && m_hatRenderer) m_hatRenderer->setSharedMaterial(_FrozenMaterial);
    if (_FrozenShadowMaterial && m_shadowDecalRenderer) m_shadowDecalRenderer->setSharedMaterial(_FrozenShadowMaterial);
    if (m_fireEffect) m_fireEffect->SetActive(false);
    SetState(State::Frozen);
}

void Zombie_Animated::OnDie(State state) {
    // A corpse that is later frozen or blown up passes here again, and its capsule and hat have
    // been dealt with.
    if (!m_alive) return;
    m_alive = false;
    m_rigidBody->setAngularVelocity({});
    if (m_capsuleCollider) LayBodyDown(state);
    // A frozen zombie keeps its hat on until Shatter knocks it off.
    if (state == State::Frozen) return;
    if (state == State::Die_HeadShot) {
        BlowHatOff(RandomHatDirection(0.4F));
    } else {
        LetHatFall();
    }
}

void Zombie_Animated::LayBodyDown(State death) {
    if (death == State::Frozen) {
        // The runner goes through a frozen fat zombie as through any other.
        if (isFat()) gameObject().setLayer(Layers::enemy());
    } else if (isFat()) {
        RemoveBody();
    } else {
        // Half the height around a centre at half the height keeps the bottom in place: a capsule
        // 2 high centred at 1 spans 0 to 2, and afterwards, 1 high centred at 0.5, it spans 0 to
        // 1.
        m_capsuleCollider->setHeight(m_initialCapsuleColliderHeight / 2);
        m_capsuleCollider->setCenter(m_deadCapsuleColliderCenter);
    }
}

void Zombie_Animated::RemoveBody() {
    if (!m_capsuleCollider) return;  // without a capsule the body is left as it is
    // Without its capsule a body still moved by physics would drop through the floor.
    m_rigidBody->setKinematic(true);
    m_capsuleCollider->setEnabled(false);
}

void Zombie_Animated::EmitHurtParticles(Vec3 direction) const {
    // Moved back against the hit, so the particles appear on the side it came from.
    Particles::EmitParticles(_HurtParticles, Pos() + WOUND_OFFSET - direction * _HurtParticlesApartDistance);
}

void Zombie_Animated::ScatterHead() {
    Particles::EmitParticles(_HeadShotParticles, headPosition());
    if (!m_sectorManager) return;
    for (const Prefab& prefab : _HeadShotPieces) {
        const GameObject* piece = prefab ? m_sectorManager->Spawn(prefab, headPosition(), {}) : nullptr;
        auto* body = piece ? piece->GetComponent<RigidBody>() : nullptr;
        if (!body) continue;
        // The sideways parts lie between -0.5 and 0.5 and the upward part between 1 and 1.5, so
        // the pieces fly mostly up.
        const Vec3 impulse = (RandomVector() * Vec3(1, 0.5F, 1) + Vec3(-0.5F, 1, -0.5F)) * _HeadShotPiecesImpulse;
        body->AddImpulse(impulse);
        body->AddTorqueImpulse(impulse);
    }
}

// With a _HatImpulse of 2 a falling hat gets a push of 2 and a torque of 0.2, while one blown off
// gets 20 and 2.
void Zombie_Animated::LetHatFall() { DropHat(RandomHatDirection(0.1F), _HatImpulse, _HatImpulse * 0.1F); }

void Zombie_Animated::BlowHatOff(Vec3 direction) { DropHat(direction, _HatImpulse * HAT_BLOWN_OFF, _HatImpulse); }

void Zombie_Animated::DropHat(Vec3 direction, float impulse, float torque) {
    if (!m_hat) return;
    // A hat without a parent counts as loose: ResetHat puts it back on the head and OnDestroy
    // destroys it separately.
    m_hat->SetParent(nullptr);
    auto* body = m_hat->GetComponent<RigidBody>();
    if (!body) return;
    // A kinematic body ignores impulses, so this has to come before them.
    body->setKinematic(false);
    if (auto* collider = m_hat->GetComponent<engine::Collider>()) collider->setEnabled(true);
    body->AddImpulse(direction * impulse);
    body->AddTorqueImpulse(Rand::Vector_2S() * torque);
}

void Zombie_Animated::Burst() {
    Fragmentate({}, _ExplodePiecesImpulse, true);
    SetState(State::Dead_Expode);
    // Comes last because OnDie may just have laid the capsule down still enabled, and a body in
    // pieces must not block anything.
    RemoveBody();
}

void Zombie_Animated::Shatter(Vec3 from) {
    const Vec3 direction = engine::Normalize(Pos() - from);
    // Done before Fragmentate, which lets a hat fall only if it still has a parent, so this one is
    // not dropped a second time.
    BlowHatOff(direction);
    Fragmentate(direction, _FrozenPiecesImpulse, false);
    SetState(State::FrozenBroken);
    RemoveBody();
}

void Zombie_Animated::Fragmentate(Vec3 direction, float impulse, bool bloodDecal) {
    if (!m_sectorManager) return;
    if (m_skinnedRenderer) m_skinnedRenderer->setEnabled(false);
    ScatterPieces(direction, impulse);
    if (m_hat && m_hat->parent()) LetHatFall();
    if (bloodDecal) SpawnBlood(_BloodDecal, Pos());

    for (GameObject* stuck : m_objectsToDestroy) {
        // Only hidden here; Deactivate destroys these objects and empties the list.
        if (stuck) stuck->SetActive(false);
    }
    if (m_fireEffect) m_fireEffect->SetActive(false);
    if (m_shadowDecal) m_shadowDecal->SetActive(false);
}

void Zombie_Animated::ScatterPieces(Vec3 direction, float impulse) {
    for (const Prefab& prefab : _ExplodePieces) {
        if (!prefab) continue;
        const GameObject* piece =
            m_sectorManager->Spawn(prefab, Pos() + WOUND_OFFSET, engine::Euler(RandomVector() * 360.0F));
        if (!piece) continue;
        auto* renderer = piece->GetComponentInChildren<engine::Renderer>();
        // Pieces take the material the body wears at this moment, so those of a frozen zombie look
        // frozen.
        if (renderer && m_skinnedRenderer) renderer->setSharedMaterial(m_skinnedRenderer->sharedMaterial());
        if (auto* body = piece->GetComponent<RigidBody>()) {
            const Vec3 push = RandomPieceDirection(direction) * impulse;
            body->AddImpulse(push);
            body->AddTorqueImpulse(push * PIECE_SPIN);
        }
    }
}

void Zombie_Animated::SpawnBlood(const Prefab& decal, Vec3 source) {
    // A wound too far above or below the known ground leaves no stain, since the stain would lie
    // nowhere near the body.
    if (!decal || !m_sectorManager || std::abs(source.y - m_groundLevel) > MAX_DELTA_SHADOW_DECAL_HEIGHT) return;
    m_sectorManager->Spawn(decal, {source.x, m_groundLevel + SHADOW_DECAL_HEIGHT, source.z},
                           engine::Euler(0, 360 * Rand::Value(), 0));
}

}  // namespace ks
