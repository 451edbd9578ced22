/*
 * Turns frame time into fixed steps and keeps colliders, bodies, forces and contacts in step with
 * one another. Each step applies constant forces, refreshes stale colliders, runs Bullet between
 * the bodies' before and after hooks, and gathers collisions and trigger overlaps, which are
 * delivered last. Queries and triggers search the separate tree in m_index, which is refreshed
 * before it is read.
 */
#include "engine/physics/physics_world.h"

#include "engine/host/time.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/conversion.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr double STEP_TOLERANCE = 0.01;  // of a step: rounding must not turn frames of one step into none, then two

// Calls `visit` for each leaf whose box meets the extent, so callers still need an exact test. The
// visit must not add or remove leaves, since the tree is being walked.
template <class Visit>
void ForEachNear(const btDbvt& index, const geometry::Extent& extent, Visit visit) {
    struct Visitor : btDbvt::ICollide {
        explicit Visitor(Visit& visit) : visit(visit) {}
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<ColliderProxy*>(leaf->data)); }
        Visit& visit;
    } visitor(visit);
    index.collideTV(index.m_root, btDbvtVolume::FromMM(extent.min, extent.max), visitor);
}

ColliderProxy& ColliderOf(const btCollisionObject& object, int shapeIndex) {
    // The user pointer is untyped: it holds a BodyProxy for a rigid body and a ColliderProxy for
    // anything else, so the kind must be known before the cast. A body can carry several
    // colliders, and the shape index picks one.
    if (btRigidBody::upcast(&object)) return static_cast<BodyProxy*>(object.getUserPointer())->SolidAt(shapeIndex);
    return *static_cast<ColliderProxy*>(object.getUserPointer());
}

void Apply(ConstantForce& force) {
    // Force times the length of a step is the impulse for that step. A kinematic body ignores it.
    if (auto* body = force.GetComponent<RigidBody>()) body->AddImpulse(force._Force * Time::FIXED_STEP);
}

}  // namespace

// Never freed, like the scene whose components it lists.
PhysicsWorld& PhysicsWorld::Instance() {
    static auto* const world = new PhysicsWorld;
    return *world;
}

void PhysicsWorld::SetLayersCollide(int first, int second, bool collide) {
    // Leaves colliders in place when nothing changes. Testing one direction is enough, as the
    // matrix is symmetric.
    if (m_settings.LayersMetBy(first).Has(second) == collide) return;
    m_settings.SetLayersCollide(first, second, collide);
    // Bullet is told what an object meets when that is added.
    const LayerMask changed = LayerMask::Of(first) | LayerMask::Of(second);
    m_colliders.ForEach([changed](ColliderProxy& collider) {
        if (changed.Has(collider.layer())) collider.Withdraw();
    });
}

void PhysicsWorld::RefreshColliders() {
    for (const Ref<ColliderProxy>& collider : m_stale) {
        // The reference is empty if the collider has gone since it was marked.
        if (collider) collider->Refresh();
    }
    m_stale.clear();
}

std::vector<ColliderProxy*> PhysicsWorld::FindSolids(const geometry::Extent& extent, LayerMask layers) {
    RefreshColliders();
    std::vector<ColliderProxy*> found;
    ForEachNear(m_index, extent, [&](ColliderProxy& collider) {
        if (!collider.isTrigger() && layers.Has(collider.layer())) found.push_back(&collider);
    });
    // The tree yields leaves in an order that depends on its shape. Sorting by serial makes
    // results repeatable, and casts rely on it to break ties.
    std::ranges::sort(found, {}, &ColliderProxy::serial);
    return found;
}

void PhysicsWorld::Simulate(float seconds) {
    m_stepsOwed += seconds / Time::FIXED_STEP;
    // With 0.995 steps owed, the tolerance gives 1.005 and so one step. The balance becomes -0.005
    // and is made up by later frames, so no time is gained or lost.
    const int steps = static_cast<int>(m_stepsOwed + STEP_TOLERANCE);
    m_stepsOwed -= steps;
    for (int stepsLeft = steps; stepsLeft > 0; --stepsLeft) Step(stepsLeft);
}

void PhysicsWorld::Step(int stepsLeft) {
    m_forces.ForEach(Apply);
    // Bodies prepare only after the colliders are up to date, as the scene may have moved them
    // since the last step.
    RefreshColliders();
    m_bodies.ForEach([stepsLeft](BodyProxy& body) { body.BeforeStep(stepsLeft); });
    m_dynamics.Step(Time::FIXED_STEP);
    NoteCollisions();
    m_bodies.ForEach([](BodyProxy& body) { body.AfterStep(); });

    // Bodies have just taken their new places, so colliders are refreshed again before triggers
    // are tested against them.
    RefreshColliders();
    m_colliders.ForEach([this](ColliderProxy& collider) {
        if (collider.isTrigger()) NoteOverlaps(collider);
    });
    m_contacts.Deliver();
}

void PhysicsWorld::NoteCollisions() {
    for (const btPersistentManifold* manifold : m_dynamics.manifolds()) {
        // Bullet can keep a manifold for a pair that is near but not touching, and then there is
        // no point 0 to read.
        if (manifold->getNumContacts() == 0) continue;
        const btManifoldPoint& contact = manifold->getContactPoint(0);
        m_contacts.NoteCollision(ColliderOf(*manifold->getBody0(), contact.m_index0),
                                 ColliderOf(*manifold->getBody1(), contact.m_index1),
                                 FromBullet(contact.getPositionWorldOnB()), FromBullet(contact.m_normalWorldOnB));
    }
}

void PhysicsWorld::NoteOverlaps(ColliderProxy& trigger) {
    const LayerMask meets = m_settings.LayersMetBy(trigger.layer());
    ForEachNear(m_index, geometry::ExtentOf(trigger.solid()), [&](ColliderProxy& other) {
        // Colliders of one body don't trigger each other. Two colliders without a body both have
        // null here, which must not make them the same thing.
        const bool sameThing = &other == &trigger || (other.body() && other.body() == trigger.body());
        // At least one of the two has to be mobile. Other triggers aren't left out, so two that
        // overlap can be noted from each side.
        if (sameThing || !meets.Has(other.layer()) || !(trigger.isMobile() || other.isMobile())) return;
        if (geometry::Overlap(trigger.solid(), other.solid())) m_contacts.NoteOverlap(trigger, other);
    });
}

}  // namespace engine
