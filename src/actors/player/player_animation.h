#pragma once

#include <string>

#include "actors/player/aim_system.h"
#include "engine/animation/animation_state.h"
#include "engine/scene/component.h"

class PlayerAttack;

namespace engine {
class Animation;
}

/// Plays the runner's clips in layers, so that the legs run or jump while the upper body aims, shoots, reloads or
/// throws. Before `Init` it does nothing, and a missing clip is simply never played.
class PlayerAnimation : public engine::Component {
public:
    enum class ShootHand { Left, Right, None };

    // Paths below `_Mesh`.
    static constexpr const char* PELVIS_BONE = "Bip01/Bip01 Pelvis";
    static constexpr const char* WAIST_BONE = "Bip01/Bip01 Pelvis/Bip01 Spine";
    static constexpr const char* BACK_BONE = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1";
    static constexpr const char* CHEST_BONE = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Spine2";

    using Clip = engine::Ref<engine::AnimationClip>;
    engine::Ref<engine::GameObject> _Mesh;  ///< Has the `Animation`.
    Clip _Run;
    Clip _RunNoTarget;
    Clip _Jump;
    Clip _JumpNoTarget;
    Clip _Hurt;
    Clip _ShootLeft;
    Clip _ShootRight;
    Clip _Aim;
    Clip _AimV;
    Clip _ReloadPistol;
    Clip _ReloadRevolver;
    Clip _Grenade;
    Clip _Death;
    Clip _DeathWall;
    Clip _IdleProgress;
    Clip _IdleResults;
    AUTHORED_FIELDS(_Mesh, _Run, _RunNoTarget, _Jump, _JumpNoTarget, _Hurt, _ShootLeft, _ShootRight, _Aim, _AimV,
                    _ReloadPistol, _ReloadRevolver, _Grenade, _Death, _DeathWall, _IdleProgress, _IdleResults)

    void Init(bool pistol, float reloadSpeed, float aimSpeed);
    void ManualUpdate(float dt);

    /// With the guns up.
    void Run();
    void Run_NoTarget();
    /// At `speed` 1 the clip lasts as long as the standard jump.
    void Jump(float speed);
    void EndJump();
    void Hurt();
    /// Degrees to the right, and downwards.
    void Aim(float angle, float angleV);
    /// Kicks back the preferred hand, or with None the other one than last time; with `keep`, the same as last time.
    ShootHand Shoot(ShootHand preferred, bool keep);
    void Reload();
    void ThrowGrenade();
    void Die();
    void Die_Wall();
    void Die_Pit();
    void Idle_Progress() { Idle(_IdleProgress, "idle_progress"); }
    void Idle_Results() { Idle(_IdleResults, "idle_results"); }

    bool aimed() const { return m_animation && m_aimSystem.aimed() && m_aimSystemV.aimed(); }
    /// Nothing in the body's pose keeps a shot back.
    bool canShoot() const { return true; }
    bool onGrenade() const;
    bool onReloading() const;
    /// Seconds into a death's clip.
    float deathTime() const;
    /// Null when it is missing.
    engine::Transform* FindBone(const char* path) const;

private:
    enum class RunType { None, Target, NoTarget };

    /// How a clip is played.
    struct Playback {
        int layer = 0;
        float speed = 1;
        engine::WrapMode wrapMode = engine::WrapMode::Once;
        bool additive = false;
        const char* rootBone = nullptr;  ///< Only it and the bones below it move.
    };

    void AddStates(bool pistol, float reloadSpeed, float aimSpeed);
    engine::AnimationState* AddAnimation(engine::AnimationClip* clip, const std::string& name, Playback playback);
    void SetRun(RunType type, const char* name, float fadeTime);
    void Idle(engine::AnimationClip* clip, const char* name);
    engine::AnimationState* FindState(const char* name) const;
    engine::AnimationState* FirstEnabled(const char* first, const char* second) const;

    engine::Ref<engine::Animation> m_animation;  // null before `Init`
    AimSystem m_aimSystem;
    AimSystem m_aimSystemV;
    RunType m_runType = RunType::None;
    ShootHand m_lastShoot = ShootHand::Left;
};

/// Beside the runner's `Animation`: passes the events of the reload and grenade clips on to the attack.
class PlayerAnimation_EventReceiver : public engine::Component {
public:
    static constexpr const char* DROP_CLIPS = "AnimationEvent_DropClips";
    static constexpr const char* RELOAD = "AnimationEvent_Reload";
    static constexpr const char* PULL_PIN = "AnimationEvent_PullPin";
    static constexpr const char* THROW_GRENADE = "AnimationEvent_ThrowGrenade";

    engine::Ref<PlayerAttack> _PlayerAttack;
    AUTHORED_FIELDS(_PlayerAttack)

    void OnAnimationEvent(std::string_view event) override;
};
