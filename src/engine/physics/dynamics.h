#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <span>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

/// Bullet's shape for a collider's measures.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape);

/// Bullet's world, set up so that the same calls always give the same motion. It owns none of its objects.
class Dynamics {
public:
    Dynamics();

    /// A rigid body, or a plain object that stands for scenery.
    void Add(btCollisionObject& object, int layer, LayerMask meets);
    void Remove(btCollisionObject& object);
    void OnTeleported(btCollisionObject& object);

    void Step(btScalar seconds);
    /// The touching, or nearly touching, pairs after the last step.
    std::span<btPersistentManifold* const> manifolds();

private:
    struct World : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        using btDiscreteDynamicsWorld::releasePredictiveContacts;
    };

    /// The stock one rebalances its tree by memory address, which would make the order of contacts differ by run.
    class Broadphase : public btDbvtBroadphase {
        void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    };

    class PairFilter : public btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    void WakeNeighbours(const btCollisionObject& object);

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    PairFilter m_filter;
    Broadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    World m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
};

}  // namespace engine
