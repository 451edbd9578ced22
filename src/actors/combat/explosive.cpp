/*
 * Takes a charge from its fuse to its blast. `BurnFuse` adds up game time until the delay has
 * passed; `Detonate` then pushes and hurts what lies within the radius and leaves a mark, a light
 * and a sound. Nothing here remembers that the blast has happened, so the caller must see to it
 * that `Detonate` runs once.
 */
#include "actors/combat/explosive.h"

#include "actors/zombie/enemy.h"
#include "actors/zombie/enemy_manager.h"
#include "core/app.h"
#include "core/layers.h"
#include "core/rand.h"
#include "core/render/particles.h"
#include "core/sound/sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/scene/game_object.h"
#include "level/level_desc.h"
#include "level/level_states.h"

namespace {

using engine::Vec3;
using ks::Layers;

constexpr float ZOMBIE_POWER = 3;
constexpr float BLAST_LIFT = 1;  // it pushes as if from this far below
constexpr float MAX_SCORCH_HEIGHT = 1.2F;
constexpr float SCORCH_LEVEL = 0.1F;
constexpr float LIGHT_HEIGHT = 1.5F;

engine::LayerMask ExplosionLayers() {
    return Layers::enemies() | Layers::ToMask(Layers::hat()) | Layers::ToMask(Layers::kickable());
}

}  // namespace

bool Explosive::BurnFuse() {
    // The timer counts up, despite its name. `CutFuse` sets it to the whole delay, so the next
    // call here answers true.
    m_downTimer += App::gameDeltaTime();
    return m_downTimer >= _ExplosionDelay;
}

int Explosive::Detonate(Vec3 center, float damageMultiplier, KillKind kind) const {
    ks::Particles::EmitParticles(_ExplosionParticles, center);
    int kills = 0;
    for (const engine::Collider* collider :
         engine::Physics::OverlapSphere(center, _ExplosionRadius, ExplosionLayers())) {
        if (Explode(collider->gameObject(), center, _ExplosionDamage * damageMultiplier, kind)) ++kills;
    }
    LeaveScorchMark(center);
    FlashAndBang(center);
    return kills;
}

/// Answers whether it killed a zombie.
bool Explosive::Explode(const engine::GameObject& object, Vec3 center, float damage, KillKind kind) const {
    auto* body = object.GetComponent<engine::RigidBody>();
    // The body and the zombie are looked for on the collider's own object, so a collider on a
    // child without a body is passed over.
    if (!body) return false;
    auto* zombie = object.GetComponent<ks::Enemy>();
    body->AddExplosionImpulse(_ExplosionPower * (zombie ? ZOMBIE_POWER : 1), center, _ExplosionRadius, BLAST_LIFT);
    // Away from a run zombies are still pushed, but not hurt or counted.
    if (!zombie || !App::LStates()) return false;

    // One that the runner has not come near yet must still fall and bleed.
    App::enemies()->AddEnemy(zombie);
    const Vec3 offset = zombie->position() - center;
    // The share of the damage is 1 at the centre and 0 at the radius. With a radius of 4 and a
    // zombie 1 away it is 0.75, so 100 damage becomes 75.
    const float amount = damage * engine::InverseLerp(_ExplosionRadius, 0, engine::Length(offset));
    // Read before the blow, because `Explode` also answers true for a zombie that was dead
    // already. Without it, a corpse caught in a blast would count as a new kill.
    const bool wasAlive = zombie->Alive();
    if (!zombie->Explode(amount, engine::Normalize(offset)) || !wasAlive) return false;

    if (kind == KillKind::Grenade) {
        App::LStates()->AddKilledZombie_Grenade(zombie->enemyType());
    } else {
        App::LStates()->AddKilledZombie_Weapon(zombie->enemyType());
    }
    return true;
}

void Explosive::LeaveScorchMark(Vec3 center) const {
    LevelDesc* level = App::currentLevel();
    // A blast at a height of 1.2 or more leaves no mark. One at 0.8 does, but the mark lies at
    // 0.1, turned at random so that neighbouring marks differ.
    if (!_ExplosionDecal || !level || center.y >= MAX_SCORCH_HEIGHT) return;
    const engine::Quat turn = engine::Euler(0, 360 * ks::Rand::Value(), 0);
    level->AddLightProbeObject(&engine::Instantiate(*_ExplosionDecal, {center.x, SCORCH_LEVEL, center.z}, turn), true);
}

void Explosive::FlashAndBang(Vec3 center) const {
    if (_ExplosionLight && _ExplosionLightDuration > 0) {
        const engine::Light& light =
            engine::Instantiate(*_ExplosionLight, center + engine::UP * LIGHT_HEIGHT, engine::Quat());
        // The light, like the sound below, is an object of its own, so it lasts after the grenade
        // is gone and needs its own removal.
        engine::DestroyAfter(&light.gameObject(), _ExplosionLightDuration);
    }
    if (_ExplosionSound && _AudioSource && ks::Sound::soundEnabled()) {
        engine::AudioSource& source = engine::Instantiate(*_AudioSource, center, engine::Quat());
        source.setClip(_ExplosionSound);
        source.setVolume(ks::Sound::soundVolume());
        source.Play();
        engine::DestroyAfter(&source.gameObject(), _ExplosionSound->length());
    }
}
