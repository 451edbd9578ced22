/*
 * Builds a zombie once and makes it ready again for each new life. OnCreate finds the parts, keeps
 * the original mesh, bones, materials and capsule size, and creates the hat, fire and shadow that
 * the quality settings allow. Reset puts all of that back after any kind of death and enters Idle,
 * and Deactivate clears what the last life left behind. Missing parts are mostly reported and then
 * done without, which is why the pointers are tested wherever they are used.
 */
#include <algorithm>

#include "actors/zombie/skinned_mesh_bones_provider.h"
#include "actors/zombie/zombie_animated.h"
#include "core/ksi_app.h"
#include "core/layers.h"
#include "core/quality.h"
#include "core/rand.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/attachment.h"

namespace ks {
namespace {

using engine::Transform;
using engine::Vec3;

constexpr float ORDINARY_CLIP_WALK_SPEED = 1.3F;  // the pace that the ordinary walks are made for
constexpr float SPAWN_LIFT = 0.01F;               // the drop makes the first contact, which finds the ground level

}  // namespace

void Zombie_Animated::OnCreate() {
    m_enemyType = _EnemyType;
    m_health = static_cast<float>(_Health);
    SetUpBody();
    SetUpAnimation();
    // Must precede CreateHat, because ResetHat gives the hat the original material that is stored
    // here.
    SetUpSkin();

    m_head = FindBone("Head", " head not found");
    m_chest = FindBone("Neck", " chest not found");
    Transform* spine = FindBone("Spine", " spine not found");
    // Looked up only so that a missing bone is reported.
    FindBone("Hips", " root bone not found");
    if (spine) MeasureDeadBody(*spine);

    // The voice comes from the head, or from the root if there is none, and its range is the
    // distance at which the zombie wakes.
    if (_Sounds) m_voice.Init(*_Sounds, m_enemyType, m_head ? *m_head : transform(), _ActivationDistance);
    CreateHat();
    if (_FireEffect && spine && Quality::particles()) m_fireEffect = &engine::InstantiateAt(*_FireEffect, *spine);
    CreateShadow();
}

void Zombie_Animated::OnDestroy() {
    m_voice.Deactivate();
    // A hat that came off is no longer a child, so it would outlive the zombie.
    if (m_hat && !m_hat->parent()) engine::Destroy(&m_hat->gameObject());
}

void Zombie_Animated::SetUpBody() {
    m_rigidBody = GetComponent<engine::RigidBody>();
    m_capsuleCollider = GetComponent<engine::CapsuleCollider>();
    if (!m_capsuleCollider) return;
    m_initialCapsuleColliderCenter = m_capsuleCollider->center();
    m_initialCapsuleColliderHeight = m_capsuleCollider->height();
    // Stays in use when there is no spine to measure from.
    m_deadCapsuleColliderCenter = m_initialCapsuleColliderCenter;
}

void Zombie_Animated::SetUpAnimation() {
    if (!_Mesh || !_Animations) return;
    // Matches the steps to the ground covered: a _WalkSpeed of 2.6 against the ordinary 1.3 plays
    // the clip twice as fast. Fat zombies keep the authored speed.
    const float walkSpeedMultiplier = isFat() ? 1 : _WalkSpeed / ORDINARY_CLIP_WALK_SPEED;
    m_zombieAnimation.Init(_Mesh->GetComponent<engine::Animation>(), *_Animations, walkSpeedMultiplier);
}

void Zombie_Animated::SetUpSkin() {
    m_skinnedRenderer = GetComponentInChildren<engine::SkinnedMeshRenderer>();
    if (!m_skinnedRenderer) return;
    // Gives 1 or 2 for an ordinary zombie and 2 or 4 for a fat one, the larger number at high skin
    // quality.
    m_skinnedRenderer->_BonesPerVertex = (isFat() ? 2 : 1) * (Quality::highSkinQuality() ? 2 : 1);
    m_originalMaterial = m_skinnedRenderer->sharedMaterial();
    m_originalMesh = m_skinnedRenderer->_Mesh;
    // SetUpHeadlessBody searches this list, so it has to be filled before that call.
    m_originalBones = m_skinnedRenderer->_Bones;
    m_skinnedCollisionHelper.Init(*m_skinnedRenderer);

    if (_NoHeadMesh && _NoHeadPrefab) {
        SetUpHeadlessBody();
    } else if (!isFat()) {
        ksi::App::Error("no head mesh or no head prefab has not been set for enemy " + name());
    }
}

void Zombie_Animated::SetUpHeadlessBody() {
    SkinnedMeshBonesProvider::AddSkinPrefab(_NoHeadPrefab, _NoHeadMesh);
    const std::vector<std::string>* boneNames = SkinnedMeshBonesProvider::GetMeshBones(_NoHeadMesh);
    if (!boneNames) return ksi::App::Error("unable to get bones for mesh " + _NoHeadMesh->name());
    if (boneNames->size() != m_originalBones.size())
        return ksi::App::Error("bones count mismatch. enemy " + name() + " no head mesh " + _NoHeadMesh->name());

    // The result follows the order of the headless mesh but points to this zombie's own bones: the
    // names Hips, Neck against own bones Neck, Hips give own Hips, own Neck. A skinned mesh refers
    // to its bones by index, so another order would distort it.
    for (const std::string& boneName : *boneNames) {
        const auto bone =
            std::ranges::find_if(m_originalBones, [&](const Transform* own) { return own->name() == boneName; });
        if (bone == m_originalBones.end()) {
            // HeadShot takes a list that is not empty as ready for use, so a partial one must not
            // remain.
            m_noHeadBones.clear();
            return ksi::App::Error("unable to find bone " + boneName + " in enemy " + name());
        }
        m_noHeadBones.push_back(*bone);
    }
}

Transform* Zombie_Animated::FindBone(std::string_view bone, std::string_view missing) const {
    Transform* found = transform().FindDescendant(bone);
    if (!found) ksi::App::Error("zombie " + name() + std::string(missing));
    return found;
}

void Zombie_Animated::MeasureDeadBody(const Transform& spine) {
    // Poses the body as it lies at the end of the death clip, to see where the spine ends up
    // relative to the root. The bones stay like that until another pose or clip moves them.
    m_zombieAnimation.SetDeadPose();
    m_deadCapsuleColliderCenter = transform().InverseTransformPoint(spine.position());
    // Only the horizontal offset is measured; the height is half the standing one, to suit the
    // halved capsule of LayBodyDown.
    m_deadCapsuleColliderCenter.y = m_initialCapsuleColliderCenter.y / 2;
}

void Zombie_Animated::CreateHat() {
    if (!_Hat || !m_head || !Quality::zombieHats()) return;
    if (_Hat->layer() != Layers::hat()) return ksi::App::Error("hat " + _Hat->name() + "has invalid layer");
    // With a probability of 0.3, draws above 0.3 leave the zombie bareheaded. This is drawn once,
    // so a zombie keeps or lacks its hat through all its lives.
    if (engine::Clamp01(_HatProbability) < Rand::Value()) return;
    m_hat = &engine::Instantiate(*_Hat).transform();
    m_hatRenderer = m_hat->GetComponentInChildren<engine::Renderer>();
    ResetHat();
}

void Zombie_Animated::CreateShadow() {
    if (!_ShadowDecal || !_ShadowBone || !Quality::enemyShadowDecals()) return;
    m_shadowDecal = &engine::InstantiateAt(*_ShadowDecal, transform());
    m_shadowDecal->transform().setLocalPosition({0, SHADOW_DECAL_HEIGHT, 0});
    m_shadowDecalRenderer = m_shadowDecal->GetComponentInChildren<engine::Renderer>();
    if (m_shadowDecalRenderer) m_originalShadowDecalMaterial = m_shadowDecalRenderer->sharedMaterial();
}

void Zombie_Animated::Reset(float healthMultiplier) {
    m_target = nullptr;
    m_showBlood = false;
    m_alive = true;
    m_health = static_cast<float>(_Health) * healthMultiplier;
    ResetSkin();
    ResetBody();
    ResetHat();
    if (m_fireEffect) m_fireEffect->SetActive(true);
    // Sets the idle pose before the next two calls, because the fire hangs on the spine and the
    // shadow is placed under a bone.
    SetState(State::Idle);
    KeepFireUpright();
    ResetShadow();
}

void Zombie_Animated::Deactivate() {
    // Takes a fallen hat back, so it does not stay lying in the level without its zombie.
    ResetHat();
    KeepFireUpright();
    m_lastCollider = nullptr;
    m_voice.Deactivate();
    for (engine::GameObject* stuck : m_objectsToDestroy) engine::Destroy(stuck);
    m_objectsToDestroy.clear();
}

void Zombie_Animated::AttachGameObject(engine::GameObject* object) {
    if (object) m_objectsToDestroy.emplace_back(object);
}

void Zombie_Animated::ResetSkin() {
    if (!m_skinnedRenderer) return;
    m_skinnedRenderer->_Mesh = m_originalMesh;
    m_skinnedRenderer->_Bones = m_originalBones;
    m_skinnedRenderer->setSharedMaterial(m_originalMaterial);
    m_skinnedRenderer->setEnabled(true);
}

void Zombie_Animated::ResetBody() {
    // Undoes the change of layer that LayBodyDown makes for a frozen fat zombie.
    if (isFat()) gameObject().setLayer(Layers::enemyFat());
    // Lets TouchGround accept the next contact even if it is with the same ground as in the last
    // life.
    m_lastCollider = nullptr;
    if (m_capsuleCollider) {
        m_capsuleCollider->setCenter(m_initialCapsuleColliderCenter);
        m_capsuleCollider->setHeight(m_initialCapsuleColliderHeight);
        m_capsuleCollider->setEnabled(true);
    }
    transform().setPosition(Pos() + engine::UP * SPAWN_LIFT);
    // RemoveBody may have made the body kinematic, and velocities are meant for one that physics
    // moves.
    m_rigidBody->setKinematic(false);
    m_rigidBody->setVelocity({});
    m_rigidBody->setAngularVelocity({});
}

void Zombie_Animated::ResetHat() {
    if (!m_hat) return;
    // On the head the hat must follow the bone, with no physics of its own and nothing to collide
    // with.
    if (auto* body = m_hat->GetComponent<engine::RigidBody>()) body->setKinematic(true);
    if (auto* collider = m_hat->GetComponent<engine::Collider>()) collider->setEnabled(false);
    if (m_hatRenderer) m_hatRenderer->setSharedMaterial(m_originalMaterial);
    // CreateHat makes no hat without a head, so m_head is set here.
    if (!m_hat->parent()) engine::Attach(*m_hat, *m_head);
}

void Zombie_Animated::ResetShadow() {
    if (!m_shadowDecal) return;
    m_shadowDecal->SetActive(true);
    // The real ground level comes with the first contact; until then the height of the feet stands
    // in for it.
    PlaceShadow(Pos().y);
    if (m_shadowDecalRenderer) m_shadowDecalRenderer->setSharedMaterial(m_originalShadowDecalMaterial);
}

}  // namespace ks
