/*
 * Spawns effects in two ways: free copies whose destruction is scheduled at birth, and copies
 * parented to a node, which the player lists and polls until they stop.
 */
#include "core/render/particles.h"

#include "core/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

namespace ks {

namespace {

void EmitCopy(const engine::GameObject& prefab, engine::Vec3 pos) {
    engine::GameObject& copy = engine::Instantiate(prefab, pos, engine::Quat());
    if (const auto* system = copy.GetComponentInChildren<engine::ParticleSystem>()) {
        // The first system found sets the lifetime of the whole copy.
        engine::DestroyAfter(&copy, system->duration());
    } else {
        Log::Error("unable to find particle system in " + copy.name());
        // Without a system there is no duration to schedule by, and the copy would stay.
        engine::DestroyNow(&copy);
    }
}

}  // namespace

void Particles::EmitParticles(const engine::GameObject* prefab, engine::Vec3 pos) {
    if (!prefab) return;
    const std::vector<engine::Transform*>& parts = prefab->transform().children();
    if (parts.empty()) EmitCopy(*prefab, pos);
    for (const engine::Transform* part : parts) EmitCopy(part->gameObject(), pos);
}

void ParticlePlayer::PlayParticles(const engine::ParticleSystem* prefab, engine::Transform* at, engine::Vec3 shift) {
    if (!prefab || !at) return;
    engine::ParticleSystem& system = engine::Instantiate(*prefab, at->position() + shift, at->rotation());
    system.transform().SetParent(at);
    if (!system.isPlaying()) system.Play();
    m_particles.emplace_back(&system);
}

void ParticlePlayer::ManualUpdate() {
    for (engine::ParticleSystem* system : m_particles) {
        if (system && !system->isPlaying()) engine::DestroyNow(&system->gameObject());
    }
    // References to destroyed objects read as null, so this drops both the systems destroyed above
    // and those that went with their node.
    std::erase(m_particles, nullptr);
}

}  // namespace ks
