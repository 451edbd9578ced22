/*
 * Ties the runner's components together and drives them. Each frame handles pickups first, then
 * the components, and then what depends on where they have left him: the shadow, the scenery's
 * effects and the sound listener. SetResurrected and UpdateImmortality share one timer, and both
 * switch immortality through SetImmortal, which keeps health and behaviour in agreement. The
 * shadow works only after CreateShadow has found its bone and made the decal.
 */
#include "actors/player/player.h"

#include "actors/combat/player_attack.h"
#include "actors/player/player_animation.h"
#include "actors/player/player_behaviour.h"
#include "actors/player/player_camera.h"
#include "actors/player/player_health.h"
#include "actors/player/player_inventory.h"
#include "actors/player/player_motor.h"
#include "core/app.h"
#include "core/layers.h"
#include "core/sound/sound.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "level/level_states.h"
#include "ui/renderer_2d.h"

namespace {

constexpr float SHADOW_DECAL_HEIGHT = 0.06F;
constexpr float LISTENER_HEIGHT = 1.8F;
constexpr float DEATH_SHOW_TIME = 3;

}  // namespace

// The constructor and destructor are defined here because the header only declares Renderer2D, and
// the unique_ptr to it needs the full type to delete it.
Player::Player() = default;
Player::~Player() = default;

void Player::OnCreate() {
    // Later methods use these references without checking them, so the object must carry all six
    // components.
    m_playerBehaviour = GetComponent<PlayerBehaviour>();
    m_playerMotor = GetComponent<PlayerMotor>();
    m_health = GetComponent<PlayerHealth>();
    m_playerAttack = GetComponent<PlayerAttack>();
    m_playerAnimation = GetComponent<PlayerAnimation>();
    m_playerInventory = GetComponent<PlayerInventory>();
}

void Player::SetupCamera(float farClipDistance, ks::GeneratedLevel::Scene scene) {
    for (engine::Camera* camera : GetComponentsInChildren<engine::Camera>()) {
        const auto* mark = camera->GetComponent<PlayerCamera>();
        if (mark && mark->_Scene == scene) {
            m_camera = camera;
        } else {
            // Cameras without a mark go too, not only those of other sceneries.
            engine::DestroyNow(&camera->gameObject());
        }
    }
    if (!m_camera) return;
    m_camera->_FarClip = farClipDistance;
    // Takes the interface layers out of this camera's view and leaves all the others in.
    m_camera->_CullingMask = ~Renderer2D::GetGuiLayersMask().bits;
    // On the roofs a death is a long fall, which is best watched from above.
    m_playerMotor->SetCamera(m_camera, scene != ks::GeneratedLevel::Scene::Roofs);
    m_playerAttack->SetCamera(m_camera);
}

void Player::UpdateLightProbesAnchor() {
    const engine::SkinnedMeshRenderer* skin = body();
    if (!skin) return;
    m_playerAttack->SetLightProbesAnchor(skin->_ProbeAnchor);
    m_playerInventory->SetLightProbesAnchor(skin->_ProbeAnchor);
}

void Player::SetResurrected() {
    m_onAfterResurrect = true;
    // A second resurrection during the first one's immortality restarts the full time and keeps
    // the effect that is already there.
    m_afterResurrectTime = _ResurrectImmortalTime;
    if (_ResurrectImmortalEffect && !m_immortalEffect)
        m_immortalEffect = &Attach(*_ResurrectImmortalEffect, transform());
    m_health->SetResurrected();
    SetImmortal(true);
}

void Player::EnableShowroomMode(bool enable) { m_playerAttack->EnableShowroomMode(enable); }

void Player::Shoot() { m_playerAttack->Shoot(); }

void Player::ManualUpdate(float dt, const Pickables* pickables) {
    const bool reached = PickPickables(pickables);
    // Called on a line of its own, not inside the condition below: there, a pickup reached in the
    // same frame would skip it and the items in flight would halt for that frame.
    const bool pulledIn = ProcessMagnetItems(dt);
    if (reached || pulledIn) {
        m_pickEffect.Show(_PickEffectTime);
        ks::Sound::PlayGameSound(_PickSound);
    }
    UpdateSuit();

    // The motor goes first, so that the shadow, the effects and the listener below use this
    // frame's position.
    m_playerMotor->ManualUpdate(dt);
    m_playerAttack->ManualUpdate(dt);
    m_health->ManualUpdate(dt);
    m_playerBehaviour->ManualUpdate(dt);
    m_playerAnimation->ManualUpdate(dt);

    UpdateShadow();
    m_pickEffect.Update(dt);
    m_effects.Update(dt, transform(), App::LStates()->Player_Direction);
    UpdateImmortality(dt);
    ks::Sound::SetListenerPos(transform().position() + engine::UP * LISTENER_HEIGHT, transform().rotation());
    if (m_renderer) m_renderer->ManualUpdate();
}

void Player::CreateShadow() {
    // Looked up before the decal is made, because UpdateShadow follows the bone without a check
    // whenever there is a decal.
    m_shadowDecalBone = m_playerAnimation->FindBone(PlayerAnimation::PELVIS_BONE);
    if (!_ShadowDecal || !m_shadowDecalBone) return;
    m_shadowDecal = &Attach(*_ShadowDecal, transform()).transform();
    m_shadowDecal->setLocalPosition(engine::UP * SHADOW_DECAL_HEIGHT);
}

void Player::UpdateShadow() {
    if (!m_shadowDecal) return;
    const float height = m_playerMotor->groundLevel() + SHADOW_DECAL_HEIGHT;
    // Takes the place from the pelvis but the height from the ground, with no rotation, so the
    // shadow stays flat below him while he jumps. With the ground at 2, it lies at 2.06.
    m_shadowDecal->SetPose(engine::Flat(m_shadowDecalBone->position()) + engine::UP * height, engine::Quat());
    const ks::LevelStates& run = *App::LStates();
    if (run.Player_Dead && run.Player_Death == PlayerHealth::DEATH_PIT) m_shadowDecal->gameObject().SetActive(false);
}

void Player::UpdateImmortality(float dt) {
    if (!m_onAfterResurrect) return;
    m_afterResurrectTime -= dt;
    // Immortality ends in the first frame that brings the timer to zero or below.
    if (m_afterResurrectTime > 0) return;
    m_onAfterResurrect = false;
    SetImmortal(false);
    engine::Destroy(m_immortalEffect.get());
}

void Player::SetImmortal(bool immortal) {
    m_health->SetImmortal(immortal);
    // Both keep their own flag, so changing just one would leave them at odds.
    m_playerBehaviour->SetImmortal(immortal);
}

void Player::ManualDestroy() {
    m_playerAttack->ManualDestroy();
    // A camera that has been moved out of his hierarchy would outlive his object; one still inside
    // goes with it.
    if (m_camera && !m_camera->transform().IsWithin(transform())) {
        engine::DestroyNow(&m_camera->gameObject());
        m_camera = nullptr;
    }
    if (m_renderer) m_renderer->Destroy();
    m_renderer.reset();
}

engine::LayerMask Player::playerColliderMask() const {
    return ks::Layers::ToMask(ks::Layers::environment()) | ks::Layers::ToMask(engine::LayerNumber("shot_through"));
}

// Seconds on the motor's death clock, so the wait is 3 seconds.
bool Player::deathShown() const { return m_playerMotor->deathTime() >= DEATH_SHOW_TIME; }

engine::SkinnedMeshRenderer* Player::body() const { return GetComponentInChildren<engine::SkinnedMeshRenderer>(); }

engine::GameObject& Player::Attach(const engine::GameObject& prefab, engine::Transform& point) {
    engine::GameObject& copy = engine::Instantiate(prefab, point.position(), point.rotation());
    // The copy is placed at the point first and then made its child, so it follows the point from
    // there on.
    copy.transform().SetParent(&point);
    return copy;
}
