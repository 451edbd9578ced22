/*
 * Sets up the runner's two guns and drives the combat frame by frame. `Init` reads the weapon's
 * numbers and adapts to the components on its template. `ManualUpdate` then keeps a fixed order:
 * effects, clips, the current state, the pending action, the worn item, and last the target and
 * the reticle. Because the target comes after the shots, a shot goes at the zombie chosen a frame
 * earlier, the one the guns have been turning to. Once a zombie is recorded as missed, no pending
 * action or item use starts.
 */
#include "actors/combat/player_attack.h"

#include <utility>
#include "account/catalogue/fun_item.h"
#include "actors/combat/aim_reticle.h"
#include "actors/combat/grenade.h"
#include "actors/equipment/weapon_model.h"
#include "actors/equipment/weapon_state.h"
#include "actors/player/player_animation.h"
#include "actors/player/player_inventory.h"
#include "actors/player/player_motor.h"
#include "actors/zombie/enemy.h"
#include "core/app.h"
#include "core/layers.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "level/level_states.h"

namespace {

using engine::Vec3;
using ParamType = ks::WeaponState::ParamType;

constexpr int SHOTS_IN_THE_AIR = 8;          // how many shots' lines can show at once
constexpr float ENEMY_TRIGGER_GIRTH = 2.5F;  // times the runner's radius
// Seconds of running to the nearest zombie's range: the guns come up within the first and go down beyond the second.
constexpr float RAISE_GUNS_TIME = 0.3F;
constexpr float LOWER_GUNS_TIME = 2;

constexpr float Squared(float value) { return value * value; }

}  // namespace

PlayerAttack::PlayerAttack() = default;
PlayerAttack::~PlayerAttack() = default;

void PlayerAttack::OnCreate() {
    m_inventory = GetComponent<PlayerInventory>();
    m_playerAnimation = GetComponent<PlayerAnimation>();
    m_playerMotor = GetComponent<PlayerMotor>();
}

// `OnCreate` must have run, since the running distances depend on the motor's speed. Without a
// template, damage, range and accuracy stay 0.
void PlayerAttack::Init(const ks::WeaponState& weaponState, Weapon* weapon, bool raycastTargets, FunItem* item,
                        Renderer2D* renderer) {
    m_weapons[0].Create(weaponState, HeldWeapon::Side::Left, _LeftWeaponPoint, transform());
    m_weapons[1].Create(weaponState, HeldWeapon::Side::Right, _RightWeaponPoint, transform());
    if (weapon) {
        ReadWeaponValues(weaponState, raycastTargets);
        AdaptToWeaponKind(*weapon);
    }
    // An item of another type is ignored, and `item()` stays null.
    if (item && item->param() && item->param()->_Type == ks::FunItem::Type::Bracelets) {
        m_item = item;
        m_shocker.Create(*item, _ShockerDischargePoint, transform());
    }
    if (renderer && _AimTexture) {
        m_reticle = AimReticle::Create(*renderer, _AimTexture->texture(), _AimRectDefault, _AimRectFullAccurancy);
        if (m_reticle) m_currentAimType = AimType::Default;
    }
}

void PlayerAttack::ReadWeaponValues(const ks::WeaponState& weaponState, bool raycastTargets) {
    const ks::Weapon* definition = weaponState.weapon();
    m_stubWeapon = definition && definition->_Type == ks::Weapon::WeaponType::Stub;
    m_damage = weaponState.GetParamValueByType(ParamType::Damage);
    m_attackDistance = weaponState.GetParamValueByType(ParamType::Range);
    m_headshotProbability = weaponState.GetParamValueByType(ParamType::Accuracy);
    m_targetFinder.Init(m_attackDistance, raycastTargets);
    // Squared, to compare with the finder's squared distances. With a range of 10 and a speed of
    // 8, the guns come up within 10 + 0.3 * 8 = 12.4 and go down from 10 + 2 * 8 = 26.
    m_prepareTargetRunDistanceSq = Squared(m_attackDistance + RAISE_GUNS_TIME * m_playerMotor->Speed);
    m_noTargetRunDistanceSq = Squared(m_attackDistance + LOWER_GUNS_TIME * m_playerMotor->Speed);
}

void PlayerAttack::AdaptToWeaponKind(const Weapon& weapon) {
    const auto* shotgun = weapon.GetComponent<Shotgun>();
    // Each pellet draws its own line, so a shotgun with 6 lines a shot needs room for 8 * 6 = 48.
    m_shootManager.Init(weapon._ShootLineEffect, SHOTS_IN_THE_AIR * (shotgun ? shotgun->_ShotgunShootLineCount : 1));
    // A projectile leaves along the barrel, so its gun is never lowered.
    m_noTargetRunAwailable = !weapon.GetComponent<GrenadeLauncher>() && !weapon.GetComponent<StakeGun>();
    if (weapon.GetComponent<Freezer>()) CreateEnemyTrigger();
    if (const auto* machineGun = weapon.GetComponent<MachineGun>()) {
        m_automatic = true;
        // Eight shots a second give 0.125 s between shots; a rate of zero or less falls back to
        // one second instead of dividing by it.
        m_shootDelta = machineGun->_RateOfFire > 0 ? 1 / machineGun->_RateOfFire : 1;
        m_minBurstLenght = machineGun->_MinBurstLenght;
    }
}

/// What shatters the frozen zombies that the runner brushes past.
void PlayerAttack::CreateEnemyTrigger() {
    const auto* controller = GetComponent<engine::CharacterController>();
    if (!controller) return;
    engine::GameObject& trigger = engine::GameObject::Create("enemyTrigger", &transform());
    trigger.setLayer(ks::Layers::enemyTrigger());
    // Kinematic, so that the trigger moves with the runner and no force pushes it away.
    trigger.AddComponent<engine::RigidBody>().setKinematic(true);
    auto& capsule = trigger.AddComponent<engine::CapsuleCollider>();
    capsule.setTrigger(true);
    // A runner of radius 0.4 gets a trigger of radius 1.
    capsule.setRadius(controller->radius() * ENEMY_TRIGGER_GIRTH);
    capsule.setHeight(controller->height());
    capsule.setCenter(controller->center());
}

void PlayerAttack::SetCamera(engine::Camera* camera) { m_camera = camera; }

void PlayerAttack::SetLightProbesAnchor(engine::Transform* anchor) {
    // Kept as well for the grenades that are taken in hand later.
    m_lightProbeAnchor = anchor;
    for (HeldWeapon& hand : m_weapons) hand.SetLightProbesAnchor(anchor);
}

void PlayerAttack::EnableShowroomMode(bool enable) {
    for (HeldWeapon& hand : m_weapons) hand.EnableShowroomMode(enable);
}

void PlayerAttack::ManualDestroy() {
    m_shootManager.ManualDestroy();
    m_shocker.ManualDestroy();
    m_reticle.reset();
    // A grenade that has already burst leaves a null entry, which is skipped.
    for (const engine::Component* grenade : std::exchange(m_thrownGrenades, {})) {
        if (grenade) engine::DestroyNow(&grenade->gameObject());
    }
}

void PlayerAttack::ManualUpdate(float dt) {
    UpdateEffects(dt);
    // Flashes, shot lines and discharges still run out after death; everything below stops.
    if (App::LStates()->Player_Dead) return UpdateDead();

    UpdateClips();
    // Taken before the target is chosen anew: it says that the guns point at the last frame's.
    const bool aimed = m_playerAnimation->aimed();
    // The state goes first so that what it frees can be used at once: an empty clip makes
    // `UpdateShooting` request a reload and return to `NoAction`, and `DoPendingAction` starts
    // that reload in the same frame.
    UpdateState(dt, aimed);
    DoPendingAction(aimed);
    if (!m_missedEmeny && std::exchange(m_useItem, false)) DoUseItem();
    UpdateTarget(aimed);
    UpdateReticle(aimed);
}

void PlayerAttack::UpdateEffects(float dt) {
    for (HeldWeapon& hand : m_weapons) hand.ManualUpdate(dt);
    m_shootManager.ManualUpdate(dt);
    m_shocker.ManualUpdate(dt);
}

void PlayerAttack::UpdateDead() {
    m_playerAnimation->Aim(0, 0);
    HideAimTarget();
    UpdateLaserSights(nullptr);
    // `ReleaseGrenade` needs a grenade in the hand, and empties the hand, so the drop happens
    // once.
    if (m_grenade) ReleaseGrenade().Drop();
}

void PlayerAttack::UpdateState(float dt, bool aimed) {
    switch (m_state) {
        case State::Grenade: return UpdateGrenade();
        case State::Reloading: return UpdateReloading();
        case State::Shooting: return UpdateShooting(dt, aimed);
        case State::NoAction: return;
    }
}

// A request that can't be met yet stays for a later frame. Only a grenade may break off a reload
// or a burst. A reload broken off this way never reaches `UpdateReloading`'s refill, so the clip
// stays as it was.
void PlayerAttack::DoPendingAction(bool aimed) {
    if (m_missedEmeny) return;
    if (m_doAction == Action::ThrowGrenade && m_state != State::Grenade) {
        m_doAction = Action::None;
        DoThrowGrenade();
    } else if (m_doAction == Action::Reload && m_state == State::NoAction) {
        m_doAction = Action::None;
        m_playerAnimation->Reload();
        m_state = State::Reloading;
    } else if (m_doAction == Action::Shoot && m_state == State::NoAction && (aimed || !m_currentTarget)) {
        // With a target the shot waits until the guns point at it; with none it goes off at once.
        // `StartShooting` replaces the request itself.
        StartShooting(aimed);
    }
}

void PlayerAttack::UpdateTarget(bool aimed) {
    const ks::LevelStates& run = *App::LStates();
    if (run.Player_OnFinish || m_stubWeapon) {
        m_playerAnimation->Aim(0, 0);
        m_playerAnimation->Run_NoTarget();
        return;
    }
    const TargetFinder::Result found =
        m_targetFinder.GetTarget(*App::enemies(), run.Player_Position, run.Player_Direction);
    m_currentTarget = found.target;
    // A frame in which nobody passes leaves an earlier report in place.
    if (m_sweep && found.passed) m_missedEmeny = found.passed;

    // During a reload or a throw the target is still followed, but the arms leave it and the laser
    // dots go out.
    const bool handsFree = m_state == State::NoAction || m_state == State::Shooting;
    if (m_currentTarget && handsFree) {
        m_playerAnimation->Run();
        AimTo(*m_currentTarget);
    } else {
        m_playerAnimation->Aim(0, 0);
        ChooseRun(found.nearestDistSq);
    }
    UpdateLaserSights(aimed && handsFree ? m_currentTarget.get() : nullptr);
}

// Between the two distances neither run is chosen, so the last one goes on and the guns don't
// flicker up and down at a single border. With 12.4 and 26, a zombie at 20 changes nothing.
void PlayerAttack::ChooseRun(float nearestDistSq) {
    if (nearestDistSq <= m_prepareTargetRunDistanceSq || onReload() || !m_noTargetRunAwailable) {
        m_playerAnimation->Run();
    } else if (nearestDistSq >= m_noTargetRunDistanceSq) {
        m_playerAnimation->Run_NoTarget();
    }
}

void PlayerAttack::AimTo(const ks::Enemy& target) {
    const Vec3 ahead = App::LStates()->Player_Direction;
    const Vec3 toFeet = target.position() - transform().position();
    const Vec3 level = engine::Flat(toFeet);
    // A zombie straight to the right gives 90 degrees, one straight to the left -90.
    const float side = engine::Cross(ahead, level).y < 0 ? -1 : 1;
    m_currentAimAngle = side * engine::Angle(ahead, level);
    // The angle between the slope to the feet and the level: feet 1 m lower at a level distance of
    // 1 m give 45 degrees.
    m_currentAimAngleV = engine::Angle(toFeet, level);
    m_playerAnimation->Aim(m_currentAimAngle, m_currentAimAngleV);
}

void PlayerAttack::UpdateLaserSights(const ks::Enemy* target) {
    // Without accuracy the sights are left alone; their dots were created hidden and stay so.
    if (m_headshotProbability == 0) return;
    for (HeldWeapon& hand : m_weapons) hand.UpdateSight(target);
}

void PlayerAttack::UpdateReticle(bool aimed) {
    if (m_reticle && m_currentTarget && aimed && m_camera) {
        m_reticle->Frame(*m_currentTarget, transform().position(), *m_camera);
    } else {
        HideAimTarget();
    }
}

void PlayerAttack::HideAimTarget() {
    if (m_reticle) m_reticle->Hide();
}

void PlayerAttack::SetAimType(AimType type) {
    if (type == m_currentAimType) return;
    if (m_reticle && type == AimType::Default) m_reticle->SetLook(AimReticle::Look::Default);
    if (m_reticle && type == AimType::FullAccuracy) m_reticle->SetLook(AimReticle::Look::FullAccuracy);
    m_currentAimType = type;
}
