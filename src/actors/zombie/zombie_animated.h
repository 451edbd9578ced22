#pragma once

#include <optional>
#include <vector>

#include "actors/zombie/enemy.h"
#include "actors/zombie/skinned_collision_helper.h"
#include "actors/zombie/zombie_animation.h"
#include "actors/zombie/zombie_sounds.h"

namespace engine {
class CapsuleCollider;
class Material;
class Renderer;
class RigidBody;
}  // namespace engine

namespace ks {

class ISectorManager_Spawn;

/// The game's zombie: it wakes when its target comes near, turns, walks up and strikes, and dies in several ways.
/// Its object needs a rigid body; a capsule, like any other part, may be missing and only leaves its feature out.
class Zombie_Animated : public Enemy {
public:
    enum class State {
        None,
        Idle,
        TurnToTarget,
        WalkToTarget,
        Attack,
        AttackFinished,
        Die,
        Die_HeadShot,
        Dead_KnockDown,
        Dead_Expode,
        Dead,
        Frozen,
        FrozenBroken,
    };
    using SoundType = ZombieSoundType;
    using Prefab = engine::Ref<engine::GameObject>;

    EnemyType _EnemyType = EnemyType::Ordinary;
    engine::Ref<engine::GameObject> _Mesh;  ///< The direct child that has the animation.
    engine::Ref<ZombieAnimations> _Animations;
    engine::Ref<ZombieSounds> _Sounds;
    Prefab _Hat;
    float _HatProbability = 0;
    float _HatImpulse = 0;
    engine::Ref<engine::Mesh> _NoHeadMesh;
    Prefab _NoHeadPrefab;  ///< Names the bones of `_NoHeadMesh`.
    engine::Ref<engine::Material> _FrozenMaterial;
    int _Health = 0;
    float _ExplosionDamageMultiplier = 1;
    Prefab _HurtParticles;
    float _HurtParticlesApartDistance = 0;
    Prefab _HeadShotParticles;
    std::vector<Prefab> _HeadShotPieces;
    float _HeadShotPiecesImpulse = 0;
    Prefab _FireEffect;
    Prefab _BloodDecal;
    Prefab _HeadShotBloodDecal;
    std::vector<Prefab> _ExplodePieces;
    float _ExplodePiecesImpulse = 0;
    Prefab _ExplodeParticles;
    float _FrozenPiecesImpulse = 0;
    float _Damage = 0;
    float _WalkSpeed = 0;
    float _AttackDistance = 0;
    float _AttackFromHeight = 0;  ///< How far above the feet a blow starts.
    float _ActivationDistance = 0;
    float _TurnSpeed = 0;  ///< Degrees a second.
    Prefab _ShadowDecal;
    engine::Ref<engine::Transform> _ShadowBone;
    engine::Ref<engine::Material> _FrozenShadowMaterial;
    float _KickImpulse = 0;  ///< Given to the loose props that it walks into.
    AUTHORED_FIELDS(_EnemyType, _Mesh, _Animations, _Sounds, _Hat, _HatProbability, _HatImpulse, _NoHeadMesh,
                    _NoHeadPrefab, _FrozenMaterial, _Health, _ExplosionDamageMultiplier, _HurtParticles,
                    _HurtParticlesApartDistance, _HeadShotParticles, _HeadShotPieces, _HeadShotPiecesImpulse,
                    _FireEffect, _BloodDecal, _HeadShotBloodDecal, _ExplodePieces, _ExplodePiecesImpulse,
                    _ExplodeParticles, _FrozenPiecesImpulse, _Damage, _WalkSpeed, _AttackDistance, _AttackFromHeight,
                    _ActivationDistance, _TurnSpeed, _ShadowDecal, _ShadowBone, _FrozenShadowMaterial, _KickImpulse)

    /// Where pieces and blood come from. Without one there are none, and a burst body stays in sight.
    /// It must last as long as the zombie is in play.
    void SetSectorManager(ISectorManager_Spawn* sectorManager) { m_sectorManager = sectorManager; }

    State state() const { return m_state; }
    float health() const override { return m_health; }
    engine::Transform* head() const override { return m_head; }
    engine::Transform& chest() const { return m_chest ? *m_chest : transform(); }
    engine::Vec3 headPosition() const override { return m_head ? m_head->position() : Pos(); }
    engine::Vec3 chestPosition() const override { return chest().position(); }

    /// Against the animated mesh, which is slow.
    std::optional<bmor::SkinnedCollisionHelper::Hit> Raycast(const engine::Ray& ray) const {
        return m_skinnedCollisionHelper.Raycast(ray);
    }

    void CacheAll() override { m_zombieAnimation.SetIdlePose(); }
    void Reset(float healthMultiplier) override;
    void Deactivate() override;
    void FadeOut(float time) override { m_voice.FadeOut(time); }
    void Attack(IAttackTarget* target) override { m_target = target; }
    void ManualUpdate(float dt) override;

    using Enemy::Hurt;
    bool Hurt(float amount, engine::Vec3 direction, bool fragmentOnDeath, bool showBlood) override;
    bool HurtWithImpulse(float amount, engine::Vec3 direction, float impulse, bool knockDown) override;
    bool Explode(float amount, engine::Vec3 direction) override;
    void HeadShot() override;
    void Freeze() override;
    void AttachGameObject(engine::GameObject* object) override;

    void AnimationEvent_Hit();
    void AnimationEvent_AttackFinished();
    void AnimationEvent_ShowBlood() { m_showBlood = true; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    /// Shadows and blood lie this high above the ground.
    static constexpr float SHADOW_DECAL_HEIGHT = 0.02F;
    /// Nothing bleeds onto the ground from further above or below it.
    static constexpr float MAX_DELTA_SHADOW_DECAL_HEIGHT = 0.5F;

    bool isFat() const { return m_enemyType == EnemyType::Fat; }

    // zombie_setup.cpp
    void SetUpBody();
    void SetUpAnimation();
    void SetUpSkin();
    void SetUpHeadlessBody();
    engine::Transform* FindBone(std::string_view bone, std::string_view missing) const;
    void MeasureDeadBody(const engine::Transform& spine);
    void CreateHat();
    void CreateShadow();
    void ResetSkin();
    void ResetBody();
    void ResetHat();
    void ResetShadow();

    // zombie_behaviour.cpp
    void SetState(State state);
    void UpdateState(float dt);
    void UpdateIdle();
    void UpdateTurn(float dt);
    void UpdateWalk();
    void UpdateAttackFinished();
    void UpdateKnockDown();
    void ShowBlood();
    void UpdateShadow();
    void PlaceShadow(float groundLevel);
    void KeepFireUpright();
    engine::Vec3 BlowVector() const;
    void Face(engine::Vec3 direction);
    void TouchGround(const engine::Collision& collision);
    void Kick(const engine::Collision& collision) const;
    void TouchZombie(const engine::Collider& other);

    // zombie_death.cpp
    void OnDie(State state);
    /// What a death does to the capsule; only for a zombie that has one.
    void LayBodyDown(State death);
    void RemoveBody();
    void EmitHurtParticles(engine::Vec3 direction) const;
    void ScatterHead();
    void DropHat(engine::Vec3 direction, float impulse, float torque);
    void LetHatFall();
    void BlowHatOff(engine::Vec3 direction);
    void Fragmentate(engine::Vec3 direction, float impulse, bool bloodDecal);
    void ScatterPieces(engine::Vec3 direction, float impulse);
    void Burst();
    void Shatter(engine::Vec3 from);
    void SpawnBlood(const Prefab& decal, engine::Vec3 source);

    State m_state = State::None;
    float m_health = 0;
    float m_yaw = 0;
    bool m_showBlood = false;  // the death clip has reached its blood frame
    ISectorManager_Spawn* m_sectorManager = nullptr;
    ZombieAnimation m_zombieAnimation;
    ZombieVoice m_voice;

    engine::Ref<engine::RigidBody> m_rigidBody;
    engine::Ref<engine::CapsuleCollider> m_capsuleCollider;  // null on a template without one
    engine::Vec3 m_initialCapsuleColliderCenter;
    engine::Vec3 m_deadCapsuleColliderCenter;
    float m_initialCapsuleColliderHeight = 0;
    engine::Ref<engine::Collider> m_lastCollider;  // the ground last touched
    float m_groundLevel = 0;                       // its top

    engine::Ref<engine::Transform> m_head;
    engine::Ref<engine::Transform> m_chest;
    engine::Ref<engine::SkinnedMeshRenderer> m_skinnedRenderer;
    engine::Ref<engine::Material> m_originalMaterial;
    engine::Ref<engine::Mesh> m_originalMesh;
    std::vector<engine::Ref<engine::Transform>> m_originalBones;
    std::vector<engine::Ref<engine::Transform>> m_noHeadBones;
    bmor::SkinnedCollisionHelper m_skinnedCollisionHelper;

    engine::Ref<engine::Transform> m_hat;
    engine::Ref<engine::Renderer> m_hatRenderer;
    engine::Ref<engine::GameObject> m_fireEffect;
    engine::Ref<engine::GameObject> m_shadowDecal;
    engine::Ref<engine::Renderer> m_shadowDecalRenderer;
    engine::Ref<engine::Material> m_originalShadowDecalMaterial;
    std::vector<engine::Ref<engine::GameObject>> m_objectsToDestroy;  // stuck in the body
};

}  // namespace ks

using Zombie_Animated = ks::Zombie_Animated;
