/*
 * Stages the line-up of zombies from random pairings of authored points and models. `SetUp` must
 * succeed before the rest is of use: it fills the list of those standing, which picking and
 * bursting then empty, and a stock of hidden dumpsters. A second list keeps each placed zombie
 * until the scene is destroyed. Copies are hung below this object, so they go when it goes.
 */
#include "menu/reward/reward_zombies.h"

#include <algorithm>
#include <utility>

#include "core/rand.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "ui/ui.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using ks::Rand;

constexpr int DUMPSTER_COUNT = 2;  // the pick and the extra try
constexpr const char* IDLE = "reward_idle";
constexpr float IDLE_SPEED = 0.8F;
constexpr float BURST_DAMAGE = 1000;
constexpr float PIECE_HEIGHT = 1.4F;
constexpr float PIECE_IMPULSE = 2.3F;
constexpr float PIECE_ANGULAR_DRAG = 20;
constexpr float BLOOD_HEIGHT = 0.04F;

Vec3 RandomVector() { return Vec3{Rand::Value(), Rand::Value(), Rand::Value()}; }

}  // namespace

bool RewardZombies::SetUp() {
    // A copy, so that the authored list stays whole while chosen entries are struck out. Empty
    // entries go first, as a chosen one is dereferenced.
    std::vector<engine::Ref<Zombie>> unused = _Zombies;
    std::erase_if(unused, [](const engine::Ref<Zombie>& source) { return !source; });
    for (const engine::Transform* point : _ZombiePoints) {
        // Points left over once the models run out stay empty: five points and three models give
        // three zombies.
        if (!point || unused.empty()) continue;
        const auto chosen = unused.begin() + Rand::Random(static_cast<int>(unused.size()));
        Place(**chosen, *point);
        unused.erase(chosen);
    }
    // A failed call has placed nobody and made no dumpsters, so it can be repeated.
    if (m_zombies.empty()) return false;
    m_standing = m_zombies;

    while (_Dumpster && m_dumpsters.size() < DUMPSTER_COUNT) {
        GameObject& dumpster = Spawn(_Dumpster->gameObject(), {});
        dumpster.SetActive(false);
        m_dumpsters.emplace_back(dumpster.GetComponent<RewardDumpster>());
    }
    return true;
}

void RewardZombies::ManualUpdate(float dt) const {
    for (Zombie* zombie : m_standing) zombie->ManualUpdate(dt);
}

RewardZombies::Zombie* RewardZombies::ZombieAt(int x, int y) const {
    if (!_Camera) return nullptr;
    // The interface counts y from the top and the camera from the bottom: on a screen 600 high, y
    // 100 becomes 500.
    const engine::Ray ray = _Camera->ScreenPointToRay(engine::Vec2(x, ui::UI::screenHeight() - y));
    // Looks through all hits, so a collider that belongs to nobody standing does not block a
    // zombie on the same ray.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray)) {
        Zombie* zombie = hit.collider->GetComponent<Zombie>();
        if (std::ranges::count(m_standing, zombie, &engine::Ref<Zombie>::get) > 0) return zombie;
    }
    return nullptr;
}

GameObject* RewardZombies::Crush(Zombie& zombie) {
    // Struck out even when no dumpster is left, so he can be neither picked again nor burst.
    std::erase_if(m_standing, [&](const Zombie* other) { return other == &zombie; });
    if (m_dumpsters.empty()) return nullptr;
    RewardDumpster& dumpster = *m_dumpsters.back();
    m_dumpsters.pop_back();
    dumpster.DropOn(zombie.gameObject(), _ZombieHideTime, _ZombieBurstSound);
    ui::UI::PlaySound(_DumpsterSound);
    return &dumpster.gameObject();
}

std::vector<GameObject*> RewardZombies::BurstRest() {
    std::vector<GameObject*> signs;
    // The list is emptied as the loop takes it over, so nobody bursts twice.
    for (Zombie* zombie : std::exchange(m_standing, {})) {
        zombie->Explode(BURST_DAMAGE, engine::FORWARD);
        ScatterPieces(*zombie);
        zombie->gameObject().SetActive(false);
        // Without an authored sign the result is empty, though the zombies still burst.
        if (_MissingBonus) signs.push_back(&Spawn(*_MissingBonus, zombie->Pos()));
    }
    ui::UI::PlaySound(_ZombieBurstSound);
    return signs;
}

void RewardZombies::OnDestroy() {
    // Goes through all who were placed, including those already crushed or burst; one that is gone
    // by now is passed over.
    for (Zombie* zombie : m_zombies) {
        if (zombie) zombie->Deactivate();
    }
}

void RewardZombies::Place(const Zombie& source, const engine::Transform& point) {
    Zombie& zombie = engine::Instantiate(source, point.position(), point.rotation());
    zombie.CacheAll();
    zombie.Reset(1);
    PlayIdle(zombie);
    zombie.transform().SetParent(&transform());
    zombie.GetComponent<engine::RigidBody>()->setUseGravity(false);
    m_zombies.emplace_back(&zombie);
}

void RewardZombies::PlayIdle(const Zombie& zombie) const {
    auto* animation = zombie.GetComponentInChildren<engine::Animation>();
    if (!animation || _ZombieAnimations.empty()) return;
    engine::AnimationClip* clip = _ZombieAnimations[Rand::Random(static_cast<int>(_ZombieAnimations.size()))];
    if (!clip) return;
    engine::AnimationState& idle = animation->AddClip(*clip, IDLE);
    animation->Play(IDLE, engine::Animation::Stopping::All);
    // A random start and a slower pace keep the zombies from moving in step.
    idle.time = Rand::Value();
    idle.speed = IDLE_SPEED;
}

void RewardZombies::ScatterPieces(const Zombie& zombie) const {
    // A zombie without pieces leaves no blood either, since the decal comes after this return.
    if (zombie._ExplodePieces.empty()) return;
    const auto* skin = zombie.GetComponentInChildren<engine::SkinnedMeshRenderer>();
    for (const GameObject* source : zombie._ExplodePieces) {
        if (!source) continue;
        const GameObject& piece = Spawn(*source, zombie.Pos() + engine::UP * PIECE_HEIGHT, RandomVector() * 360.0F);
        auto* renderer = piece.GetComponentInChildren<engine::Renderer>();
        // Pieces take over the zombie's own material, so that they match the model they came from.
        if (renderer && skin) renderer->setSharedMaterial(skin->sharedMaterial());
        if (auto* body = piece.GetComponent<engine::RigidBody>()) {
            const Vec3 draw = RandomVector();
            body->setAngularDrag(PIECE_ANGULAR_DRAG);
            // The offsets throw the pieces mainly upwards: a draw of 0.5 on each axis gives (0, 1,
            // -0.25), an impulse of (0, 2.3, -0.575).
            body->AddImpulse(Vec3(draw.x - 0.5F, draw.y + 0.5F, -0.5F * draw.z) * PIECE_IMPULSE);
        }
    }
    if (zombie._BloodDecal)
        Spawn(*zombie._BloodDecal, {zombie.Pos().x, BLOOD_HEIGHT, zombie.Pos().z}, {0, Rand::Value() * 360, 0});
}

GameObject& RewardZombies::Spawn(const GameObject& source, Vec3 position, Vec3 angles) const {
    GameObject& copy = engine::Instantiate(source, position, engine::Euler(angles));
    copy.transform().SetParent(&transform());
    return copy;
}
