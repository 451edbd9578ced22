#pragma once

#include <vector>

#include "engine/base/active_list.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/physics_settings.h"

namespace engine {

class ConstantForce;

/// Everything physical that is in play, and the fixed step. Private to this folder.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    const PhysicsSettings& settings() const { return m_settings; }
    void SetLayersCollide(int first, int second, bool collide);

    Dynamics& dynamics() { return m_dynamics; }
    /// Every running collider by its extent. Bullet's world can't serve: it sees a move only with the next step.
    btDbvt& index() { return m_index; }
    ActiveList<ColliderProxy>& colliders() { return m_colliders; }
    ActiveList<BodyProxy>& bodies() { return m_bodies; }
    ActiveList<ConstantForce>& forces() { return m_forces; }

    void OnStale(ColliderProxy& collider) { m_stale.emplace_back(&collider); }
    void RefreshColliders();
    /// Those that are no triggers and may reach into the extent as of now, oldest first.
    std::vector<ColliderProxy*> FindSolids(const geometry::Extent& extent, LayerMask layers);

    void Simulate(float seconds);

private:
    PhysicsWorld() = default;

    void Step(int stepsLeft);
    void NoteCollisions();
    void NoteOverlaps(ColliderProxy& trigger);

    PhysicsSettings m_settings = PhysicsSettings::Load();
    Dynamics m_dynamics;
    btDbvt m_index;
    ContactTracker m_contacts;
    ActiveList<ColliderProxy> m_colliders;
    ActiveList<BodyProxy> m_bodies;
    ActiveList<ConstantForce> m_forces;
    std::vector<Ref<ColliderProxy>> m_stale;
    double m_stepsOwed = 0;
};

}  // namespace engine
