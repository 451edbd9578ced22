/*
 * Ties the transform of a `RigidBody` to a Bullet body and carries the pose both ways around a
 * physics step. Attaching or detaching a collider just updates the lists and marks the body stale;
 * `Refresh` later rebuilds it, or teleports it if only the transform was moved. `BeforeStep`
 * refreshes, then leads a kinematic body towards its transform or applies gravity and drag to an
 * awake simulated one. `AfterStep` writes the simulated pose back. `m_massFrame` links the two
 * sides: Bullet's pose is the object's pose times this frame.
 */
#include "engine/physics/body_proxy.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/host/time.h"
#include "engine/physics/conversion.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr btScalar MIN_MASS = 1e-4;
constexpr btScalar MAX_SPIN = 25;         // radians a second: the least torque would make a blur of a tiny body
constexpr btScalar RESTING_SPEED = 0.1;   // metres a second
constexpr btScalar RESTING_SPIN = 0.3;    // radians a second
constexpr btScalar MAX_SHOVE = 2;         // metres in a step; a kinematic body that goes farther was teleported
constexpr btScalar MIN_SWEPT_STEP = 0.1;  // metres: no floor or wall is so thin that a shorter step could jump it
const ColliderShape BARE_BODY = {.radius = 0.5F};  // gives a body without solids something to turn with

btVector3 FreeAxes(const std::array<bool, 3>& frozen) {
    return {frozen[0] ? 0.0 : 1.0, frozen[1] ? 0.0 : 1.0, frozen[2] ? 0.0 : 1.0};
}

// Half the thickness at the thinnest place: a box with half sizes 1, 0.1 and 2 gives 0.1, a
// capsule its radius, as two of its half sizes are 0.
btScalar InnerRadius(const ColliderShape& shape) {
    return shape.radius + std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z});
}

// An eighth of the surrounding box. The factor cancels out, because `BuildCompound` uses these
// volumes only as weights; the lower bound keeps their sum from being 0 there.
btScalar RoughVolume(const ColliderShape& shape) {
    const Vec3 reach = shape.halfSize + shape.radius;
    return std::max<btScalar>(reach.x * reach.y * reach.z, SIMD_EPSILON);
}

}  // namespace

BodyProxy::BodyProxy(RigidBody& owner) : m_owner(owner) {
    owner.transform().AddListener(*this);
    PhysicsWorld::Instance().bodies().Add(this);
}

// `Withdraw` ends up in `Detach`, which takes the collider off its list, so both loops come to an
// end. The colliders are left stale and find their new place at their next refresh.
BodyProxy::~BodyProxy() {
    while (!m_solids.empty()) m_solids.back()->Withdraw();
    while (!m_triggers.empty()) m_triggers.back()->Withdraw();
    if (m_body) PhysicsWorld::Instance().dynamics().Remove(*m_body);
    PhysicsWorld::Instance().bodies().Remove(this);
    m_owner.transform().RemoveListener(*this);
}

btRigidBody& BodyProxy::Wake() {
    m_body->activate();
    return *m_body;
}

void BodyProxy::Halt() {
    if (!m_body) return;
    m_body->setLinearVelocity({0, 0, 0});
    m_body->setAngularVelocity({0, 0, 0});
}

void BodyProxy::Attach(ColliderProxy& collider) {
    (collider.isTrigger() ? m_triggers : m_solids).push_back(&collider);
    MarkStale();
}

void BodyProxy::Detach(ColliderProxy& collider) {
    std::erase(m_solids, &collider);
    std::erase(m_triggers, &collider);
    MarkStale();
}

Vec3 BodyProxy::ClosestPoint(Vec3 point) const {
    // The centre of mass is the starting candidate, and thus the answer for a body without solids.
    Vec3 nearest = FromBullet(m_body->getCenterOfMassPosition());
    for (const ColliderProxy* solid : m_solids) {
        const Vec3 candidate = solid->collider().ClosestPoint(point);
        if (Distance(candidate, point) < Distance(nearest, point)) nearest = candidate;
    }
    return nearest;
}

void BodyProxy::Refresh() {
    // A change of layer does not mark the body stale, so it is noticed by comparing with the layer
    // of the last rebuild.
    if (m_stale || m_layer != m_owner.gameObject().layer()) {
        Rebuild();
    } else if (m_moved && !m_owner.isKinematic()) {
        Teleport(PoseInScene());
    }
}

void BodyProxy::BeforeStep(int stepsLeft) {
    Refresh();
    if (m_owner.isKinematic()) {
        if (!m_solids.empty()) FollowTransform(stepsLeft);
    } else if (m_body->isActive()) {
        ApplyForces();
    }
}

void BodyProxy::AfterStep() {
    if (m_owner.isKinematic() || !m_body->isActive()) return;
    // Undoes `PoseInScene`: taking the mass frame off Bullet's pose leaves the object's.
    const btTransform pose = m_body->getWorldTransform() * m_massFrame.inverse();
    Transform& transform = m_owner.transform();
    transform.SetPose(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    transform.localToWorld();  // a listener hears of the next move only once the pose has been read
    // The write above reports a move like any other. Left set, the flag would make the next
    // `Refresh` teleport the body to where it already is.
    m_moved = false;
}

void BodyProxy::Rebuild() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    const std::unique_ptr<btRigidBody> old = std::move(m_body);
    // The old body must be out of the world before `BuildShape` frees the shapes that it points
    // to. It lives on to the end of this function for its velocities.
    if (old) world.dynamics().Remove(*old);

    // With a mass of 0 Bullet takes the body for a static one, until `MakeKinematic` or
    // `MakeSimulated` below sets its kind.
    m_body = std::make_unique<btRigidBody>(0, nullptr, &BuildShape());
    m_body->setUserPointer(this);
    // Gravity is set per body in `ApplyForces`, where `_UseGravity` can switch it off; the world's
    // must not replace it.
    m_body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    m_body->setFriction(m_owner._Friction);
    m_body->setRestitution(m_owner._Bounciness);
    m_owner.isKinematic() ? MakeKinematic() : MakeSimulated();
    Teleport(PoseInScene());
    if (old && !old->isKinematicObject()) {
        // The factors are 0 on frozen axes, so a body that has just been frozen along one loses
        // its speed there.
        m_body->setLinearVelocity(old->getLinearVelocity() * m_body->getLinearFactor());
        m_body->setAngularVelocity(old->getAngularVelocity() * m_body->getAngularFactor());
    }

    m_stale = false;
    m_layer = m_owner.gameObject().layer();
    if (m_solids.empty() && m_owner.isKinematic()) return;  // neither moves nor shoves
    // No collider stands behind `BARE_BODY`, so `SolidAt` would have nothing to return for a
    // contact with it.
    world.dynamics().Add(*m_body, m_layer, m_solids.empty() ? LayerMask() : world.settings().LayersMetBy(m_layer));
}

btCollisionShape& BodyProxy::BuildShape() {
    m_shapes.clear();
    if (m_solids.size() > 1) return BuildCompound();
    // A single solid needs no compound: Bullet's body takes on the collider's own pose, and the
    // shape sits at its origin.
    m_massFrame = m_solids.empty() ? btTransform::getIdentity() : m_solids.front()->poseInBody();
    return *m_shapes.emplace_back(MakeBulletShape(m_solids.empty() ? BARE_BODY : m_solids.front()->shape()));
}

btCollisionShape& BodyProxy::BuildCompound() {
    btVector3 moment(0, 0, 0);
    btScalar volume = 0;
    for (const ColliderProxy* solid : m_solids) {
        moment += solid->poseInBody().getOrigin() * RoughVolume(solid->shape());
        volume += RoughVolume(solid->shape());
    }
    // The centre is the mean of the solids' origins, weighted by volume. Volumes 1 and 3 at x = 0
    // and x = 4 give 12 / 4 = 3, and the pieces then lie at -3 and 1.
    m_massFrame = btTransform(btMatrix3x3::getIdentity(), moment / volume);

    auto compound = std::make_unique<btCompoundShape>(false);
    // The pieces go in in the order of `m_solids`, because `SolidAt` takes a child's index for an
    // index into that list.
    for (const ColliderProxy* solid : m_solids) {
        btCollisionShape* piece = m_shapes.emplace_back(MakeBulletShape(solid->shape())).get();
        compound->addChildShape(m_massFrame.inverseTimes(solid->poseInBody()), piece);
    }
    return *m_shapes.emplace_back(std::move(compound));
}

void BodyProxy::MakeSimulated() {
    // A mass of 0 would make the body static in Bullet.
    const btScalar mass = std::max<btScalar>(m_owner._Mass, MIN_MASS);
    btVector3 inertia;
    m_body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    m_body->setMassProps(mass, inertia);
    m_body->setLinearFactor(FreeAxes(m_owner._FreezePosition));
    m_body->setAngularFactor(FreeAxes(m_owner._FreezeRotation));
    m_body->setSleepingThresholds(RESTING_SPEED, RESTING_SPIN);
    if (m_solids.size() == 1) {
        // A step longer than the body is thick is swept, so that small, fast things don't pass through walls.
        const btScalar radius = InnerRadius(m_solids.front()->shape());
        // A sphere of radius 0.5 is swept when it goes more than 0.5 in a step, with a swept
        // radius of 0.25. At radius 0.05 the lower bound of 0.1 applies.
        m_body->setCcdMotionThreshold(std::max(radius, MIN_SWEPT_STEP));
        m_body->setCcdSweptSphereRadius(radius / 2);
    }
}

void BodyProxy::MakeKinematic() {
    m_body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    m_body->setActivationState(DISABLE_DEACTIVATION);
}

void BodyProxy::Teleport(const btTransform& pose) {
    m_moved = false;
    m_body->setCenterOfMassTransform(pose);
    // Must follow the line above, which for a kinematic body stores the old pose here. Bullet
    // would read the jump between the two as a velocity and fling away whatever the body touches.
    m_body->setInterpolationWorldTransform(pose);
    m_body->activate();
}

// Bullet gives a kinematic body the velocity of the way from its last pose to this one.
void BodyProxy::FollowTransform(int stepsLeft) {
    const btTransform goal = PoseInScene();
    const btTransform& now = m_body->getWorldTransform();
    // Needs at least one step left. With 3 m to go and 3, 2, 1 steps left, the shares 1/3, 1/2 and
    // 1 each make 1 m, so the speed is even. A way of 7 m in 3 steps exceeds `MAX_SHOVE` and is
    // jumped at once.
    const btScalar share = 1.0 / stepsLeft;
    if (now.getOrigin().distance(goal.getOrigin()) * share > MAX_SHOVE) return Teleport(goal);
    m_body->setWorldTransform(
        btTransform(now.getRotation().slerp(goal.getRotation(), share), now.getOrigin().lerp(goal.getOrigin(), share)));
}

void BodyProxy::ApplyForces() {
    m_body->setGravity(ToBullet(m_owner._UseGravity ? PhysicsWorld::Instance().settings().gravity() : Vec3()));
    // Dividing, not subtracting, lets drag slow a body without ever turning it round: where drag
    // times step is 0.04, a speed of 10 becomes about 9.6.
    m_body->setLinearVelocity(m_body->getLinearVelocity() / (1 + m_owner._Drag * Time::FIXED_STEP));
    const btVector3 spin = m_body->getAngularVelocity() / (1 + m_owner._AngularDrag * Time::FIXED_STEP);
    m_body->setAngularVelocity(spin.length() > MAX_SPIN ? spin.normalized() * MAX_SPIN : spin);
}

btTransform BodyProxy::PoseInScene() const { return PoseOf(m_owner.transform()) * m_massFrame; }

}  // namespace engine
