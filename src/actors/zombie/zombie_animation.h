#pragma once

#include <string>
#include <string_view>

#include "actors/zombie/zombie_animations.h"

namespace engine {
class Animation;
class AnimationState;
enum class WrapMode;
}  // namespace engine

namespace ks {

/// Plays one zombie's actions, each with the clip that `Init` drew for it. Before that everything does nothing.
class ZombieAnimation {
public:
    void Init(engine::Animation* animation, const ZombieAnimations& sets, float walkSpeedMultiplier);

    // These two pose the bones once and leave nothing playing, so a waiting zombie costs no animation.
    void SetIdlePose();
    void SetDeadPose();

    /// Plays the idle clip, where a waiting zombie takes the sampled pose instead.
    void Idle();
    void Walk();
    void Attack();
    void Hurt();
    void Die();
    void Die_HeadShot();
    /// The body keeps the pose it has.
    void Freeze();

private:
    engine::AnimationState* AddAnimation(const ZombieAnimations::Set& set, const std::string& name,
                                         engine::WrapMode wrapMode, int layer);
    bool SamplePose(std::string_view name, float normalizedTime);
    void CrossFade(std::string_view name, float seconds);
    void LeaveIdlePose();

    engine::Ref<engine::Animation> m_animation;
    bool m_inIdlePose = false;
};

/// Sits beside the model's animation and passes its events up to the zombie.
class ZombieAnimation_EventReceiver : public engine::Component {
public:
    void OnAnimationEvent(std::string_view event) override;
};

}  // namespace ks
