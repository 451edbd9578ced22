/*
 * Steps the zombie's state machine once per update and reacts to its contacts. A living zombie
 * goes from Idle through TurnToTarget and WalkToTarget to Attack, and AttackFinished then leads
 * back to walking or to another attack. SetState starts the animation and sound of a state on
 * entry, while the Update methods decide when to leave it. The attack is timed by events in its
 * clip: one lands the blow, another ends it. Ground contacts supply the level at which the shadow
 * and the blood are placed.
 */
#include <cmath>

#include <utility>
#include "actors/zombie/zombie_animated.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace ks {
namespace {

using engine::Flat;
using engine::Length;
using engine::Normalize;
using engine::Vec3;

constexpr float REST_SPEED = 0.5F;           // a knocked-down body slower than this has stopped
constexpr float FLYING_BODY_DAMAGE = 10000;  // more than any zombie has
constexpr float MAX_SHADOW_DEPTH = 0.1F;     // a zombie further below the ground is falling
constexpr float MIN_GROUND_NORMAL_Y = 0.5F;  // anything steeper is a wall

// Yaw is 0 along +z and grows towards +x, hence x before z: the direction (1, 0, 0) gives 90.
float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * engine::RAD_TO_DEG; }

}  // namespace

void Zombie_Animated::ManualUpdate(float dt) {
    UpdateState(dt);
    // Reading and clearing the flag together makes one request leave one stain, even if the state
    // lasts for many frames.
    if (std::exchange(m_showBlood, false)) ShowBlood();
    KeepFireUpright();
    UpdateShadow();
}

void Zombie_Animated::SetState(State state) {
    // Entering the current state again does nothing, so clips and sounds do not restart. Repeated
    // blows work only because AttackFinished comes between two Attack states.
    if (state == m_state) return;
    switch (state) {
        case State::Idle: m_zombieAnimation.SetIdlePose(); break;
        case State::TurnToTarget:
            // Face turns the body without touching m_yaw, so the turn has to start from the real
            // heading.
            m_yaw = YawOf(transform().forward());
            m_voice.PlaySound(SoundType::Idle);
            break;
        case State::WalkToTarget: m_zombieAnimation.Walk(); break;
        case State::Attack:
            m_zombieAnimation.Attack();
            m_voice.PlaySound(SoundType::Attack);
            break;
        case State::Die:
        case State::Dead_KnockDown:
            m_zombieAnimation.Die();
            // m_state still holds the old state while OnDie runs, which is why the new one is
            // passed in.
            OnDie(state);
            m_voice.PlaySound(SoundType::Death);
            break;
        case State::Die_HeadShot:
            m_zombieAnimation.Die_HeadShot();
            OnDie(state);
            m_voice.PlaySound(SoundType::Headshot);
            break;
        // A body in pieces is hidden, and a hidden body would still be posed every frame: its clips stop here too.
        case State::Dead_Expode:
        case State::Frozen:
            m_zombieAnimation.Freeze();
            OnDie(state);
            m_voice.PlaySound(SoundType::None);
            break;
        // OnDie is not needed here, since Shatter is called on a Frozen zombie, which has already
        // been through it.
        case State::FrozenBroken: m_voice.PlaySound(SoundType::FrozenBreak); break;
        case State::None:
        case State::AttackFinished:
        case State::Dead: break;
    }
    m_state = state;
}

void Zombie_Animated::UpdateState(float dt) {
    // The turning, walking and attacking steps use m_target without a test, so a living zombie
    // that lost its target must be back in Idle before the switch.
    if (m_alive && !hasTarget()) SetState(State::Idle);
    switch (m_state) {
        case State::Idle: return UpdateIdle();
        case State::TurnToTarget: return UpdateTurn(dt);
        case State::WalkToTarget: return UpdateWalk();
        case State::Attack: return Face(BlowVector());
        case State::AttackFinished: return UpdateAttackFinished();
        case State::Dead_KnockDown: return UpdateKnockDown();
        default: return;
    }
}

void Zombie_Animated::UpdateIdle() {
    // Keeps a waiting body from being spun by whatever bumps into it.
    if (!hasTarget()) return m_rigidBody->setAngularVelocity({});
    if (engine::Distance(Pos(), m_target->position()) <= _ActivationDistance) SetState(State::TurnToTarget);
}

void Zombie_Animated::UpdateTurn(float dt) {
    const float remaining = engine::DeltaAngle(m_yaw, YawOf(m_target->position() - Pos()));
    // The largest turn for this frame. At 90 degrees a second and a dt of 0.1 it is 9, so a
    // heading 20 degrees off closes to 11, then to 2, and the third frame turns the last 2 and
    // starts the walk.
    const float step = _TurnSpeed * dt;
    m_yaw += engine::Clamp(remaining, -step, step);
    transform().setRotation(engine::AngleAxis(m_yaw, engine::UP));
    if (std::abs(remaining) <= step) SetState(State::WalkToTarget);
}

void Zombie_Animated::UpdateWalk() {
    const Vec3 blow = BlowVector();
    if (Length(blow) < _AttackDistance) return SetState(State::Attack);
    Face(blow);
    // Only the horizontal speed is set. The vertical part is carried over, or gravity would be
    // cancelled each frame and the zombie could not fall.
    m_rigidBody->setVelocity(Normalize(Flat(blow)) * _WalkSpeed + engine::UP * m_rigidBody->velocity().y);
}

void Zombie_Animated::UpdateAttackFinished() {
    SetState(engine::Distance(Pos(), m_target->position()) > _AttackDistance ? State::WalkToTarget : State::Attack);
}

void Zombie_Animated::UpdateKnockDown() {
    if (Length(m_rigidBody->velocity()) < REST_SPEED) SetState(State::Dead);
}

void Zombie_Animated::ShowBlood() {
    const bool headShot = m_state == State::Die_HeadShot;
    if (m_head && headShot) SpawnBlood(_HeadShotBloodDecal, headPosition());
    // Halfway between feet and head is about the middle of a fallen body.
    if (m_head && !headShot) SpawnBlood(_BloodDecal, (Pos() + headPosition()) / 2.0F);
    // The blood event also ends the dying state. In other states, such as Frozen, the state is
    // left alone.
    if (headShot || m_state == State::Die) SetState(State::Dead);
}

void Zombie_Animated::UpdateShadow() {
    if (!m_shadowDecal) return;
    // With the ground at 0, a body at -0.2 is 0.2 below it and loses its shadow. A body above the
    // ground keeps it.
    if (m_groundLevel - Pos().y > MAX_SHADOW_DEPTH) return m_shadowDecal->SetActive(false);
    PlaceShadow(m_groundLevel);
}

void Zombie_Animated::PlaceShadow(float groundLevel) {
    // Follows a bone and not the root, because a clip can carry the body away from the root.
    m_shadowDecal->transform().setPosition(Flat(_ShadowBone->position()) +
                                           engine::UP * (groundLevel + SHADOW_DECAL_HEIGHT));
}

void Zombie_Animated::KeepFireUpright() {
    // The fire hangs on the spine and would lean and fall with it.
    if (m_fireEffect) m_fireEffect->transform().setRotation({});
}

Vec3 Zombie_Animated::BlowVector() const { return m_target->position() - (Pos() + engine::UP * _AttackFromHeight); }

void Zombie_Animated::Face(Vec3 direction) { transform().LookAt(Pos() + Flat(direction)); }

// The attack clip is still fading out just after a death, and its events must not bring the body back.
void Zombie_Animated::AnimationEvent_Hit() {
    if (!m_alive || !hasTarget()) return;
    // Measured again when the blow lands, so a target that has moved out of reach since the attack
    // began is missed.
    const Vec3 blow = BlowVector();
    if (Length(blow) <= _AttackDistance) m_target->Hurt(_Damage, Normalize(blow), false);
}

void Zombie_Animated::AnimationEvent_AttackFinished() {
    if (m_alive) SetState(State::AttackFinished);
}

void Zombie_Animated::OnCollisionEnter(const engine::Collision& collision) {
    const int layer = collision.collider.gameObject().layer();
    if (layer == Layers::environment()) {
        TouchGround(collision);
    } else if (layer == Layers::kickable()) {
        Kick(collision);
    } else if (layer == Layers::enemy()) {
        TouchZombie(collision.collider);
    }
}

void Zombie_Animated::OnTriggerEnter(engine::Collider& other) {
    if (m_state == State::Frozen && other.gameObject().layer() == Layers::enemyTrigger())
        Shatter(other.transform().position());
}

void Zombie_Animated::TouchGround(const engine::Collision& collision) {
    // Contact with the ground already known changes nothing. A normal with y of 0.5 belongs to a
    // slope of 60 degrees, the steepest that still counts as ground.
    if (&collision.collider == m_lastCollider || collision.normal.y < MIN_GROUND_NORMAL_Y) return;
    m_lastCollider = &collision.collider;
    m_groundLevel = collision.collider.bounds().max.y;
    if (m_shadowDecal) m_shadowDecal->SetActive(true);
}

void Zombie_Animated::Kick(const engine::Collision& collision) const {
    // The normal points towards the zombie, as it points up from a floor, so its negative pushes
    // the prop away.
    if (engine::RigidBody* prop = collision.collider.attachedRigidBody())
        prop->AddImpulseAtPoint(-collision.normal * _KickImpulse, collision.point);
}

void Zombie_Animated::TouchZombie(const engine::Collider& other) {
    if (m_state == State::Frozen) return Shatter(other.transform().position());
    if (m_state != State::Dead_KnockDown) return;
    // Hurt leads to Die and not to Dead_KnockDown, so a zombie felled this way does not go on to
    // fell others.
    if (auto* zombie = other.GetComponent<Enemy>())
        zombie->Hurt(FLYING_BODY_DAMAGE, Normalize(zombie->Pos() - Pos()), false, false);
}

}  // namespace ks
