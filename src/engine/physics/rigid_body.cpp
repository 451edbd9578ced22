/*
 * Passes velocities and impulses between game code and the Bullet body held by a BodyProxy, which
 * exists only while the component is enabled. Each access goes through simulated(), which first
 * brings the colliders and the body up to date, and gives null for a disabled or kinematic body,
 * so reads fall back to a default and writes do nothing.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/body_proxy.h"
#include "engine/physics/conversion.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace engine {

// Constructor and destructor are defined here because the unique_ptr needs the complete BodyProxy,
// which the header only declares.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

Vec3 RigidBody::velocity() {
    BodyProxy* proxy = simulated();
    return proxy ? FromBullet(proxy->body().getLinearVelocity()) : Vec3();
}

void RigidBody::setVelocity(Vec3 velocity) {
    if (velocity == this->velocity()) return;  // lets a body at rest sleep on
    if (BodyProxy* proxy = simulated()) {
        // Bullet applies the linear factor to impulses but not to a velocity that is set directly.
        // A factor of (1, 0, 1) turns (2, 3, 4) into (2, 0, 4).
        proxy->Wake().setLinearVelocity(ToBullet(velocity) * proxy->body().getLinearFactor());
    }
}

Vec3 RigidBody::angularVelocity() {
    BodyProxy* proxy = simulated();
    // Bullet works in radians, this interface in degrees.
    return proxy ? FromBullet(proxy->body().getAngularVelocity()) * RAD_TO_DEG : Vec3();
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    if (velocity == angularVelocity()) return;
    if (BodyProxy* proxy = simulated()) {
        proxy->Wake().setAngularVelocity(ToBullet(velocity * DEG_TO_RAD) * proxy->body().getAngularFactor());
    }
}

Vec3 RigidBody::worldCenterOfMass() {
    BodyProxy* proxy = simulated();
    return proxy ? FromBullet(proxy->body().getCenterOfMassPosition()) : transform().position();
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (BodyProxy* proxy = simulated()) proxy->Wake().applyCentralImpulse(ToBullet(impulse));
}

void RigidBody::AddImpulseAtPoint(Vec3 impulse, Vec3 point) {
    if (BodyProxy* proxy = simulated()) {
        // Bullet wants the point as an offset from the centre of mass, in world axes.
        proxy->Wake().applyImpulse(ToBullet(impulse), ToBullet(point) - proxy->body().getCenterOfMassPosition());
    }
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
    if (BodyProxy* proxy = simulated()) proxy->Wake().applyTorqueImpulse(ToBullet(impulse));
}

void RigidBody::AddExplosionImpulse(float impulse, Vec3 origin, float radius, float lift) {
    BodyProxy* proxy = simulated();
    if (!proxy) return;
    const Vec3 nearest = proxy->ClosestPoint(origin);
    // With a radius of 10 and the nearest point 4 away, the strength is 0.6.
    const float strength = 1 - InverseLerp(0, radius, Distance(origin, nearest));
    // The lift lowers the origin for the direction only, not for the falloff. With a lift of 1, a
    // point 2 away at the origin's height is pushed along (2, 1) before normalizing.
    AddImpulseAtPoint(Normalize(nearest - (origin - UP * lift)) * (impulse * strength), nearest);
}

void RigidBody::OnEnable() {
    m_proxy = std::make_unique<BodyProxy>(*this);
    // The proxy has to exist first, so that the colliders are brought up to date with this body in
    // play.
    for (Collider* collider : GetComponentsInChildren<Collider>()) collider->MarkChanged();
}

void RigidBody::OnDisable() { m_proxy.reset(); }

void RigidBody::MarkChanged() {
    if (!m_proxy) return;
    // Drops the motion, so that a body made simulated again later starts at rest.
    if (_IsKinematic) m_proxy->Halt();
    m_proxy->MarkStale();
}

BodyProxy* RigidBody::simulated() {
    if (!m_proxy || _IsKinematic) return nullptr;
    PhysicsWorld::Instance().RefreshColliders();
    m_proxy->Refresh();
    return m_proxy.get();
}

}  // namespace engine
