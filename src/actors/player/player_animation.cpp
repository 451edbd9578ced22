/*
 * Registers the runner's clips as named, layered states on the mesh's `Animation`, then starts,
 * fades and rewinds them as the actions call for it. `Init` has to come first: it finds the
 * `Animation`, adds the states and hands the two aim states to their aim systems. After that,
 * states are looked up by name, and a state that isn't there comes back as null, which the callers
 * check before touching it. `ManualUpdate` drives the aim and ends a jump in time, while the run
 * is remembered in `m_runType` and the last hand in `m_lastShoot`.
 */
#include "actors/player/player_animation.h"

#include <algorithm>

#include "core/quality.h"
#include "engine/animation/animation.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"

using engine::AnimationState;
using engine::WrapMode;

namespace {

constexpr const char* RUN = "run";
constexpr const char* RUN_NO_TARGET = "runNoTarget";
constexpr const char* JUMP = "jump";
constexpr const char* JUMP_NO_TARGET = "jumpNoTarget";
constexpr const char* SHOOT_LEFT = "shoot_left";
constexpr const char* SHOOT_RIGHT = "shoot_right";
constexpr const char* RELOAD = "reload";
constexpr const char* HURT = "hurt";
constexpr const char* AIM = "aim";
constexpr const char* AIM_V = "aimV";
constexpr const char* GRENADE = "grenade";
constexpr const char* DEATH = "death";
constexpr const char* DEATH_WALL = "death_wall";

constexpr int RUN_LAYER = 0;
constexpr float JUMP_SPEED = 0.8F;
constexpr float QUICK_FADE = 0.1F;
constexpr float LOWER_GUNS_FADE = 0.7F;
// Serves as a weight for a jump and as a normalized time for a recoil: barely above zero, yet not
// zero.
constexpr float JUST_BEGUN = 0.01F;
constexpr float MIN_SPEED = 1e-3F;  // a jump's time left is divided by its speed

// Turns a frame number into seconds of the clip: at 30 frames a second, frame 19 lands at about
// 0.63. The state is null when its clip wasn't assigned, and then there is nothing to mark.
void AddEvent(AnimationState* state, int frame, const char* event) {
    if (state) state->AddEvent(static_cast<float>(frame) / state->clip().frameRate(), event);
}

}  // namespace

void PlayerAnimation::Init(bool pistol, float reloadSpeed, float aimSpeed) {
    m_animation = _Mesh ? _Mesh->GetComponent<engine::Animation>() : nullptr;
    if (!m_animation) return;
    m_animation->_WrapMode = WrapMode::Loop;
    if (auto* skin = _Mesh->GetComponentInChildren<engine::SkinnedMeshRenderer>()) {
        skin->_BonesPerVertex = ks::Quality::highSkinQuality() ? 4 : 2;
    }
    // With Left as the last hand, the first shot without a preference goes to the right.
    m_lastShoot = ShootHand::Left;
    // None makes the next run start outright instead of fading from a run that isn't playing.
    m_runType = RunType::None;
    AddStates(pistol, reloadSpeed, aimSpeed);
    // Both aim states are looked up by name, so this has to follow `AddStates`.
    m_aimSystem.Init(FindState(AIM), /*maxAngle=*/90, /*fullAimTime=*/0.6F, /*backlash=*/10);
    m_aimSystemV.Init(FindState(AIM_V), /*maxAngle=*/45, /*fullAimTime=*/0.3F, /*backlash=*/5);
}

void PlayerAnimation::AddStates(bool pistol, float reloadSpeed, float aimSpeed) {
    using Events = PlayerAnimation_EventReceiver;
    constexpr WrapMode HOLD = WrapMode::ClampForever;

    // Both runs share one layer, which lets `SetRun` cross-fade between them and keep them in
    // step.
    AddAnimation(_Run, RUN, {.layer = RUN_LAYER, .speed = 1.1F, .wrapMode = WrapMode::Loop});
    AddAnimation(_RunNoTarget, RUN_NO_TARGET, {.layer = RUN_LAYER, .speed = 1.1F, .wrapMode = WrapMode::Loop});
    AddAnimation(_Jump, JUMP, {.layer = 1, .speed = JUMP_SPEED});
    AddAnimation(_JumpNoTarget, JUMP_NO_TARGET, {.layer = 1, .speed = JUMP_SPEED});
    // Each hand has a layer of its own, so the kick of one can still play out while the other
    // fires.
    AddAnimation(_ShootLeft, SHOOT_LEFT, {.layer = 2, .speed = 1.5F, .additive = true});
    AddAnimation(_ShootRight, SHOOT_RIGHT, {.layer = 3, .speed = 1.5F, .additive = true});

    // The weapon decides which clip goes by the one name, so `Reload` needn't know which it is. A
    // `reloadSpeed` of 2 gives a speed of 2.2.
    AnimationState* reload = AddAnimation(pistol ? _ReloadPistol : _ReloadRevolver, RELOAD,
                                          {.layer = 4, .speed = 1.1F * reloadSpeed, .rootBone = CHEST_BONE});
    AddEvent(reload, 19, Events::DROP_CLIPS);
    AddEvent(reload, 35, Events::RELOAD);

    AddAnimation(_Hurt, HURT, {.layer = 5, .additive = true, .rootBone = WAIST_BONE});
    // The aim systems pose these by hand, so the clips' own modes serve.
    constexpr WrapMode OWN = WrapMode::Default;
    AddAnimation(_Aim, AIM, {.layer = 6, .speed = aimSpeed, .wrapMode = OWN, .additive = true});
    AddAnimation(_AimV, AIM_V, {.layer = 7, .speed = aimSpeed, .wrapMode = OWN, .additive = true});

    AnimationState* grenade = AddAnimation(_Grenade, GRENADE, {.layer = 8, .speed = 1.5F, .rootBone = BACK_BONE});
    AddEvent(grenade, 3, Events::PULL_PIN);
    AddEvent(grenade, 22, Events::THROW_GRENADE);

    // The last pose is held, so the body stays down once the clip is over.
    AddAnimation(_Death, DEATH, {.layer = 100, .wrapMode = HOLD});
    AddAnimation(_DeathWall, DEATH_WALL, {.layer = 100, .wrapMode = HOLD});
}

// Adds the clip under `name` and sets up its state. Without a clip no state is made, and null is
// returned.
AnimationState* PlayerAnimation::AddAnimation(engine::AnimationClip* clip, const std::string& name, Playback playback) {
    if (!clip) return nullptr;
    AnimationState& state = m_animation->AddClip(*clip, name);
    state.layer = playback.layer;
    state.speed = playback.speed;
    state.wrapMode = playback.wrapMode;
    state.additive = playback.additive;
    // A bone that isn't found leaves the state without a mixing root, so the clip isn't confined
    // to part of the body.
    if (engine::Transform* root = playback.rootBone ? FindBone(playback.rootBone) : nullptr) state.SetMixingRoot(*root);
    return &state;
}

void PlayerAnimation::ManualUpdate(float dt) {
    m_aimSystem.ManualUpdate(dt);
    m_aimSystemV.ManualUpdate(dt);

    // A jump that outlasts its clip blends back into the run, where the clip alone would snap.
    AnimationState* jump = FirstEnabled(JUMP, JUMP_NO_TARGET);
    if (!jump) return;
    // In seconds of play, which the state's speed stretches.
    const float timeLeft = (jump->length() - jump->time) / std::max(jump->speed, MIN_SPEED);
    // Only a jump at full weight starts the fade, so once the weight drops the blend isn't started
    // again each frame. With a clip of 1 s at time 0.94 and speed 0.8, 0.06 / 0.8 = 0.075 s are
    // left, and the fade takes just that long.
    if (jump->weight == 1 && timeLeft <= QUICK_FADE) {
        m_animation->Blend(jump->name(), 0, timeLeft);
    } else if (jump->weight == 0) {
        // A jump that has faded out is switched off here, or `FirstEnabled` would go on finding
        // it.
        jump->enabled = false;
    }
}

void PlayerAnimation::Run() { SetRun(RunType::Target, RUN, QUICK_FADE); }

void PlayerAnimation::Run_NoTarget() { SetRun(RunType::NoTarget, RUN_NO_TARGET, LOWER_GUNS_FADE); }

// Asking again for the run already playing changes nothing, so it can be called repeatedly without
// restarting the fade.
void PlayerAnimation::SetRun(RunType type, const char* name, float fadeTime) {
    if (!m_animation || m_runType == type) return;
    if (m_runType == RunType::None) {
        m_animation->Play(name);
    } else {
        m_animation->CrossFade(name, fadeTime);
    }
    m_runType = type;
    // The two runs may differ in length, so they are kept in step for the legs to match while they
    // blend.
    m_animation->SyncLayer(RUN_LAYER);
}

void PlayerAnimation::Jump(float speed) {
    // Before any run has begun, the jump without a target is taken as well.
    AnimationState* jump = FindState(m_runType == RunType::Target ? JUMP : JUMP_NO_TARGET);
    if (!jump) return;
    jump->speed = JUMP_SPEED * speed;
    // At weight 0 `ManualUpdate` could take the new jump for one that has faded out and switch it
    // off.
    jump->weight = JUST_BEGUN;
    // Rewinds, so that a jump begun during another starts from the top.
    jump->time = 0;
    jump->enabled = true;
    m_animation->CrossFade(jump->name(), QUICK_FADE);
}

void PlayerAnimation::EndJump() {
    const AnimationState* jump = FirstEnabled(JUMP, JUMP_NO_TARGET);
    // A jump still fading in or already fading out is left to the blend it has.
    if (jump && jump->weight == 1) m_animation->Blend(jump->name(), 0, QUICK_FADE);
}

void PlayerAnimation::Hurt() {
    if (m_animation) m_animation->Play(HURT);
}

void PlayerAnimation::Aim(float angle, float angleV) {
    m_aimSystem.Aim(angle);
    m_aimSystemV.Aim(angleV);
}

// Picks the hand, remembers it and jerks its recoil state into place. After a left shot, None
// gives Right; with `keep` the preference is ignored and Left fires again. Returns None when no
// recoil can be played.
PlayerAnimation::ShootHand PlayerAnimation::Shoot(ShootHand preferred, bool keep) {
    if (!m_animation) return ShootHand::None;
    // `m_lastShoot` is never None, since a preference of None is replaced before it is stored.
    const ShootHand otherHand = m_lastShoot == ShootHand::Left ? ShootHand::Right : ShootHand::Left;
    if (!keep) m_lastShoot = preferred == ShootHand::None ? otherHand : preferred;

    AnimationState* recoil = FindState(m_lastShoot == ShootHand::Left ? SHOOT_LEFT : SHOOT_RIGHT);
    if (!recoil) return ShootHand::None;
    // Set directly rather than faded in, so the kick is at full strength at once, even if the last
    // one is still running.
    recoil->enabled = true;
    recoil->weight = 1;
    recoil->setNormalizedTime(JUST_BEGUN);
    // Poses the bones now instead of at the next animation update, so the caller already finds
    // them kicked back.
    m_animation->Sample();
    return m_lastShoot;
}

void PlayerAnimation::Reload() {
    if (m_animation) m_animation->CrossFade(RELOAD, QUICK_FADE);
}

void PlayerAnimation::ThrowGrenade() {
    if (m_animation) m_animation->CrossFade(GRENADE, QUICK_FADE);
}

void PlayerAnimation::Die() {
    // Stops every layer, or aiming and reloading would go on moving the dying body.
    if (m_animation) m_animation->CrossFade(DEATH, QUICK_FADE, engine::Animation::Stopping::All);
}

void PlayerAnimation::Die_Wall() {
    if (m_animation) m_animation->CrossFade(DEATH_WALL, QUICK_FADE, engine::Animation::Stopping::All);
}

// A fall into a pit is shown by the motor and the camera alone.
void PlayerAnimation::Die_Pit() {}

void PlayerAnimation::Idle(engine::AnimationClip* clip, const char* name) {
    if (!m_animation) return;
    // Everything stops first, so a missing clip leaves the runner without any animation playing.
    m_animation->Stop();
    if (AddAnimation(clip, name, {.layer = RUN_LAYER, .wrapMode = WrapMode::Loop})) m_animation->Play(name);
}

bool PlayerAnimation::onGrenade() const { return m_animation && m_animation->IsPlaying(GRENADE); }

bool PlayerAnimation::onReloading() const { return m_animation && m_animation->IsPlaying(RELOAD); }

float PlayerAnimation::deathTime() const {
    // Without a death playing, the time is 0.
    const AnimationState* death = FirstEnabled(DEATH, DEATH_WALL);
    return death ? death->time : 0;
}

engine::Transform* PlayerAnimation::FindBone(const char* path) const {
    // Needs only `_Mesh`, so it works before `Init`; `PlayerHealth::OnCreate` looks up the chest
    // this way.
    return _Mesh ? _Mesh->transform().Find(path) : nullptr;
}

AnimationState* PlayerAnimation::FindState(const char* name) const {
    return m_animation ? m_animation->FindState(name) : nullptr;
}

// When both are enabled, the first wins; a missing state is passed over.
AnimationState* PlayerAnimation::FirstEnabled(const char* first, const char* second) const {
    for (AnimationState* state : {FindState(first), FindState(second)}) {
        if (state && state->enabled) return state;
    }
    return nullptr;
}
