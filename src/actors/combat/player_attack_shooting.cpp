/*
 * Fires the weapons and keeps the clips in step with the reload animation. `Shoot` and `Reload`
 * only leave a request. `StartShooting` fires the first round, and an automatic weapon then stays
 * in the `Shooting` state, where `UpdateShooting` times the rest. `DoShoot` takes a round from the
 * clip, learns from the animation which hand fires, shows the shot there and passes it to
 * `ApplyShot`, which chooses between projectile, freezing and direct hit.
 */
#include <cmath>

#include <utility>
#include "actors/combat/launcher_grenade.h"
#include "actors/combat/player_attack.h"
#include "actors/combat/stake.h"
#include "actors/equipment/weapon_model.h"
#include "actors/player/player_animation.h"
#include "actors/player/player_inventory.h"
#include "actors/zombie/enemy.h"
#include "actors/zombie/enemy_search.h"
#include "core/app.h"
#include "core/layers.h"
#include "core/rand.h"
#include "core/render/particles.h"
#include "core/sound/sound.h"
#include "engine/physics/collider.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "level/level_states.h"

namespace {

using engine::Transform;
using engine::Vec3;
using ShootHand = PlayerAnimation::ShootHand;

constexpr float UNAIMED_LINE_LENGTH = 10;
constexpr float FLASH_YAW = 30;       // a flash that points straight away from the camera would hardly show
constexpr float POINT_BLANK = 0.35F;  // the share of its range within which a shotgun bursts a body
constexpr float SPREAD_HEIGHT = 1.6F;
constexpr float SPREAD_DAMAGE = 0.5F;  // the share that those behind the target take

void CountKill(const ks::Enemy& zombie) { App::LStates()->AddKilledZombie_Weapon(zombie.enemyType()); }

/// From the muzzle to the target's head, unnormalised; without a target, along the barrel.
Vec3 LineOfFire(const Transform& muzzle, const ks::Enemy* target) {
    return target ? target->headPosition() - muzzle.position() : muzzle.forward();
}

Vec3 RandomPelletDirection(const Shotgun& shotgun, Vec3 direction) {
    const float angle = ks::Rand::Random(shotgun._ShotgunShootLineAngleMin, shotgun._ShotgunShootLineAngleMax);
    const float roll = 360 * ks::Rand::Value();
    // Read from the right: tilt forward by `angle`, roll that around the forward axis, then turn
    // it to the line of fire. With limits of 2 and 5 the pellets lie between 2 and 5 degrees off
    // the line. The result has unit length, whatever the length of `direction`.
    return engine::LookRotation(direction) * engine::AngleAxis(roll, engine::FORWARD) *
           engine::AngleAxis(angle, engine::UP) * engine::FORWARD;
}

void FreezeAround(ks::Enemy& target, const Freezer& freezer) {
    // The target was chosen a frame ago, and may have died since.
    if (target.Alive()) CountKill(target);
    // A target that has died meanwhile is frozen all the same and remains the centre of the blast,
    // but isn't counted again.
    target.Freeze();
    for (ks::Enemy* zombie : ks::FindLivingEnemies(target.headPosition(), freezer._FreezeRadius)) {
        zombie->Freeze();
        CountKill(*zombie);
    }
    ks::Particles::EmitParticles(freezer._FreezeParticles, target.headPosition());
}

void SpreadShot(const Shotgun& shotgun, const ks::Enemy& target, Vec3 direction, float damage) {
    // The sweep starts at the target, not at the muzzle, and goes on in the shot's direction, so
    // it reaches those behind.
    const engine::Ray spread{target.position() + engine::UP * SPREAD_HEIGHT, direction};
    for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(
             spread, shotgun._ShotgunRayRadius, shotgun._ShotgunRayDistance, ks::Layers::enemies())) {
        auto* zombie = hit.collider->GetComponent<ks::Enemy>();
        if (zombie && zombie->Hurt(damage * SPREAD_DAMAGE, direction, false)) CountKill(*zombie);
    }
}

}  // namespace

bool PlayerAttack::canUseWeapon() const {
    return m_state == State::NoAction && !m_stubWeapon && !App::LStates()->Player_OnFinish;
}

bool PlayerAttack::needsReload() const { return m_inventory->ammoInClip() == 0 && m_inventory->totalAmmo() > 0; }

void PlayerAttack::Shoot() {
    // A shot never displaces a request that is already waiting.
    if (canUseWeapon() && m_doAction == Action::None) m_doAction = Action::Shoot;
}

void PlayerAttack::Reload() {
    const int inClip = m_inventory->ammoInClip();
    // The total includes the rounds in the clip: 12 in the clip out of 12 altogether leave nothing
    // to load.
    if (canUseWeapon() && inClip < m_inventory->clipSize() && inClip < m_inventory->totalAmmo())
        m_doAction = Action::Reload;
}

void PlayerAttack::AnimationEvent_Reload() {
    // Only the left gun sounds, so that a pair is heard once.
    if (const Weapon* weapon = m_weapons[0].model()) ks::Sound::PlayGameSound(weapon->_ReloadSound);
    m_doShowClips = true;
}

void PlayerAttack::UpdateClips() {
    // Dropping comes before showing: if both events arrive between two updates, the clips still
    // end up in the guns.
    if (std::exchange(m_doDropClips, false)) {
        if (const Weapon* weapon = m_weapons[0].model()) ks::Sound::PlayGameSound(weapon->_ClipDropSound);
        for (HeldWeapon& hand : m_weapons) hand.DropClip();
    }
    if (std::exchange(m_doShowClips, false)) {
        for (HeldWeapon& hand : m_weapons) hand.ShowClip();
    }
}

void PlayerAttack::UpdateReloading() {
    // The clip fills only when the animation has ended; until then the rounds are as they were.
    if (m_playerAnimation->onReloading()) return;
    m_inventory->Reload();
    m_state = State::NoAction;
}

void PlayerAttack::StartShooting(bool aimed) {
    // Zero marks a first shot, for which the animation isn't held to the hand of the shot before.
    m_burstLength = 0;
    DoShoot(aimed);
    // This replaces the request just met, and follows the shot because that shot may have emptied
    // the clip.
    m_doAction = needsReload() ? Action::Reload : Action::None;
    if (!m_automatic) return;
    m_state = State::Shooting;
    m_shootingTime = 0;
}

void PlayerAttack::UpdateShooting(float dt, bool aimed) {
    // Set directly, since `Reload` refuses during a burst. A waiting grenade request is kept.
    if (needsReload() && m_doAction == Action::None) m_doAction = Action::Reload;
    // With a target the burst goes on. Without one it still reaches its minimum: at 3, a burst
    // that loses its target after one shot fires two more.
    const bool burstDone = !m_currentTarget && m_burstLength >= m_minBurstLenght;
    if (m_inventory->ammoInClip() == 0 || burstDone || m_missedEmeny) {
        m_state = State::NoAction;
        return;
    }
    m_shootingTime += dt;
    if (m_shootingTime <= m_shootDelta) return;
    // The remainder is carried over to keep the rate: with 0.125 s between shots and frames of
    // 0.05 s, the third frame reaches 0.15, fires, and leaves 0.025. A frame fires one round at
    // most.
    m_shootingTime -= m_shootDelta;
    DoShoot(aimed);
}

void PlayerAttack::DoShoot(bool aimed) {
    if (!m_inventory->GetAmmoFromClip()) {
        const Weapon* weapon = m_weapons[0].model();
        if (m_inventory->totalAmmo() > 0) {
            Reload();
        } else if (weapon) {
            ks::Sound::PlayGameSound(weapon->_EmptySound);
        }
        return;
    }
    // Guns that are still turning hit nobody directly; their shot follows the barrel.
    ks::Enemy* target = aimed ? m_currentTarget.get() : nullptr;
    // A burst stays in the hand that began it.
    const ShootHand side = m_playerAnimation->Shoot(PreferredHand(target), m_burstLength > 0);
    if (side == ShootHand::None) return;
    ++m_burstLength;

    HeldWeapon& hand = m_weapons[side == ShootHand::Left ? 0 : 1];
    if (!hand.model()) return;
    CreateShootLines(hand, target);
    hand.ShowShot(m_currentAimAngle < FLASH_YAW ? m_currentAimAngleV + FLASH_YAW : 0);
    ApplyShot(hand, target);
}

// `None` leaves the choice to the animation.
ShootHand PlayerAttack::PreferredHand(const ks::Enemy* target) const {
    if (!target) return ShootHand::None;
    const Vec3 ahead = App::LStates()->Player_Direction;
    const Vec3 offset = engine::Flat(target->position() - transform().position());
    const float distance = engine::Length(offset);
    if (distance >= _MinPreferHandDistance || engine::Angle(ahead, offset) <= _MinPreferHandAngle)
        return ShootHand::None;

    const bool onRight = engine::Cross(ahead, offset).y >= 0;
    const bool crossOver = distance <= _InvertPreferHandDistance;
    // Take distances of 3 and 1, and a zombie far enough off the way to the right: at 2 m the
    // right hand fires, at 0.5 m the left.
    return onRight != crossOver ? ShootHand::Right : ShootHand::Left;
}

void PlayerAttack::CreateShootLines(const HeldWeapon& hand, const ks::Enemy* target) {
    const Transform* muzzle = hand.model()->_ShootPoint;
    // Without a muzzle no line is drawn, but the shot still counts.
    if (!muzzle) return;
    const Vec3 start = muzzle->position();
    const auto draw = [&](Vec3 direction, float reach) {
        m_shootManager.CreateEffect(ks::ShootEffectManager::EffectParams{start, start + direction * reach, direction});
    };

    const Vec3 line = LineOfFire(*muzzle, target);
    const Shotgun* shotgun = hand.As<Shotgun>();
    // The line to a target is as long as the way to its head, so a reach of 1 ends there. Along
    // the barrel it has unit length and needs a real distance.
    if (!shotgun) return draw(line, target ? 1 : UNAIMED_LINE_LENGTH);
    for (int i = 0; i < shotgun->_ShotgunShootLineCount; ++i)
        draw(RandomPelletDirection(*shotgun, line), UNAIMED_LINE_LENGTH);
}

void PlayerAttack::ApplyShot(HeldWeapon& hand, ks::Enemy* target) {
    if (const auto* launcher = hand.As<GrenadeLauncher>()) return LaunchGrenade(*launcher);
    if (const auto* stakeGun = hand.As<StakeGun>()) {
        // A last round belongs to the other hand.
        if (m_inventory->ammoInClip() <= 1) hand.ShowLoaded(false);
        return LaunchStake(*stakeGun, target);
    }
    // The projectiles above fly without a target; a bullet or the freezer needs one, so an unaimed
    // shot only shows its lines.
    if (!target) return;
    if (const auto* freezer = hand.As<Freezer>()) return FreezeAround(*target, *freezer);
    HitWithBullet(*target, hand.As<Shotgun>());
}

void PlayerAttack::LaunchGrenade(const GrenadeLauncher& launcher) {
    if (!launcher._Grenade || !launcher._ShootPoint) return;
    const Transform& muzzle = *launcher._ShootPoint;
    LauncherGrenade& grenade = engine::Instantiate(*launcher._Grenade, muzzle.position(), muzzle.rotation());
    // Registered so that `ManualDestroy` can remove a grenade that is still in flight.
    KeepThrown(grenade);
    if (auto* lift = grenade.GetComponent<engine::ConstantForce>()) lift->_Force = engine::UP * launcher._UpForce;
    grenade.Throw(engine::Normalize(LineOfFire(muzzle, m_currentTarget)), launcher._ShotImpulse);
}

void PlayerAttack::LaunchStake(const StakeGun& stakeGun, const ks::Enemy* target) const {
    if (!stakeGun._Stake || !stakeGun._ShootPoint) return;
    const Transform& muzzle = *stakeGun._ShootPoint;
    engine::Instantiate(*stakeGun._Stake, muzzle.position(), muzzle.rotation())
        .Launch(engine::Normalize(LineOfFire(muzzle, target)), stakeGun._ShotImpulse, m_damage);
}

void PlayerAttack::HitWithBullet(ks::Enemy& target, const Shotgun* shotgun) const {
    const Vec3 offset = target.position() - transform().position();
    const Vec3 direction = engine::Normalize(offset);
    // Fat zombies take neither headshots nor the bursting of the body, only plain damage.
    const bool frail = target.enemyType() != ks::EnemyType::Fat;

    // The target may have died since it was chosen, and a dead one must not count as a headshot.
    // An accuracy of 0.3 makes about three shots in ten a headshot.
    if (frail && target.Alive() && ks::Rand::Value() < m_headshotProbability) {
        target.HeadShot();
        App::LStates()->AddKilledZombie_Headshot(target.enemyType());
    } else {
        // A shotgun with a range of 10 bursts bodies up to 3.5 away.
        const bool fragment = frail && shotgun && engine::Length(offset) <= POINT_BLANK * m_attackDistance;
        if (target.Hurt(m_damage, direction, fragment)) CountKill(target);
    }
    // The spread follows a headshot too. With a damage of 40, those it reaches take 20 each.
    if (shotgun) SpreadShot(*shotgun, target, direction, m_damage);
}
