#pragma once

#include <array>
#include <memory>
#include <vector>

#include "actors/combat/held_weapon.h"
#include "actors/combat/shoot_effect_manager.h"
#include "actors/combat/target_finder.h"
#include "actors/combat/worn_shocker.h"
#include "actors/player/player_animation.h"
#include "core/render/resource_texture.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"

class AimReticle;
class Grenade;
class GrenadeLauncher;
class PlayerInventory;
class PlayerMotor;
class Renderer2D;
class Shotgun;
class StakeGun;

namespace engine {
class Camera;
}

/// The runner's combat: picks a zombie, aims at it, and turns the player's commands into shots, reloads, grenades and
/// discharges. Commands only leave a request, which the next `ManualUpdate` carries out if it can.
class PlayerAttack : public engine::Component {
public:
    enum class State { NoAction, Shooting, Reloading, Grenade };
    enum class Action { None, Shoot, Reload, ThrowGrenade };
    enum class AimType { None, Default, FullAccuracy, Headshot };

    engine::Ref<engine::Transform> _LeftWeaponPoint;
    engine::Ref<engine::Transform> _RightWeaponPoint;
    engine::Ref<engine::Transform> _GrenadePoint;
    engine::Ref<engine::Transform> _ShockerDischargePoint;
    /// A target nearer than this, and more than `_MinPreferHandAngle` degrees off the way, is shot with the hand on its
    /// side; within `_InvertPreferHandDistance`, with the other hand.
    float _MinPreferHandDistance = 0;
    float _InvertPreferHandDistance = 0;
    float _MinPreferHandAngle = 0;
    engine::Ref<ResourceTexture> _AimTexture;
    engine::Rect _AimRectDefault;  ///< The reticle's top left corner, in pixels of `_AimTexture`.
    engine::Rect _AimRectFullAccurancy;
    engine::Rect _AimRectHeadShot;  ///< No look uses it.
    AUTHORED_FIELDS(_LeftWeaponPoint, _RightWeaponPoint, _GrenadePoint, _ShockerDischargePoint, _MinPreferHandDistance,
                    _InvertPreferHandDistance, _MinPreferHandAngle, _AimTexture, _AimRectDefault, _AimRectFullAccurancy,
                    _AimRectHeadShot)

    PlayerAttack();
    ~PlayerAttack() override;

    /// `weapon` is the model's template. It, `item` and `renderer` may be null; the renderer must last until
    /// `ManualDestroy`.
    void Init(const ks::WeaponState& weaponState, Weapon* weapon, bool raycastTargets, FunItem* item,
              Renderer2D* renderer);
    void SetCamera(engine::Camera* camera);
    /// From now on a zombie that gets past ends all attacks, and is reported by `missedEnemy`.
    void SetSweepMode() { m_sweep = true; }
    void SetLightProbesAnchor(engine::Transform* anchor);
    void EnableShowroomMode(bool enable);
    /// Only during a run.
    void ManualUpdate(float dt);
    void ManualDestroy();

    bool onReload() const { return m_state == State::Reloading; }
    ks::Enemy* currentTarget() const { return m_currentTarget; }
    ks::Enemy* missedEnemy() const { return m_missedEmeny; }
    /// The worn item that can be used; null without one.
    FunItem* item() const { return m_item; }

    void Shoot();
    void Reload();
    void ThrowGrenade();
    void UseItem() { m_useItem = true; }
    void HideAimTarget();
    /// The reticle's look; the game shows only the default one. A headshot look changes nothing.
    void SetAimType(AimType type);

    void AnimationEvent_DropClips() { m_doDropClips = true; }
    void AnimationEvent_Reload();
    void AnimationEvent_PullPin() { m_grenadePullPin = true; }
    void AnimationEvent_ThrowGrenade() { m_trowGrenade = true; }

    void OnCreate() override;

private:
    // player_attack.cpp
    void ReadWeaponValues(const ks::WeaponState& weaponState, bool raycastTargets);
    void AdaptToWeaponKind(const Weapon& weapon);
    void CreateEnemyTrigger();
    void UpdateEffects(float dt);
    void UpdateDead();
    void UpdateState(float dt, bool aimed);
    void DoPendingAction(bool aimed);
    void UpdateTarget(bool aimed);
    void ChooseRun(float nearestDistSq);
    void AimTo(const ks::Enemy& target);
    void UpdateLaserSights(const ks::Enemy* target);
    void UpdateReticle(bool aimed);

    // player_attack_shooting.cpp
    bool canUseWeapon() const;
    bool needsReload() const;
    void UpdateClips();
    void UpdateReloading();
    void UpdateShooting(float dt, bool aimed);
    void StartShooting(bool aimed);
    void DoShoot(bool aimed);
    PlayerAnimation::ShootHand PreferredHand(const ks::Enemy* target) const;
    void CreateShootLines(const HeldWeapon& hand, const ks::Enemy* target);
    void ApplyShot(HeldWeapon& hand, ks::Enemy* target);
    void LaunchGrenade(const GrenadeLauncher& launcher);
    void LaunchStake(const StakeGun& stakeGun, const ks::Enemy* target) const;
    void HitWithBullet(ks::Enemy& target, const Shotgun* shotgun) const;

    // player_attack_items.cpp
    void DoThrowGrenade();
    void TakeGrenadeInHand();
    void UpdateGrenade();
    Grenade& ReleaseGrenade();
    void KeepThrown(engine::Component& grenade);
    void DoUseItem();

    engine::Ref<PlayerInventory> m_inventory;
    engine::Ref<PlayerAnimation> m_playerAnimation;
    engine::Ref<PlayerMotor> m_playerMotor;
    engine::Ref<engine::Transform> m_lightProbeAnchor;
    State m_state = State::NoAction;
    Action m_doAction = Action::None;

    TargetFinder m_targetFinder;
    engine::Ref<ks::Enemy> m_currentTarget;
    engine::Ref<ks::Enemy> m_missedEmeny;
    bool m_sweep = false;
    float m_currentAimAngle = 0;   // degrees to the right
    float m_currentAimAngleV = 0;  // never negative
    float m_noTargetRunDistanceSq = 0;
    float m_prepareTargetRunDistanceSq = 0;
    bool m_noTargetRunAwailable = true;
    engine::Ref<engine::Camera> m_camera;
    std::unique_ptr<AimReticle> m_reticle;
    AimType m_currentAimType = AimType::None;

    std::array<HeldWeapon, 2> m_weapons;  // left, right
    ks::ShootEffectManager m_shootManager;
    bool m_stubWeapon = false;
    float m_damage = 0;
    float m_attackDistance = 0;
    float m_headshotProbability = 0;
    bool m_automatic = false;
    float m_shootDelta = 1;  // seconds between the shots of a burst
    float m_shootingTime = 0;
    int m_minBurstLenght = 1;
    int m_burstLength = 0;
    bool m_doDropClips = false;
    bool m_doShowClips = false;

    engine::Ref<Grenade> m_grenade;  // in the hand
    std::vector<engine::Ref<engine::Component>> m_thrownGrenades;
    bool m_grenadePullPin = false;
    bool m_trowGrenade = false;

    engine::Ref<FunItem> m_item;
    WornShocker m_shocker;
    bool m_useItem = false;
};
