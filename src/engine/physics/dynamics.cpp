/*
 * Sets up Bullet's world and passes objects and steps on to it. `Add` gives an object its group
 * and mask, which `PairFilter` tests when the bounds of two objects meet; `Step` then moves the
 * bodies, and `manifolds` shows the contacts that result. `Remove` and `OnTeleported` read those
 * same contacts to wake whatever was touching the object.
 */
#include "engine/physics/dynamics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/conversion.h"

namespace engine {
namespace {

constexpr int POOLED_PAIRS = 512;  // more come from the heap; the stock pool is 8 MB
constexpr int SOLVER_ITERATIONS = 6;
constexpr btScalar SECONDS_UNTIL_SLEEP = 0.5;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = POOLED_PAIRS;
    info.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_PAIRS;
    return info;
}

bool IsSimulated(const btBroadphaseProxy& proxy) {
    return !static_cast<const btCollisionObject*>(proxy.m_clientObject)->isStaticOrKinematicObject();
}

}  // namespace

// A positive radius makes a capsule. Bullet measures its height between the centres of the caps,
// so a radius of 0.5 and a half size of 0.5 along y give a height of 1, and 2 from tip to tip.
// With no half size at all, the last case yields a sphere.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape) {
    const btVector3 halfSize = ToBullet(shape.halfSize);
    if (shape.radius <= 0) {
        auto box = std::make_unique<btBoxShape>(halfSize);
        box->setMargin(0);  // a margin rounds the edges, and makes a groove of every seam
        return box;
    }
    if (halfSize.x() > 0) return std::make_unique<btCapsuleShapeX>(shape.radius, 2 * halfSize.x());
    if (halfSize.z() > 0) return std::make_unique<btCapsuleShapeZ>(shape.radius, 2 * halfSize.z());
    return std::make_unique<btCapsuleShape>(shape.radius, 2 * halfSize.y());
}

Dynamics::Dynamics() : m_configuration(SmallPools()) {
    // A global of Bullet's, so it applies to every world in the process.
    gDeactivationTime = SECONDS_UNTIL_SLEEP;
    m_broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&m_filter);
    // Only active objects get new bounds in a step, so one that is moved while inactive relies on
    // `OnTeleported`.
    m_world.setForceUpdateAllAabbs(false);
    m_world.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
}

void Dynamics::Add(btCollisionObject& object, int layer, LayerMask meets) {
    const auto group = static_cast<int>(LayerMask::Of(layer).bits);
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        m_world.addRigidBody(body, group, static_cast<int>(meets.bits));
    } else {
        m_world.addCollisionObject(&object, group, static_cast<int>(meets.bits));
    }
}

void Dynamics::Remove(btCollisionObject& object) {
    // Without a handle the object is not in the world, so a second removal does nothing.
    if (!object.getBroadphaseHandle()) return;
    // Has to precede the removal, which discards the manifolds that lead to the neighbours. A body
    // asleep on this object would otherwise stay hanging in the air.
    WakeNeighbours(object);
    // The contacts foreseen for a fast body belong to no pair, and would go on pointing at the object.
    m_world.releasePredictiveContacts();
    m_world.removeCollisionObject(&object);
}

void Dynamics::OnTeleported(btCollisionObject& object) {
    WakeNeighbours(object);
    m_world.updateSingleAabb(&object);
}

// With no substeps allowed, Bullet takes `seconds` as a single step rather than cutting it into
// fixed ones and carrying over a remainder.
void Dynamics::Step(btScalar seconds) { m_world.stepSimulation(seconds, 0); }

// A view of the dispatcher's own array, which the next step or removal may change.
std::span<btPersistentManifold* const> Dynamics::manifolds() {
    return {m_dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(m_dispatcher.getNumManifolds())};
}

void Dynamics::WakeNeighbours(const btCollisionObject& object) {
    for (const btPersistentManifold* manifold : manifolds()) {
        if (manifold->getBody0() == &object) manifold->getBody1()->activate();
        if (manifold->getBody1() == &object) manifold->getBody0()->activate();
    }
}

// New pairs are found as objects move, so all that is left to do here is to drop those that have parted.
void Dynamics::Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    struct Parted : btOverlapCallback {
        bool processOverlap(btBroadphasePair& pair) override {
            // Returning true tells the cache to drop the pair.
            return !Intersect(static_cast<btDbvtProxy*>(pair.m_pProxy0)->leaf->volume,
                              static_cast<btDbvtProxy*>(pair.m_pProxy1)->leaf->volume);
        }
    } parted;
    m_paircache->processAllOverlappingPairs(&parted, dispatcher);
}

// Both sides must accept: groups 1 and 2 with masks 2 and 0 make no pair, as the second refuses
// the first.
bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    return (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
           (second->m_collisionFilterGroup & first->m_collisionFilterMask) != 0 &&
           (IsSimulated(*first) || IsSimulated(*second));
}

}  // namespace engine
