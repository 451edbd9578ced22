/*
 * Builds the weapon in one hand and plays what is seen and heard of it: the shot, the flying
 * shells, the clip that drops and the clip that replaces it. `Create` comes first; if it finds no
 * prefab or no point, `m_weapon` stays null and the other calls show nothing. For a reload,
 * `DropClip` lets the old clip go and `ShowClip` puts in a new one. `ManualUpdate` must run each
 * frame, since it is what ends the flash and the light.
 */
#include "actors/combat/held_weapon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "account/catalogue/global_params.h"
#include "actors/combat/laser_sight.h"
#include "actors/equipment/weapon_model.h"
#include "actors/equipment/weapon_state.h"
#include "core/app.h"
#include "core/rand.h"
#include "core/sound/sound.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/attachment.h"
#include "level/level_desc.h"
#include "level/level_states.h"

namespace {

using engine::GameObject;
using engine::Renderer;
using engine::RigidBody;
using engine::Transform;
using engine::Vec3;

/// What the runner hands on to things that he lets go of; a jump does not throw them up.
Vec3 CarriedVelocity() {
    // Needs a run in progress. A rise is cut and a fall is kept: (0, 3, 8) becomes (0, 0, 8),
    // while (0, -3, 8) stays as it is.
    const Vec3 velocity = App::LStates()->Player_Velocity;
    return {velocity.x, std::min(velocity.y, 0.0F), velocity.z};
}

GameObject& CreateAt(const GameObject& prefab, const Transform& point) {
    return engine::Instantiate(prefab, point.position(), point.rotation());
}

/// Sets it flying, and leaves it to the level, which clears it away with its sector.
void Toss(GameObject& litter, Vec3 velocity, Vec3 impulse, Vec3 torque) {
    if (auto* body = litter.GetComponentInChildren<RigidBody>()) {
        // This comes before the pushes, because a kinematic body does not answer to impulses, and
        // a clip that hung on the weapon was made kinematic.
        body->setKinematic(false);
        body->setVelocity(velocity);
        body->AddImpulse(impulse);
        body->AddTorqueImpulse(torque);
    }
    if (LevelDesc* level = App::currentLevel()) level->AddLightProbeObject(&litter, true);
}

void TossClip(GameObject& clip, const Transform& point, Vec3 impulse, Vec3 torque) {
    const Vec3 ahead = App::LStates()->Player_Direction;
    // The clip keeps only the part of the velocity that lies along the run. With a velocity of (2,
    // 0, 8) and a direction of (0, 0, 1) it gets (0, 0, 8).
    Toss(clip, ahead * engine::Dot(CarriedVelocity(), ahead), point.rotation() * impulse, point.rotation() * torque);
}

}  // namespace

void HeldWeapon::Create(const ks::WeaponState& state, Side side, Transform* point, Transform& player) {
    const ks::Weapon* definition = state.valid() ? state.weapon() : nullptr;
    const Weapon* prefab = definition ? definition->LoadWeapon() : nullptr;
    if (!prefab || !point) return;

    m_weapon = &engine::InstantiateAt(*prefab, *point);
    m_side = side;
    m_revolver = definition->_Type == ks::Weapon::WeaponType::Revolver;
    // The number of cases that a revolver throws out at a reload: half the clip parameter without
    // its fraction, so 12 gives 6 and 7 gives 3.
    m_caseCount = engine::TruncateToInt(state.GetParamValueByType(ks::WeaponState::ParamType::Clip) / 2);
    // The steps from here on read `m_weapon`, and the laser sight reads `m_side` too, so both are
    // set above.
    CreateClip();
    CreateLaserSight(state);
    CreateFlash(player);
    m_light.Init(m_weapon->_ShootLight, player, m_weapon->_ShootLightPoint, m_weapon->_ShootLightTime,
                 FlashLight::Style::Steady);
}

void HeldWeapon::CreateClip() {
    // A clip that is still in place is kept, which lets `ShowClip` call this at each reload
    // without stacking clips.
    if (m_clip || !m_weapon->_ClipVisible || !m_weapon->_ClipObject || !m_weapon->_ClipDropPoint) return;
    m_clip = &engine::InstantiateAt(*m_weapon->_ClipObject, *m_weapon->_ClipDropPoint);
    if (auto* body = m_clip->GetComponentInChildren<RigidBody>()) body->setKinematic(true);
    // The new clip brings renderers of its own, which do not have the anchor yet.
    SetLightProbesAnchor(m_lightProbeAnchor);
}

void HeldWeapon::CreateLaserSight(const ks::WeaponState& state) {
    const ks::UID uid = state.GetUpgrade(WeaponUpgrade::Type::LaserSight);
    const WeaponUpgrade* upgrade = uid ? App::globalParams().GetWeaponUpgradeByUID(uid) : nullptr;
    const LaserSight* prefab = upgrade ? upgrade->GetComponent<LaserSight>() : nullptr;
    // The sight is left out when the slot is empty, the upgrade is unknown or has no sight
    // component, or the weapon has no point for it.
    if (!prefab || !m_weapon->_LaserSightPoint) return;
    m_laserSight = &engine::InstantiateAt(*prefab, *m_weapon->_LaserSightPoint);
    m_laserSight->SetHand(m_side == Side::Left);
}

void HeldWeapon::CreateFlash(Transform& player) {
    const Renderer* prefab = m_weapon->_ShootEffect ? m_weapon->_ShootEffect->GetComponent<Renderer>() : nullptr;
    if (!prefab || !m_weapon->_ShootEffectPoint) return;
    // It belongs to the player and not to the weapon. `ShowShot` sets its pose once for each shot,
    // and until it goes out it moves with the player, not with the hand.
    m_flash = &engine::InstantiateAt(*prefab, player);
    m_flash->setEnabled(false);
}

void HeldWeapon::SetVisible(bool visible) {
    if (m_weapon) m_weapon->gameObject().SetActive(visible);
}

void HeldWeapon::SetLightProbesAnchor(Transform* anchor) {
    // Stored even when there is no weapon yet, since `CreateClip` passes it on later.
    m_lightProbeAnchor = anchor;
    if (!m_weapon) return;
    for (Renderer* renderer : m_weapon->GetComponentsInChildren<Renderer>(true)) renderer->_ProbeAnchor = anchor;
}

void HeldWeapon::EnableShowroomMode(bool enable) {
    if (m_laserSight) m_laserSight->EnableShowroomMode(enable);
}

void HeldWeapon::UpdateSight(const ks::Enemy* target) {
    if (m_laserSight) m_laserSight->UpdateSight(target);
}

void HeldWeapon::ManualUpdate(float dt) {
    m_light.ManualUpdate(dt);
    // The renderer's own switch tells whether a flash is running, so no separate flag is kept.
    if (!m_flash || !m_flash->enabled()) return;
    m_flashTime += dt;
    m_flash->setEnabled(m_flashTime < m_weapon->_EffectTime);
}

void HeldWeapon::ShowShot(float flashYaw) {
    if (!m_weapon) return;
    ks::Sound::PlayGameSound(m_weapon->_ShootSound);
    EjectShell();
    m_light.Flash();
    if (!m_flash) return;
    // Needs no test: `m_flash` is made only when the weapon has this point.
    const Transform& point = *m_weapon->_ShootEffectPoint;
    // The yaw is applied first, about the effect's own up axis, and the point's rotation then
    // carries the result into the world.
    m_flash->transform().SetPose(point.position(), point.rotation() * engine::AngleAxis(flashYaw, engine::UP));
    m_flash->setEnabled(true);
    m_flashTime = 0;
}

void HeldWeapon::EjectShell() const {
    if (!m_weapon->_ShellObject || !m_weapon->_ShellDropPoint) return;
    const Transform& point = *m_weapon->_ShellDropPoint;
    // Shells are authored for the left hand. For the right one the impulse's y and the whole
    // torque change sign: an impulse of (1, 2, 3) becomes (1, -2, 3).
    const float mirror = m_side == Side::Right ? -1 : 1;
    Toss(CreateAt(*m_weapon->_ShellObject, point), CarriedVelocity(),
         point.rotation() * (m_weapon->_ShellDropImpulse * Vec3(1, mirror, 1)),
         point.rotation() * m_weapon->_ShellDropTorque * mirror);
}

void HeldWeapon::DropClip() {
    if (!m_weapon || !m_weapon->_ClipObject || !m_weapon->_ClipDropPoint) return;
    // A revolver keeps its clip and uses the clip's object and point for loose cases instead.
    if (m_revolver) return EjectCases();

    ShowLoaded(false);
    const StakeGun* stakeGun = As<StakeGun>();
    // A stake gun with a second drop point throws two clips at each reload, each with its own
    // impulse and torque.
    if (stakeGun && stakeGun->_ClipDropPoint2) {
        const Transform& second = *stakeGun->_ClipDropPoint2;
        TossClip(CreateAt(*m_weapon->_ClipObject, second), second, stakeGun->_ClipDropImpulse2,
                 stakeGun->_ClipDropTorque2);
    }
    const Transform& point = *m_weapon->_ClipDropPoint;
    // A clip that hangs on the weapon is itself let go, and `m_clip` is cleared so that `ShowClip`
    // makes another. A stake gun, or a weapon that shows no clip, throws a fresh copy.
    GameObject& clip = m_clip && !stakeGun ? *std::exchange(m_clip, nullptr) : CreateAt(*m_weapon->_ClipObject, point);
    // Without this the clip would go on following the hand.
    clip.transform().SetParent(nullptr);
    TossClip(clip, point, m_weapon->_ClipDropImpulse, m_weapon->_ClipDropTorque);
}

// Spreads the cases evenly on a ring around the drop point. The drop impulse is not read as a
// vector here: x is the ring's radius, y the upward push and z the outward push for each unit of
// radius.
void HeldWeapon::EjectCases() const {
    const Transform& point = *m_weapon->_ClipDropPoint;
    const float radius = m_weapon->_ClipDropImpulse.x;
    const float upward = m_weapon->_ClipDropImpulse.y;
    const float outward = m_weapon->_ClipDropImpulse.z;
    // With a count of zero the loop does not run, so the division by the count is never reached.
    for (int i = 0; i < m_caseCount; ++i) {
        // With 6 cases they stand 60 degrees apart: case 0 at 0, case 1 at 60, case 5 at 300.
        const float angle = 2 * engine::PI * static_cast<float>(i) / static_cast<float>(m_caseCount);
        const Vec3 offset = point.rotation() * Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
        // The offset already contains the radius, so the outward push grows with it: radius 0.02
        // and z 10 give 0.2. The upward push is scaled at random for each case, so they do not
        // rise as one ring.
        const Vec3 impulse = offset * outward + engine::UP * upward * ks::Rand::Value();
        const Vec3 torque = point.rotation() * (m_weapon->_ClipDropTorque * ks::Rand::Vector_2S());
        Toss(engine::Instantiate(*m_weapon->_ClipObject, point.position() + offset, point.rotation()),
             CarriedVelocity(), impulse, torque);
    }
}

void HeldWeapon::ShowClip() {
    if (!m_weapon) return;
    CreateClip();
    ShowLoaded(true);
}

void HeldWeapon::ShowLoaded(bool loaded) {
    const StakeGun* stakeGun = As<StakeGun>();
    // Only a stake gun has a filled clip to switch on or off; for other weapons this does nothing.
    if (stakeGun && stakeGun->_FilledClipObject) stakeGun->_FilledClipObject->SetActive(loaded);
}
