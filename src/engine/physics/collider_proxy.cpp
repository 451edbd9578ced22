/*
 * Keeps one collider's entry in the simulation and in the index for queries up to date.
 * `MarkStale` reports the proxy to the `PhysicsWorld` once, and `Refresh` then compares the
 * collider with what was last entered. A collider with a running body joins that body; one without
 * becomes scenery, or, if it is a trigger, is in the index alone. `LeaveSimulation` undoes either
 * state and comes before any new one.
 */
#include "engine/physics/collider_proxy.h"

#include "engine/physics/body_proxy.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/conversion.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// An entry that has to move is enlarged by this much, so the index yields candidates, not exact
// hits.
constexpr btScalar INDEX_SLACK = 0.2;       // metres that a mobile collider may move before its entry has to
constexpr btScalar POSE_TOLERANCE = 0.005;  // above the rounding of a child's world pose far down the track

int g_lastSerial = 0;

// Two rows of a rotation settle the third, so comparing two is enough.
bool NearlyEqual(const btTransform& a, const btTransform& b) {
    return a.getOrigin().distance(b.getOrigin()) < POSE_TOLERANCE &&
           a.getBasis()[0].distance(b.getBasis()[0]) < POSE_TOLERANCE &&
           a.getBasis()[1].distance(b.getBasis()[1]) < POSE_TOLERANCE;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider)
    : m_collider(collider), m_serial(++g_lastSerial), m_isController(dynamic_cast<CharacterController*>(&collider)) {
    collider.transform().AddListener(*this);
    PhysicsWorld::Instance().colliders().Add(this);
    MarkStale();
}

ColliderProxy::~ColliderProxy() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    LeaveSimulation();
    if (m_leaf) world.index().remove(m_leaf);
    world.colliders().Remove(this);
    m_collider.transform().RemoveListener(*this);
}

void ColliderProxy::MarkStale() {
    if (m_stale) return;
    m_stale = true;
    PhysicsWorld::Instance().OnStale(*this);
}

void ColliderProxy::Refresh() {
    m_stale = false;
    const RigidBody* rigidBody = m_collider.attachedRigidBody();
    // A `RigidBody` that has no proxy counts as none, and its collider is treated as scenery.
    BodyProxy* body = rigidBody ? rigidBody->m_proxy.get() : nullptr;
    const ColliderShape shape = m_collider.shape();
    const int layer = m_collider.gameObject().layer();
    // Must compare before the fields below are overwritten. A change in any of these means a new
    // entry; a mere change of pose is left to `JoinBody` or `PlaceAsScenery`.
    if (body != m_body || shape != m_shape || layer != m_layer || m_collider.isTrigger() != m_isTrigger) {
        LeaveSimulation();
    }
    m_shape = shape;
    m_layer = layer;
    m_isTrigger = m_collider.isTrigger();

    const btTransform pose = PoseOf(m_collider);
    m_solid = SolidOf(shape, pose);
    if (body) {
        JoinBody(*body, pose);
    } else if (!m_isTrigger) {
        PlaceAsScenery(pose);
    }
    UpdateIndex();
}

// For a body that goes away: the collider drops its pointer to it now and is placed anew at its
// next refresh.
void ColliderProxy::Withdraw() {
    LeaveSimulation();
    MarkStale();
}

void ColliderProxy::UpdateIndex() {
    btDbvt& index = PhysicsWorld::Instance().index();
    const geometry::Extent extent = geometry::ExtentOf(m_solid);
    btDbvtVolume volume = btDbvtVolume::FromMM(extent.min, extent.max);
    if (m_leaf) {
        index.update(m_leaf, volume, INDEX_SLACK);
    } else {
        m_leaf = index.insert(volume, this);
    }
}

void ColliderProxy::JoinBody(BodyProxy& body, const btTransform& pose) {
    const btTransform poseInBody = PoseOf(body.owner().transform()).inverseTimes(pose);
    // When body and collider move together, their relative pose stays the same but for rounding.
    // Attaching again would make the body rebuild itself each time.
    if (m_body && NearlyEqual(poseInBody, m_poseInBody)) return;
    LeaveSimulation();
    m_poseInBody = poseInBody;
    m_body = &body;
    body.Attach(*this);
}

void ColliderProxy::PlaceAsScenery(const btTransform& pose) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    // Shape and layer are still those it was made with, or `Refresh` would have removed it, so a
    // new pose is enough.
    if (m_scenery) {
        m_scenery->setWorldTransform(pose);
        return world.dynamics().OnTeleported(*m_scenery);
    }
    m_sceneryShape = MakeBulletShape(m_shape);
    m_scenery = std::make_unique<btCollisionObject>();
    m_scenery->setCollisionShape(m_sceneryShape.get());
    m_scenery->setWorldTransform(pose);
    m_scenery->setActivationState(ISLAND_SLEEPING);
    m_scenery->setUserPointer(this);
    // Bullet multiplies the values of the two sides, so against scenery a body's own hold.
    m_scenery->setFriction(1);
    m_scenery->setRestitution(1);
    world.dynamics().Add(*m_scenery, m_layer, world.settings().LayersMetBy(m_layer));
}

// Can be called in any state, also twice. The index entry stays, so that `UpdateIndex` can go on
// using it; only the destructor removes it.
void ColliderProxy::LeaveSimulation() {
    if (m_body) m_body->Detach(*this);
    m_body = nullptr;
    // Taken out of the world before it is freed, since the world would be left with a dangling
    // pointer.
    if (m_scenery) PhysicsWorld::Instance().dynamics().Remove(*m_scenery);
    m_scenery.reset();
}

}  // namespace engine
