/*
 * Registers the clips drawn for one zombie on its engine animation and switches between them,
 * either with a cross-fade or by sampling a single pose. Init has to run first: it stores the
 * component that the other methods test for, and it gives each clip the name they look it up by.
 * m_inIdlePose records that the bones stand in the idle pose while no clip runs, so the methods
 * that need a playing clip can start one first. The event receiver works in the other direction
 * and hands clip events to the zombie above it.
 */
#include "actors/zombie/zombie_animation.h"

#include <utility>
#include "actors/zombie/zombie_animated.h"
#include "core/rand.h"
#include "engine/animation/animation.h"
#include "engine/scene/game_object.h"

namespace ks {
namespace {

using engine::AnimationState;
using engine::WrapMode;

constexpr const char* IDLE = "idle";
constexpr const char* WALK = "walk";
constexpr const char* ATTACK = "attack";
constexpr const char* HURT = "hurt";
constexpr const char* DEATH = "death";
constexpr const char* HEAD_SHOT_DEATH = "headShotDeath";

constexpr float IDLE_FADE = 0.3F;
constexpr float WALK_FADE = 0.8F;
constexpr float SUDDEN_FADE = 0.1F;

}  // namespace

void ZombieAnimation::Init(engine::Animation* animation, const ZombieAnimations& sets, float walkSpeedMultiplier) {
    if (!animation) return;
    m_animation = animation;
    m_animation->_WrapMode = WrapMode::Loop;
    AddAnimation(sets._Idle, IDLE, WrapMode::Loop, 0);
    // The multiplier scales the drawn entry's own speed: an entry speed of 1.2 with a multiplier
    // of 0.5 plays the walk at 0.6.
    if (AnimationState* walk = AddAnimation(sets._Walk, WALK, WrapMode::Loop, 0)) walk->speed *= walkSpeedMultiplier;
    AddAnimation(sets._Attack, ATTACK, WrapMode::ClampForever, 1);
    // Additive, so the flinch is laid over the clip that is playing; Hurt therefore uses Play and
    // not a cross-fade.
    if (AnimationState* hurt = AddAnimation(sets._Hurt, HURT, WrapMode::Once, 2)) hurt->additive = true;
    AddAnimation(sets._Death, DEATH, WrapMode::Once, 3);
    AddAnimation(sets._HeadShotDeath, HEAD_SHOT_DEATH, WrapMode::Once, 3);
}

void ZombieAnimation::SetIdlePose() {
    if (SamplePose(IDLE, 0)) m_inIdlePose = true;
}

void ZombieAnimation::SetDeadPose() {
    if (SamplePose(DEATH, 1)) m_inIdlePose = false;
}

void ZombieAnimation::Idle() {
    if (m_animation) CrossFade(IDLE, IDLE_FADE);
}

void ZombieAnimation::Walk() {
    if (!m_animation) return;
    LeaveIdlePose();
    CrossFade(WALK, WALK_FADE);
    // A random phase keeps zombies that start walking together out of step.
    if (AnimationState* walk = m_animation->FindState(WALK)) walk->setNormalizedTime(Rand::Value());
}

void ZombieAnimation::Attack() {
    if (!m_animation) return;
    // The clip clamps at its end instead of rewinding, so a second blow could otherwise begin on
    // its last frame.
    if (AnimationState* attack = m_animation->FindState(ATTACK)) attack->time = 0;
    CrossFade(ATTACK, SUDDEN_FADE);
}

void ZombieAnimation::Hurt() {
    if (!m_animation) return;
    LeaveIdlePose();
    m_animation->Play(HURT);
}

void ZombieAnimation::Die() {
    if (!m_animation) return;
    LeaveIdlePose();
    CrossFade(DEATH, SUDDEN_FADE);
}

void ZombieAnimation::Die_HeadShot() {
    if (m_animation) CrossFade(HEAD_SHOT_DEATH, SUDDEN_FADE);
}

void ZombieAnimation::Freeze() {
    if (m_animation) m_animation->Stop();
}

AnimationState* ZombieAnimation::AddAnimation(const ZombieAnimations::Set& set, const std::string& name,
                                              WrapMode wrapMode, int layer) {
    const ZombieAnimations::Animation* entry = ZombieAnimations::GetRandomAnimation(set);
    // An empty set or an entry without a clip registers no state, so a later FindState for that
    // name has to be tested.
    if (!entry || !entry->_Animation) return nullptr;
    AnimationState& state = m_animation->AddClip(*entry->_Animation, name);
    state.wrapMode = wrapMode;
    state.layer = layer;
    state.speed = entry->_Speed;
    return &state;
}

bool ZombieAnimation::SamplePose(std::string_view name, float normalizedTime) {
    if (!m_animation) return false;
    // Stopping first leaves this state as the only one that shapes the sample. Because it comes
    // before the lookup, a missing clip still stops whatever was playing.
    m_animation->Stop();
    AnimationState* state = m_animation->FindState(name);
    if (!state) return false;
    state->enabled = true;
    state->weight = 1;
    state->setNormalizedTime(normalizedTime);
    m_animation->Sample();
    m_animation->Stop();
    return true;
}

void ZombieAnimation::CrossFade(std::string_view name, float seconds) {
    // Once a real clip runs, a flag left set would make the next LeaveIdlePose start the idle clip
    // over it.
    m_inIdlePose = false;
    m_animation->CrossFade(name, seconds, engine::Animation::Stopping::All);
}

/// A sampled pose is not a playing clip, so there would be nothing to fade from or add to.
void ZombieAnimation::LeaveIdlePose() {
    // The flag is cleared as it is read, so idle starts once for each sampled pose.
    if (std::exchange(m_inIdlePose, false)) m_animation->Play(IDLE);
}

void ZombieAnimation_EventReceiver::OnAnimationEvent(std::string_view event) {
    auto* zombie = gameObject().GetComponentInParent<Zombie_Animated>();
    if (!zombie) return;
    if (event == "AnimationEvent_Hit") zombie->AnimationEvent_Hit();
    if (event == "AnimationEvent_AttackFinished") zombie->AnimationEvent_AttackFinished();
    if (event == "AnimationEvent_ShowBlood") zombie->AnimationEvent_ShowBlood();
}

}  // namespace ks
