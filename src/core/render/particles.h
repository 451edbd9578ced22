#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace ks {

/// Effects that stay where they were fired and clear themselves away.
class Particles {
public:
    /// Copies each child of the template, or the template itself when it has none. Null is ignored.
    static void EmitParticles(const engine::GameObject* prefab, engine::Vec3 pos);
};

/// Effects that follow a node. Its owner updates it, and it destroys those that have played out.
class ParticlePlayer {
public:
    /// `shift` is in world space. Nothing happens without a template or a node.
    void PlayParticles(const engine::ParticleSystem* prefab, engine::Transform* at, engine::Vec3 shift);
    void ManualUpdate();

private:
    std::vector<engine::Ref<engine::ParticleSystem>> m_particles;
};

}  // namespace ks
